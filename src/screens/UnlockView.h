#pragma once
// UnlockView: after a fishing run, tells the player that the light, the sinker or the sea map has become
// available because the best depth crossed its threshold. Announcements are queued (light first) and
// each flies to the button it belongs to, 2 s apart. The first check after start only records depths.
#include <string>
#include <vector>

#include "engine/core/Routine.h"
#include "frame/ViewBase.h"

namespace tl {

class UnlockItem;

class UnlockView : public ViewBase {
    TL_COMPONENT_TYPE(UnlockView)
public:
    static constexpr float kStartWait = 0.5f, kHold = 1.6f, kNextWait = 2.f, kEndWait = 1.5f;

    static Ref<UnlockView> Instance;

    std::vector<Ref<UnlockItem>> unlocks;  // [0] light, [1] sinker, [2] map
    std::vector<int> ids;
    int cacheLight = -1, cacheSniker = -1, cacheMap = -1;

    void Awake() override;
    void OnDestroy() override;
    void Reflect(Reflector& r) override;

    // Called when the main screen starts and when a run's result closes.
    void CheckUnlock();
    void Show() override;
    void Hide() override { HideWithoutAnim(); }
    Routine ShowAnim();
};

}  // namespace tl
