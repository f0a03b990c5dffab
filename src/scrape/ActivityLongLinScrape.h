#pragma once
// ActivityLongLinScrape: the Dragon Gate extra of the scraping station (sea area 1, while the global
// row's activityLongLin is set). Each fish hides a few dragon scales under its tiles; scraping it to its
// full count flies them to the counter, where they are added to the player's dragon-scale count.
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/Sprite.h"

namespace tl {

class Label;
class RectTransform;
class Camera;
class ScrapeItem;
struct IFishConfig;
struct ActivityLongMen;

class ActivityLongLinScrape : public Component {
    TL_COMPONENT_TYPE(ActivityLongLinScrape)
public:
    static constexpr float kPlaceDelay = 0.5f, kFlyTime = 0.8f, kFlyStagger = 0.03f, kCountTime = 0.5f;

    struct LinItem {
        Ref<Node> trans;
        int value = 0;
        bool counted = false;  // already in the record (the fish was converted while it flew)
    };

    Ref<Label> tLonglin;
    Ref<Label> tAdd;
    Ref<RectTransform> linIcon;
    ActivityLongMen* longMen = nullptr;
    Ref<Camera> scrapeCamera;
    int number = 0;
    SpritePtr ling;
    Ref<Node> linParent;
    // items: placed on the fish; cacheItems: flying to the counter, not yet counted.
    std::vector<LinItem> items, cacheItems;
    std::shared_ptr<const IFishConfig> fishConfig;
    Ref<ScrapeItem> scrapeItem;

    // The camera set here, else the one tagged "ScrapeCamera".
    Camera* ScrapeCamera();

    void Start() override;
    void OnDestroy() override;
    void Reflect(Reflector& r) override;

    void RefreshUI();
    void Init(ScrapeItem* item, std::shared_ptr<const IFishConfig> config);
    // Places the scales of the fish now (Init does it after its delay).
    void Place();
    void Clear();
    void GetLin();
    void Close();
    // Puts the worth of the scales still flying into the record now (they land all the same): the
    // station calls it when it converts the fish, so the save it makes holds them.
    void CountFlying();

    // A "+N" beside the counter that rises and goes.
    void ShowAdd(int value);

private:
    ActivityLongMen* Record();
    // Counts one flying scale that arrived; false when it was already counted.
    bool Land(Node* scale);
    // Counts every scale still in flight and ends the flights; true when any was not counted yet.
    bool LandAll();
};

}  // namespace tl
