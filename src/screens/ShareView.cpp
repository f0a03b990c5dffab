/*
 * Registers the share pop-up and its click methods by name, and keeps Instance on the live view
 * from Awake until that same view is destroyed.
 */
#include "screens/ShareView.h"

#include "engine/core/Registry.h"
#include "engine/ui/MethodRegistry.h"

namespace tl {

TL_REGISTER_COMPONENT(ShareView);
TL_REGISTER_METHOD(ShareView, Show);
TL_REGISTER_METHOD(ShareView, Hide);
TL_REGISTER_METHOD(ShareView, ClickShare);

Ref<ShareView> ShareView::Instance;

void ShareView::Awake() {
    ViewBase::Awake();
    Instance = this;
}

void ShareView::OnDestroy() {
    if (Instance == this) Instance.Reset();
    ViewBase::OnDestroy();
}

bool ShareView::OnBack() {
    Hide();
    return true;
}

}  // namespace tl
