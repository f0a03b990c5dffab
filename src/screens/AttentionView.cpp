#include "screens/AttentionView.h"

#include "engine/core/Registry.h"
#include "engine/ui/MethodRegistry.h"
#include "screens/EscClose.h"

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
    if (Instance == this) Instance.Reset();
    ViewBase::OnDestroy();
}

void AttentionView::Update() {
    if (EscCloses(this)) Hide();
}

}  // namespace tl
