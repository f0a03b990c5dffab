/*
 * Draws a card id at random for a fish, holds it in collectionItemId, and later either adds it to
 * the player's GameData or tells the player it was spoiled. Start has to run before the first
 * draw, because it seeds the generator and sums the weights. SetItemId then draws, and AddItemId
 * or BrokenTip reads the id it left.
 */
#include "scrape/ActivityDuanWuScrape.h"

#include "config/IFishConfig.h"
#include "data/GameData.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/Random.h"
#include "engine/core/Registry.h"
#include "frame/TextFormat.h"
#include "frame/Tips.h"
#include "localization/LocalInit.h"
#include "localization/ScreenText.h"

namespace tl {

TL_REGISTER_COMPONENT(ActivityDuanWuScrape);

void ActivityDuanWuScrape::Reflect(Reflector& r) { r("activityCollectionItems", activityCollectionItems); }

void ActivityDuanWuScrape::Awake() { activityCollectionItems.reserve(5); }

void ActivityDuanWuScrape::Start() { InitWeight(); }

void ActivityDuanWuScrape::InitWeight() {
    // Seeded from the game's generator, so a seeded run draws the same cards.
    sysRandom.seed(static_cast<unsigned>(Random::Range(0, 1 << 30)));
    // Reset first, so calling this again does not add the weights twice. A change to the weights
    // needs a new call, since draws use this stored sum.
    totalWeight = 0;
    for (auto& item : activityCollectionItems) totalWeight += item.weight;
}

int ActivityDuanWuScrape::ItemForDraw(int r) const {
    int sum = 0;
    for (auto& item : activityCollectionItems) {
        sum += item.weight;
        if (sum >= r) return item.id;
    }
    return activityCollectionItems.empty() ? 0 : activityCollectionItems.back().id;
}

int ActivityDuanWuScrape::GetRandomCollectionItem() {
    if (activityCollectionItems.empty()) return 0;
    int r =
        totalWeight > 0 ? static_cast<int>(UniformBelow(sysRandom, static_cast<uint64_t>(totalWeight))) : 0;
    LogInfo("randomWeight:" + std::to_string(r) + " totalWeight:" + std::to_string(totalWeight));
    return ItemForDraw(r);
}

// The fish's config plays no part in the draw; each call replaces the id held for the fish before.
void ActivityDuanWuScrape::SetItemId(const IFishConfig&) {
    collectionItemId = GetRandomCollectionItem();
    LogInfo("活动鱼:" + std::to_string(collectionItemId));
}

// Id 3 looks up the name under "zika_3" and puts it in place of {0}.
std::string ActivityDuanWuScrape::UnlockText(int id, bool added) {
    std::string card = LocalInit::Text("zika_" + std::to_string(id));
    return FillText(
        added ? ScreenText("zikaunlocked", "解锁 {0} 字") : ScreenText("zikaowned", "{0} 字已解锁"), {card});
}

std::string ActivityDuanWuScrape::BrokenText() { return ScreenText("zikabroken", kBrokenTip); }

// The card is added even when no Tips object exists; only the message is skipped. An id of -1
// means nothing has been drawn yet.
void ActivityDuanWuScrape::AddItemId() {
    if (collectionItemId == -1) return;
    bool added = GameData::Single().AddZiKa(collectionItemId);
    if (Tips::single) Tips::single->ShowActivityTip(UnlockText(collectionItemId, added), 0);
}

// Only shows the message: collectionItemId is kept, so a later AddItemId can still grant the card.
void ActivityDuanWuScrape::BrokenTip() {
    if (collectionItemId != -1 && Tips::single) Tips::single->ShowActivityTip(BrokenText(), 0);
}

}  // namespace tl
