#pragma once
// ResultView: the screen that closes every run. One entry per kind caught (new kinds first, marked),
// one for the dragon-scale chests outside area 0, and the deepest depth. Chests pay their dragon
// scales as their entry appears; sea food pays its coins (with the income bonus) when the player
// closes the screen. The coins to come count up, with a tick, as each sea food entry appears: the
// figure they stop at is the one closing pays. The fish show the meat a clean scrape gives, counted up
// the same way (it is paid by the scraping station, not here).
#include <vector>

#include "frame/ViewBase.h"

namespace tl {

class Label;
class ResultItem;
struct Buff;
struct IFishConfig;

class ResultView : public ViewBase {
    TL_COMPONENT_TYPE(ResultView)
public:
    static constexpr float kFirstDelay = 0.4f, kEntryDelay = 0.1f, kEmptyDelay = 1;
    static constexpr float kCountTime = 0.35f, kTickGap = 0.06f;

    static Ref<ResultView> Instance;

    Ref<Node> panelGet, panelNo;
    Ref<ResultItem> item;
    Ref<Node> btnOK;
    Ref<Label> tMaxDepth;
    Ref<Node> totalObj;  // the coins to come, shown once a sea food entry appears
    Ref<Label> tTotal;
    Ref<Node> meatObj;  // the meat the fish give when scraped clean, shown once a fish entry appears
    Ref<Label> tMeat;
    std::vector<Ref<Node>> objs;
    int totalReward = 0;
    // Dragon scales paid by the chests of the last showing.
    int scalesPaid = 0;

    void Awake() override;
    void OnDestroy() override;
    bool OnBack() override;
    void Reflect(Reflector& r) override;

    void Show() override;
    void Hide() override { HideWithoutAnim(); }
    void ClickClose();
    // Still filling the list (the OK button is hidden meanwhile).
    bool filling() const { return filling_; }

    // Set by the sea map and the tutorial: what closing the screen announces next.
    static inline void (*checkUnlock)() = nullptr;
    static inline void (*checkScaleFish)() = nullptr;

    // An amount with the income bonus of the skins in use: single precision, halves to even.
    static int WithBonus(int amount, const Buff& buff);
    // The dragon scales held by these chests: linMin * linWorth of each chest's row.
    static int ChestScales(const std::vector<std::shared_ptr<const IFishConfig>>& chests);
    static std::string DepthText(const std::string& caption, int depth);

private:
    Routine Fill();
    ResultItem* NewEntry();
    void CalculateDragonScaleChest();
    void CountUp(const Ref<Label>& label, const Ref<Node>& row, int ResultView::*shown, int to);
    bool filling_ = false;
    int shownTotal_ = 0;
    int totalMeat_ = 0, shownMeat_ = 0;
    double lastTick_ = -1;
};

}  // namespace tl
