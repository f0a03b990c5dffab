#pragma once
// ViewBase: every screen. A screen switches one content node on and off, at once, with a pop-up scale
// animation of its `anim` node, or with a fade of its fade group. Animations run on unscaled time, so
// a frozen game clock does not freeze the screens.
//
// Screens register themselves by type name when created (a later one replaces the earlier), so a
// screen can be opened by name before the code that opens it knows the screen's class.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/tween/Ease.h"

namespace tl {

class Node;
class CanvasGroup;

class ViewBase : public Component {
public:
    static constexpr float kPopupTime = 0.2f;
    static constexpr float kFadeTime = 0.3f;
    static constexpr float kPopupFrom = 0.5f;

    Ref<Node> content;
    Ref<Node> anim;
    Ref<CanvasGroup> canvasGroup;
    bool waiting = false;

    virtual void ShowWithoutAnim();
    virtual void HideWithoutAnim();
    void AnimPopupShow();
    void AnimPopupHide(std::function<void()> action = {});
    void AnimAlphaShow(std::function<void()> action = {});
    void AnimAlphaHide(std::function<void()> action = {});

    // The screen's own way of opening and closing; the base uses the pop-up.
    virtual void Show() { AnimPopupShow(); }
    virtual void Hide() { AnimPopupHide(); }

    bool contentShowing() const;
    // Whether the screen holds the keys while it shows (KeyCapture); a screen that does not cover the
    // game, like the main screen's HUD, lets them through.
    virtual bool TakesKeys() const { return true; }
    // The back key (Esc, Android's back) while this screen is the top one and no animation runs: close
    // what shows on top of it (a pop-up of its own) or the screen. false when the key means nothing
    // here (the key is then left for others).
    virtual bool OnBack() { return false; }
    // Rises each time a screen is shown: the larger, the later (the top one).
    unsigned long long shownOrder() const { return shownOrder_; }

    // The live screen of that type, or nullptr.
    static ViewBase* Find(std::string_view typeName);
    template <class T>
    static T* Get() {
        for (ViewBase* v : All())
            if (auto* t = dynamic_cast<T*>(v)) return t;
        return nullptr;
    }
    static std::vector<ViewBase*> All();
    // Opens a screen by name; a screen that is not in this build logs a warning and nothing happens.
    static bool ShowScreen(std::string_view typeName);
    // A call into a part of the game this build does not have: a warning, nothing else.
    static void Unavailable(std::string_view owner, std::string_view operation);
    // The screen exists and its content is switched on.
    static bool ContentShowing(std::string_view typeName);

    void Awake() override;
    void OnDestroy() override;
    void Reflect(Reflector& r) override;

private:
    void ScaleTween(float to, Ease ease, std::function<void()> done);
    void FadeTween(float to, std::function<void()> done);
    void SetAlpha(float a);
    float Alpha() const;
    unsigned long long shownOrder_ = 0;
};

}  // namespace tl
