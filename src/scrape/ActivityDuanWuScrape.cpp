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

namespace {
// [0, n) by the nearly divisionless method, written out rather than left to
// std::uniform_int_distribution, whose method differs between standard libraries: this is the one the
// desktop's library uses, so a seed draws the same cards there and in the web page.
int Below(std::mt19937& g, int n) {
    const auto range = static_cast<uint32_t>(n);
    uint64_t product = static_cast<uint64_t>(g()) * range;
    auto low = static_cast<uint32_t>(product);
    if (low < range) {
        const uint32_t threshold = (0u - range) % range;
        while (low < threshold) {
            product = static_cast<uint64_t>(g()) * range;
            low = static_cast<uint32_t>(product);
        }
    }
    return static_cast<int>(product >> 32);
}
}  // namespace

int ActivityDuanWuScrape::GetRandomCollectionItem() {
    if (activityCollectionItems.empty()) return 0;
    int r = totalWeight > 0 ? Below(sysRandom, totalWeight) : 0;
    LogInfo("randomWeight:" + std::to_string(r) + " totalWeight:" + std::to_string(totalWeight));
    return ItemForDraw(r);
}

void ActivityDuanWuScrape::SetItemId(const IFishConfig&) {
    collectionItemId = GetRandomCollectionItem();
    LogInfo("活动鱼:" + std::to_string(collectionItemId));
}

std::string ActivityDuanWuScrape::UnlockText(int id, bool added) {
    std::string card = LocalInit::Text("zika_" + std::to_string(id));
    return FillText(
        added ? ScreenText("zikaunlocked", "解锁 {0} 字") : ScreenText("zikaowned", "{0} 字已解锁"), {card});
}

std::string ActivityDuanWuScrape::BrokenText() { return ScreenText("zikabroken", kBrokenTip); }

void ActivityDuanWuScrape::AddItemId() {
    if (collectionItemId == -1) return;
    bool added = GameData::Single().AddZiKa(collectionItemId);
    if (Tips::single) Tips::single->ShowActivityTip(UnlockText(collectionItemId, added), 0);
}

void ActivityDuanWuScrape::BrokenTip() {
    if (collectionItemId != -1 && Tips::single) Tips::single->ShowActivityTip(BrokenText(), 0);
}

}  // namespace tl
