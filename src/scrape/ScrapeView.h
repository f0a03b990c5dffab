#pragma once
// ScrapeView: the scraping station. It lists the fish in the bag, loads the scrape model of the one
// selected, lets the knife follow the pointer, counts the scales that come off against the fish's
// target, and turns each worked fish into one piece of meat worth the scales scraped (at least 5).
//
// Contents: opening and closing | the list and selection | counting and the counter | converting.
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/tween/Tween.h"
#include "scrape/ScrapeHost.h"

namespace tl {

class FishItemUI;
class ScrapeItem;
class ScrapeWord;
class Label;
class ScrollRect;
class CanvasGroup;
class ActivityDuanWuScrape;
class ActivityLongLinScrape;

class ScrapeView : public ScrapeHost {
    TL_COMPONENT_TYPE(ScrapeView)
public:
    // Pass speed (logical pixels per second) above which the knife makes its sound.
    static inline int MaxSpeed = 12000;
    static constexpr int kMinQuality = 5;
    static constexpr float kShortDelay = 0.1f, kWorkedDelay = 0.4f, kZoomTime = 0.4f;
    // The scrape scene stands this far from the sea, out of sight of the dock camera.
    static constexpr const char* kHolderName = "ScrapeHolder";

    static Ref<ScrapeView> Instance;

    Ref<FishItemUI> nowFish;
    double currentScaleValue = 0;
    float everyScaleValue = 0;
    int maxScaleCount = 0;
    bool actioned = false;
    Ref<FishItemUI> fishItem;
    Ref<Node> nextBtn;
    Ref<Label> textNameOld, textName, textScale, nextBtnText;
    Ref<ScrollRect> scrollRect;
    Ref<Node> TipObj;
    // A finished fish: "Clean!" pops and its piece of meat flies to the meat counter.
    Ref<CanvasGroup> clean;
    Ref<Node> meatCounter;
    Ref<Node> flyingMeat;
    // Shown while the knife needs more than one stroke for this fish's scales.
    Ref<Node> dullMark;
    Ref<Label> dullText;
    Ref<ActivityDuanWuScrape> activityDuanWuScrape;
    Ref<ActivityLongLinScrape> activityLongLinScrape;
    Ref<ScrapeItem> nowFishObj;
    std::vector<Ref<FishItemUI>> fishItems;
    float deltaTime = 0;
    Tween delayedCall;
    // What happened to the model on show: tiles it counted, tiles off, tiles broken.
    int tileCount = 0, scrapedCount = 0, brokenCount = 0;

    void Awake() override;
    void OnDestroy() override;
    void Update() override;
    bool OnBack() override;
    void Reflect(Reflector& r) override;

    void Show() override;
    void Hide() override;
    void Init();
    void ClickFishItem(FishItemUI* item, bool first);
    void ClickNext();
    void ClickClose();
    bool CheckActioned();
    void RefreshUI();
    void BrokenTip();
    void OnSliderChange(float value) override;
    void PlayClean();
    void RefreshDullMark();
    // The scraping area's press and release.
    void PressArea(bool down) { down ? PointDown() : PointUp(); }

    // ScrapeHost
    void SetEveryValue(int count) override { SetEveryScaleValue(count); }
    void SetEveryScaleValue(int count);
    void IncrementTotalValue() override;
    bool TileDurability(int& durability) const override;
    void TileBroken() override;
    void SetActioned() override { actioned = true; }
    bool FullCount() const override {
        return maxScaleCount > 0 && Rounded(currentScaleValue) >= maxScaleCount;
    }

    // The counter's whole number: the float value rounded half to even.
    static int Rounded(double value);
    // Meat value of a worked fish.
    static int Quality(double value);
    // "prefab/scrape/{area}/scrape_{id}"
    static std::string ModelPath(int area, int fishId);
    // Strokes of this knife a scale of this durability takes (at least 1).
    static int StrokesPerScale(int durability, int damage);

private:
    void CreateFish();
    glm::vec2 meatHome_{0};  // where the flying meat starts, over the board
    Routine FirstSelection();
};

}  // namespace tl
