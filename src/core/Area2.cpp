/*
 * Sets up the panel's buttons and runs the thunder as a routine that begins in Start and loops
 * with no end of its own. Each round asks ThunderAllowed, plays or stays silent, then waits a
 * random gap.
 */
#include "core/Area2.h"

#include "core/GameStatus.h"
#include "engine/core/Node.h"
#include "engine/core/Random.h"
#include "engine/core/Registry.h"
#include "engine/ui/MethodRegistry.h"
#include "frame/SoundManager.h"
#include "frame/ViewBase.h"
namespace tl {

TL_REGISTER_COMPONENT(Area2);
TL_REGISTER_METHOD(Area2, ClickAttention);
TL_REGISTER_METHOD(Area2, ClickRankList);
TL_REGISTER_METHOD(Area2, ClickMoreGame);

void Area2::Init() {
    HideAll({&btnMoreGame, &btnRukou, &btnRank, &btnAttention});
    ShowMoreGame(btnMoreGame);
}

void Area2::ClickAttention() { ViewBase::ShowScreen("AttentionView"); }

void Area2::Reflect(Reflector& r) {
    r("btnRukou", btnRukou);
    r("btnMoreGame", btnMoreGame);
    r("btnRank", btnRank);
    r("btnAttention", btnAttention);
}

void Area2::Start() {
    // The base Start hands this panel to MainView; without it Init and Refresh would not be
    // called.
    IArea::Start();
    StartRoutine(Thunder());
}

bool Area2::ThunderAllowed() {
    if (GameStatus::Fishing()) return false;
    return !ViewBase::ContentShowing("ScrapeView") && !ViewBase::ContentShowing("HelpView");
}

Routine Area2::Thunder() {
    co_await Wait(kFirstThunder);
    for (;;) {
        if (ThunderAllowed()) {
            ++thunderCount;
            SoundManager::Play("Thunder");
        }
        // A blocked round is skipped, not postponed: the next chance comes after a full new gap.
        co_await Wait(Random::Range(kMinGap, kMaxGapExclusive));
    }
}

}  // namespace tl
