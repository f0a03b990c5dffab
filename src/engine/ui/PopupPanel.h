#pragma once
// PopupPanel: a pop-up that scales in (0 -> 1, out-back) when shown and out (in-back) before it hides,
// on real time so it works in a paused game. Wire buttons to it: "onClick": "@Popup:PopupPanel.Show".
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "engine/ui/UIBehaviour.h"

namespace tl {

class PopupPanel : public UIBehaviour {
    TL_COMPONENT_TYPE(PopupPanel)
public:
    float showSeconds = 0.3f;
    float hideSeconds = 0.2f;
    Ease showEase = Ease::OutBack;
    Ease hideEase = Ease::InBack;
    // Shown with the pop-up and hidden after it (a dimmed backdrop that does not scale).
    Ref<Node> cover;

    void Reflect(Reflector& r) override {
        r("cover", cover);
        r("showSeconds", showSeconds);
        r("hideSeconds", hideSeconds);
        r("showEase", showEase);
        r("hideEase", hideEase);
    }
    void Show();
    void Hide();
    void SetShown(bool on) { on ? Show() : Hide(); }
    bool animating() const { return anim_.alive(); }

private:
    Tween anim_;
};

}  // namespace tl
