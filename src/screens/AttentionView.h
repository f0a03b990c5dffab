#pragma once
// AttentionView: a plain pop-up asking the player to follow the game.
#include "frame/ViewBase.h"

namespace tl {

class AttentionView : public ViewBase {
    TL_COMPONENT_TYPE(AttentionView)
public:
    static Ref<AttentionView> Instance;

    void Awake() override;
    void OnDestroy() override;
    bool OnBack() override;
    void Show() override { AnimPopupShow(); }
    void Hide() override { AnimPopupHide(); }
    void ClickClose() { Hide(); }
};

}  // namespace tl
