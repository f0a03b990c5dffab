#pragma once
// ActivityDuanWuScrape: the Dragon Boat extra of the scraping station. Each festival fish carries a
// character card drawn by weight; scraping the fish to its full count unlocks the card, a broken scale
// is told as spoiling it (the card still comes if the rounded count reaches the target).
#include <random>
#include <vector>

#include "engine/core/Component.h"
#include "scrape/ActivityCollectionItem.h"

namespace tl {

struct IFishConfig;

class ActivityDuanWuScrape : public Component {
    TL_COMPONENT_TYPE(ActivityDuanWuScrape)
public:
    static constexpr const char* kBrokenTip = "很遗憾，鱼皮刮破，无法解锁文字";

    std::vector<ActivityCollectionItem> activityCollectionItems;
    int totalWeight = 0;
    int collectionItemId = -1;
    std::mt19937 sysRandom;

    void Awake() override;
    void Start() override;
    void Reflect(Reflector& r) override;

    void InitWeight();
    int GetRandomCollectionItem();
    // The card for weight draw r in [0, totalWeight): the first whose running sum reaches r.
    int ItemForDraw(int r) const;
    void SetItemId(const IFishConfig& activityFish);
    void AddItemId();
    void BrokenTip();
    // The activity tip of AddItemId: unlocked now, or already owned.
    static std::string UnlockText(int id, bool added);
    // The activity tip of BrokenTip in the player's language.
    static std::string BrokenText();
};

}  // namespace tl
