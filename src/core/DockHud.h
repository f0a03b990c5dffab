#pragma once
// DockHud: the dock's HUD as the code that plays sees it: the counters and gauge of a cast, the action
// button that follows the walker's spot, the area panel. The main screen is the one (MainView fills it
// in); gameplay, the customers and the scraping station call it here, without knowing that screen.
#include "frame/ViewBase.h"

namespace tl {

class Label;
class IArea;

class DockHud : public ViewBase {
public:
    // The live HUD, or empty.
    static inline Ref<DockHud> Instance;

    // The sinker's depth counter: shown only in a run that has a sinker phase.
    Ref<Label> tSinker;

    // The sea area panel placed with the area object reports here.
    virtual void SetArea(IArea* panel) = 0;
    virtual void RefreshUI() = 0;
    virtual void GoFishing(bool fishing) = 0;
    virtual void RefreshActionUI(int index) = 0;
    virtual void JustSetFeedIcon() = 0;
    virtual void ClickGoFishing() = 0;
    virtual void SetFishCount(int count, int maxCount) = 0;
    virtual void SetDepth(int dep, int maxDepth) = 0;
    virtual void SetSinker(int depth, int maxDepth) = 0;
    virtual void ShowDeepLightTip() = 0;
    virtual void ShowSinkerTip(bool show) = 0;
    virtual void RefreshRightDeep(int currentDepth) = 0;
    // The deepest depth the gauge reads this run; the marks relabel to a third of it each.
    virtual void SetGaugeDepth(float depth) = 0;
    // "Blocked — steer away" while a wall holds the hook.
    virtual void ShowBlockedTip(bool show) = 0;
};

}  // namespace tl
