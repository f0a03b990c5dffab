/*
 * Keeps a table of screens by type name and switches their content on and off, with or without
 * animation. An animated call returns early while waiting is set; otherwise it prepares the scale
 * or alpha and starts a tween. For a hide, the tween's completion runs the caller's action and
 * then HideWithoutAnim, so the content stays on until the animation is over.
 */
#include "frame/ViewBase.h"

#include <algorithm>
#include <map>

#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/Registry.h"
#include "engine/core/Time.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"

namespace tl {

// Fade groups are set in the screens' prefabs; registering again is harmless.
TL_REGISTER_COMPONENT(CanvasGroup);

namespace {

// The table is built on first use, so it does not depend on the order of static initialisation.
// std::less<> lets find take a string_view without building a string.
std::map<std::string, Ref<ViewBase>, std::less<>>& Screens() {
    static std::map<std::string, Ref<ViewBase>, std::less<>> screens;
    return screens;
}

}  // namespace

void ViewBase::Reflect(Reflector& r) {
    r("content", content);
    r("anim", anim);
    r("canvasGroup", canvasGroup);
}

void ViewBase::Awake() { Screens()[TypeName()] = this; }

void ViewBase::OnDestroy() {
    auto it = Screens().find(TypeName());
    // A later screen of the same type may have taken the entry; erasing by name alone would remove
    // that live one.
    if (it != Screens().end() && it->second == this) Screens().erase(it);
}

ViewBase* ViewBase::Find(std::string_view typeName) {
    auto it = Screens().find(typeName);
    return it == Screens().end() ? nullptr : it->second.get();
}

std::vector<ViewBase*> ViewBase::All() {
    std::vector<ViewBase*> out;
    // An entry can be empty once its screen is gone, so each Ref is tested first.
    for (auto& [name, ref] : Screens())
        if (ref) out.push_back(ref.get());
    return out;
}

bool ViewBase::ShowScreen(std::string_view typeName) {
    if (auto* v = Find(typeName)) {
        v->Show();
        return true;
    }
    LogWarning("界面尚未加入：" + std::string(typeName));
    return false;
}

void ViewBase::Unavailable(std::string_view owner, std::string_view operation) {
    LogWarning("尚未加入：" + std::string(owner) + "." + std::string(operation));
}

bool ViewBase::ContentShowing(std::string_view typeName) {
    auto* v = Find(typeName);
    return v && v->contentShowing();
}

// Content that is switched on below an inactive parent counts as not showing.
bool ViewBase::contentShowing() const { return content && content->activeInHierarchy(); }

void ViewBase::ShowWithoutAnim() {
    // One counter serves every screen, so the orders compare between them; the first show gets 1,
    // and 0 is the value before it.
    static unsigned long long shows = 0;
    waiting = false;
    shownOrder_ = ++shows;
    if (content) content->SetActive(true);
}

void ViewBase::HideWithoutAnim() {
    waiting = false;
    if (content) content->SetActive(false);
}

void ViewBase::AnimPopupShow() {
    if (!anim) {
        ShowWithoutAnim();
        return;
    }
    if (waiting) return;
    waiting = true;
    ShowWithoutAnim();  // clears waiting: an entrance never blocks a later request
    Tween::KillAll(anim.get());
    anim->SetLocalScale(glm::vec3(kPopupFrom, kPopupFrom, 1));
    ScaleTween(1, Ease::OutBack, [this] { waiting = false; });
}

void ViewBase::AnimPopupHide(std::function<void()> action) {
    if (!anim) {
        if (action) action();
        HideWithoutAnim();
        return;
    }
    if (waiting) return;
    waiting = true;
    // An entrance may still be running, since it leaves waiting false. Its tween has to go before
    // the shrink starts from whatever scale was reached.
    Tween::KillAll(anim.get());
    ScaleTween(kPopupFrom, Ease::InBack, [this, action = std::move(action)] {
        // Here waiting is still true and the content still on, so a pop-up request the action
        // makes on this screen is ignored; HideWithoutAnim then clears waiting.
        if (action) action();
        HideWithoutAnim();
    });
}

void ViewBase::AnimAlphaShow(std::function<void()> action) {
    if (!canvasGroup) {
        if (action) action();
        return;
    }
    if (waiting) return;
    waiting = true;
    // Alpha drops to 0 before the content is switched on, so the screen does not flash at full
    // strength.
    SetAlpha(0);
    ShowWithoutAnim();
    FadeTween(1, [this, action = std::move(action)] {
        waiting = false;
        if (action) action();
    });
}

void ViewBase::AnimAlphaHide(std::function<void()> action) {
    if (!canvasGroup) {
        if (action) action();
        HideWithoutAnim();
        return;
    }
    if (waiting) return;
    waiting = true;
    SetAlpha(1);
    FadeTween(0, [this, action = std::move(action)] {
        waiting = false;
        if (action) action();
        HideWithoutAnim();
    });
}

// The tweens hold the screen through a Ref: a screen destroyed mid-animation ends it quietly.
void ViewBase::ScaleTween(float to, Ease ease, std::function<void()> done) {
    Ref<Node> target = anim;
    Ref<ViewBase> self(this);
    // Shared by the two callbacks: the first stores the scale it finds, the second blends from it.
    // From 0.5 to 1, k at 0.5 gives 0.75. Only x is read, and the result goes to both x and y.
    auto from = std::make_shared<float>(anim->localScale().x);
    Tween::Make(
        anim.get(), kPopupTime,
        [target, from] {
            if (target) *from = target->localScale().x;
        },
        [target, from, to](float k) {
            if (!target) return;
            float s = *from + (to - *from) * k;
            target->SetLocalScale(glm::vec3(s, s, 1));
        })
        .SetEase(ease)
        .SetUnscaled()
        .OnComplete([self, done = std::move(done)] {
            // done captures the screen as a plain pointer, so it may run only while self still
            // holds.
            if (self && done) done();
        });
}

void ViewBase::FadeTween(float to, std::function<void()> done) {
    Ref<CanvasGroup> group = canvasGroup;
    Ref<ViewBase> self(this);
    auto from = std::make_shared<float>(Alpha());
    Tween::Make(
        canvasGroup.get(), kFadeTime,
        [group, from] {
            if (group) *from = group->alpha;
        },
        [group, from, to](float k) {
            if (group) group->alpha = *from + (to - *from) * k;
        })
        .SetEase(Ease::Linear)
        .SetUnscaled()
        .OnComplete([self, done = std::move(done)] {
            if (self && done) done();
        });
}

void ViewBase::SetAlpha(float a) {
    if (canvasGroup) canvasGroup->alpha = a;
}

// Without a fade group the screen counts as fully opaque.
float ViewBase::Alpha() const { return canvasGroup ? canvasGroup->alpha : 1.f; }

}  // namespace tl
