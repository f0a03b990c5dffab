#pragma once
// ShareView: offers to share the screen recording; the platform's recorder opens it when a recording
// exists. Sharing belongs to the platform; on this desktop build the share button does nothing.
#include "frame/ViewBase.h"

namespace tl {

class ShareView : public ViewBase {
    TL_COMPONENT_TYPE(ShareView)
public:
    static Ref<ShareView> Instance;

    void Awake() override;
    void Start() override { HideWithoutAnim(); }
    void OnDestroy() override;
    bool OnBack() override;
    void Show() override { AnimPopupShow(); }
    void Hide() override { AnimPopupHide(); }
    void ClickShare() {}
};

}  // namespace tl
