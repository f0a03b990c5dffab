#include "screens/ShareView.h"

#include "engine/core/Registry.h"
#include "engine/ui/MethodRegistry.h"
#include "screens/EscClose.h"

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

void ShareView::Update() {
    if (EscCloses(this)) Hide();
}

}  // namespace tl
