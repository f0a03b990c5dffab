/*
 * Hides dragon scales on a fish, flies them to a counter and adds their worth to cnob in the
 * player's record. Init schedules Place, which fills items; GetLin moves those entries to
 * cacheItems and starts the flights, and Land settles each one on arrival. An entry stays in
 * cacheItems until it is settled, and its counted flag keeps the worth from being added twice.
 * Close and OnDestroy settle whatever is still in the air.
 */
#include "scrape/ActivityLongLinScrape.h"

#include <algorithm>

#include "config/IFishConfig.h"
#include "data/ActivityLongMen.h"
#include "data/GameData.h"
#include "engine/core/Node.h"
#include "engine/core/Random.h"
#include "engine/core/Registry.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "frame/EventKeys.h"
#include "frame/EventManager.h"
#include "scrape/FishScalesTilemap.h"
#include "scrape/ScrapeItem.h"

namespace tl {

TL_REGISTER_COMPONENT(ActivityLongLinScrape);

void ActivityLongLinScrape::Reflect(Reflector& r) {
    r("tLonglin", tLonglin);
    r("tAdd", tAdd);
    r("linIcon", linIcon);
    r("scrapeCamera", scrapeCamera);
    r("ling", ling);
    r("linParent", linParent);
}

// Fetched on first use, so this works before Start has run. The result can be null, and callers
// check for that.
ActivityLongMen* ActivityLongLinScrape::Record() {
    if (!longMen) longMen = GameData::Single().LongMen();
    return longMen;
}

Camera* ActivityLongLinScrape::ScrapeCamera() {
    if (scrapeCamera) return scrapeCamera.get();
    for (Camera* c : Camera::allCameras())
        if (c->node()->CompareTag("ScrapeCamera")) return c;
    return nullptr;
}

void ActivityLongLinScrape::Start() {
    longMen = GameData::Single().LongMen();
    RefreshUI();
}

// number is the last value the counter settled on and changes only when a count finishes. If it is
// 10 and the record goes to 12 and then 14 during the count, the second call restarts from 10 and
// runs to 14. With no change, or no label, the value is set at once without animation.
void ActivityLongLinScrape::RefreshUI() {
    ActivityLongMen* rec = Record();
    int target = rec ? rec->cnob : 0;
    if (number == target || !tLonglin) {
        number = target;
        if (tLonglin) tLonglin->SetText(std::to_string(number));
        return;
    }
    Node* text = tLonglin->node();
    Tween::KillAll(text);
    Tween::KillAll(this);
    text->SetLocalScale({0.5f, 0.5f, 1});
    Ref<Label> label = tLonglin;
    Ref<ActivityLongLinScrape> self(this);
    tween::Count(this, number, target, kCountTime,
                 [label](int v) {
                     if (label) label->SetText(std::to_string(v));
                 })
        .SetUnscaled()
        .OnComplete([self, target] {
            if (self) self->number = target;
        });
    tween::Scale(text, 1.f, kCountTime).SetEase(Ease::OutBack).SetUnscaled();
}

void ActivityLongLinScrape::Init(ScrapeItem* item, std::shared_ptr<const IFishConfig> config) {
    // Removes only scales still lying on the previous fish; those already flying are in cacheItems
    // and go on to the counter.
    Clear();
    scrapeItem = item;
    fishConfig = std::move(config);
    Ref<ActivityLongLinScrape> self(this);
    Ref<ScrapeItem> model(item);
    tween::DelayedCall(
        kPlaceDelay,
        [self, model] {
            // The fish may have been swapped during the delay; comparing models keeps an outdated
            // call from placing scales for the new one.
            if (self && model && self->scrapeItem == model.get()) self->Place();
        },
        true, this);
}

void ActivityLongLinScrape::Place() {
    if (!fishConfig || !scrapeItem) return;
    int n = Random::Range(fishConfig->linMin, fishConfig->linMax);
    // Equal or reversed limits give exactly linMin scales: 3 and 3 place 3.
    if (fishConfig->linMax <= fishConfig->linMin) n = fishConfig->linMin;
    std::vector<Node*> tiles;
    if (auto* grid = scrapeItem->fishScalesTilemap.get())
        for (size_t i = 0; i < grid->node()->childCount(); ++i) tiles.push_back(grid->node()->GetChild(i));
    Node* parent = linParent ? linParent.get() : scrapeItem->node()->parent();
    for (int i = 0; i < n; ++i) {
        Node* lin = Node::Create("lin", parent);
        auto* sprite = lin->AddComponent<SpriteRenderer>();
        sprite->sprite = ling;
        sprite->sortingOrder = 2;
        lin->SetLocalScale(glm::vec3(2));
        glm::vec3 at{0};
        // Each scale picks its tile independently, so two may share one. Without tiles they are
        // placed at the world origin.
        if (!tiles.empty()) at = tiles[Random::Range(0, static_cast<int>(tiles.size()))]->position();
        lin->SetPosition(at);
        items.push_back({lin, fishConfig->linWorth});
    }
}

// Entries are copied to cacheItems before any flight starts, because Land accepts only scales it
// finds there. The swap empties items, so a later Clear cannot destroy scales in the air and a
// second call finds nothing to launch.
void ActivityLongLinScrape::GetLin() {
    for (auto& item : items)
        if (item.trans) cacheItems.push_back(item);
    std::vector<LinItem> flying;
    flying.swap(items);
    if (flying.empty()) return;
    Camera* camera = ScrapeCamera();
    glm::vec2 screen = linIcon ? linIcon->ScreenCenter() : glm::vec2(0);
    glm::vec3 target = camera ? camera->ScreenToWorldPoint({screen.x, screen.y, 10}) : glm::vec3(0);
    target.z = 0;
    Ref<ActivityLongLinScrape> self(this);
    for (size_t i = 0; i < flying.size(); ++i) {
        LinItem item = flying[i];
        if (!item.trans) continue;
        // Starts are staggered by index: the third scale (i = 2) leaves after 0.06 s and arrives
        // at 0.86 s.
        tween::Move(item.trans.get(), target, kFlyTime)
            .SetDelay(static_cast<float>(i) * kFlyStagger)
            .SetUnscaled()
            .OnComplete([self, item] {
                // Land goes first because it raises cnob, which RefreshUI then reads as its
                // target.
                if (!self || !self->Land(item.trans.get())) return;
                if (item.trans) Destroy(item.trans.get());
                self->RefreshUI();
                self->ShowAdd(item.value);
            });
    }
}

// Removing the entry makes a second arrival of the same scale return false. A scale counted in
// advance still returns true, so its "+N" appears although the record is not raised again.
bool ActivityLongLinScrape::Land(Node* scale) {
    if (!scale) return false;
    auto it = std::find_if(cacheItems.begin(), cacheItems.end(),
                           [scale](const LinItem& item) { return item.trans.get() == scale; });
    if (it == cacheItems.end()) return false;
    if (ActivityLongMen* rec = Record(); rec && !it->counted) rec->cnob += it->value;
    cacheItems.erase(it);
    return true;
}

// Entries stay in cacheItems so their flights can finish. A scale worth 5 takes cnob from 20 to 25
// here, and its landing then adds nothing.
void ActivityLongLinScrape::CountFlying() {
    for (auto& item : cacheItems) {
        if (item.counted) continue;
        if (ActivityLongMen* rec = Record()) rec->cnob += item.value;
        item.counted = true;
    }
}

// The result tells the caller whether a save is needed: scales that CountFlying had already
// counted do not make it true.
bool ActivityLongLinScrape::LandAll() {
    // The flights die with the scrape scene when the station closes early; the scales were earned.
    bool any = false;
    for (auto& item : cacheItems) {
        if (ActivityLongMen* rec = Record(); rec && !item.counted) {
            rec->cnob += item.value;
            any = true;
        }
        if (item.trans) {
            Tween::KillAll(item.trans.get());
            Destroy(item.trans.get());
        }
    }
    cacheItems.clear();
    return any;
}

// Covers a teardown without Close. After Close cacheItems is empty, so this does not save a second
// time.
void ActivityLongLinScrape::OnDestroy() {
    if (LandAll()) GameData::Single().SaveData();
}

void ActivityLongLinScrape::ShowAdd(int value) {
    if (!tAdd) return;
    Node* copy = Instantiate(tAdd->node(), tAdd->node()->parent());
    // The template is switched off by Clear, so the copy has to be switched on itself.
    copy->SetActive(true);
    copy->SetLocalPosition(
        {static_cast<float>(Random::Range(-30, 30)), static_cast<float>(Random::Range(-90, -80)), 0});
    if (auto* label = copy->GetComponent<Label>()) label->SetText("+" + std::to_string(value));
    Ref<Node> keep(copy);
    tween::LocalMoveY(copy, -20, 0.6f).SetUnscaled().OnComplete([keep] {
        if (keep) Destroy(keep.get());
    });
}

// Scales still on the fish are dropped without being counted; cacheItems is left alone.
void ActivityLongLinScrape::Clear() {
    if (tAdd) tAdd->node()->SetActive(false);
    for (auto& item : items)
        if (item.trans) Destroy(item.trans.get());
    items.clear();
}

void ActivityLongLinScrape::Close() {
    // The fish became meat (and was saved) before the scales landed: save them now, not at some later save.
    if (LandAll()) GameData::Single().SaveData();
    // Sent after LandAll, so listeners that read the record find the landed scales in it.
    EventManager::Single().InvokeEvent(EventKeys::refresh_money, 0);
    Clear();
}

}  // namespace tl
