/*
 * Hands the selected fish's config to the festival activity first, then reads back the card id and
 * loads the matching picture.
 */
#include "scrape/ZongZiFish.h"

#include "engine/core/Node.h"
#include "engine/core/Registry.h"
#include "engine/render/SpriteRenderer.h"
#include "frame/ResourceManager.h"
#include "scrape/ActivityDuanWuScrape.h"
#include "scrape/FishItemUI.h"
#include "scrape/ScrapeView.h"

namespace tl {

TL_REGISTER_COMPONENT(ZongZiFish);

void ZongZiFish::Reflect(Reflector& r) {
    r("collectionItem", collectionItem);
    r("path", path);
}

void ZongZiFish::Start() {
    auto* station = ScrapeView::Instance.get();
    if (!station || !station->activityDuanWuScrape) return;
    auto* cards = station->activityDuanWuScrape.get();
    // Must come before collectionItemId is read below; without a selected fish the id already held
    // is shown.
    if (station->nowFish && station->nowFish->fishConfig) cards->SetItemId(*station->nowFish->fishConfig);
    SetCollectionItem(cards->collectionItemId);
}

void ZongZiFish::SetCollectionItem(int collectionItemId) {
    if (!collectionItem) return;
    // With the default path, id 3 loads "Image/activity/duanwu/fishText_3".
    collectionItem->sprite = ResourceManager::Single().LoadSprite(path + std::to_string(collectionItemId));
}

}  // namespace tl
