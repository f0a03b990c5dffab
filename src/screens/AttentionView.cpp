/*
 * Keeps Instance pointing at the live pop-up and makes the back action hide it.
 */
#include "screens/AttentionView.h"

#include "engine/core/Registry.h"
#include "engine/ui/MethodRegistry.h"

namespace tl {

TL_REGISTER_COMPONENT(AttentionView);
TL_REGISTER_METHOD(AttentionView, Show);
TL_REGISTER_METHOD(AttentionView, Hide);
TL_REGISTER_METHOD(AttentionView, ClickClose);

Ref<AttentionView> AttentionView::Instance;

void AttentionView::Awake() {
    ViewBase::Awake();
    Instance = this;
}

void AttentionView::OnDestroy() {
    // A newer pop-up may have taken over Instance, and then it must stay set.
    if (Instance == this) Instance.Reset();
    ViewBase::OnDestroy();
}

bool AttentionView::OnBack() {
    Hide();
    return true;
}

}  // namespace tl
