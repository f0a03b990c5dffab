#pragma once
// MainView: the game scene's always-present screen. Above water the main panel (best depth, counters,
// entries to the other screens, the action button that follows the walker's spot, the bag offer);
// during a cast the fishing panel (depth and line counters, catch, steering arrows, gauge).
#include <string>
#include <vector>

#include "core/DockHud.h"
#include "engine/render/Sprite.h"

namespace tl {

class Label;
class Image;
class CanvasGroup;
class IArea;

class MainView : public DockHud {
    TL_COMPONENT_TYPE(MainView)
public:
    enum Action { None = 0, Fish = 1, Scrape = 2, Feed = 3, Help = 4 };
    static constexpr int kBagStep = 10;
    static constexpr int kBagBase = 10;
    static constexpr int kBagEnlargements = 4;
    static constexpr int kBagMax = 50;
    // The gauge reads from the surface to the deepest the hook can go this run (sinker and line);
    // before a run sets it, to the first rod's line.
    static constexpr float kGaugeDepth = 35;
    static constexpr int kGaugeMarks = 3;
    static constexpr float kGaugeHeight = 588;  // the fill's height inside the gauge's frame
    static constexpr float kActionScaleTime = 0.2f;
    // Holding the action button at the feeding spot keeps feeding: after this long, one piece each
    // time the customer is ready for the next.
    static constexpr float kHoldFeedDelay = 0.45f;

    static Ref<MainView> Instance;

    Ref<Node> mainPanel, fishPanel, leftAction, rightAction, moveTip, action;
    Ref<Image> actionIcon, leftArrow, rightArrow;
    Ref<Label> tMaxDepth, tMaxFish, tDepth, tCapAdCount, tSinkerTip, tVersion;
    std::vector<SpritePtr> actions;
    Ref<Node> btnDoubleBag, feedWithAd;
    Ref<Node> deepTip, sinkerTip;
    Ref<Image> rightSlider;  // a filled image: the gauge's fill amount
    std::vector<Ref<CanvasGroup>> rightGroups;
    std::vector<Ref<Label>> rightLabels;  // the marks' depths
    Ref<Node> gaugeMarker;                // where the hook is on the gauge
    Ref<Node> blockedTip;                 // "Blocked — steer away" while a wall holds the hook
    Ref<Node> castHint;                   // "Cast again!" for a new player whose casts came back empty
    // The run's counters and gauge: they fade in over the first metres, while the dock is still in
    // view under them, and stay once shown.
    std::vector<Ref<CanvasGroup>> surfaceGroups;
    Ref<IArea> area;
    // Debug buttons: shown with --debug-ui or in a debug build.
    std::vector<Ref<Node>> debugButtons;
    int actionIndex = 0;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void Reflect(Reflector& r) override;

    void Show() override;
    // The sea area panel placed with the area object reports here.
    void SetArea(IArea* panel) override;
    void Hide() override;
    // The sea area's panel shows and hides with the dock view, so a screen that replaces the main
    // screen (the scraping station) is not covered by the area's buttons.
    void ShowWithoutAnim() override;
    void HideWithoutAnim() override;
    // The HUD around the dock: the walker keeps the keys while it shows.
    bool TakesKeys() const override { return false; }
    void RefreshUI() override;
    void GoFishing(bool fishing) override;
    void RefreshActionUI(int index) override;
    void JustSetFeedIcon() override;
    void ClickGoFishing() override;
    void SetFishCount(int count, int maxCount) override;
    void SetDepth(int dep, int maxDepth) override;
    void SetSinker(int depth, int maxDepth) override;
    void ShowDeepLightTip() override;
    void ShowSinkerTip(bool show) override;
    void RefreshRightDeep(int currentDepth) override;
    void SetGaugeDepth(float depth) override;
    void ShowBlockedTip(bool show) override;

    void PressLeft(bool down);
    void PressRight(bool down);
    void PressPlayerLeft(bool down);
    void PressPlayerRight(bool down);
    void ClickStopFish();
    void ClickFeedWithAd();
    void ClickDoubleBag();
    void ClickBait();
    void ClickShop();
    void ClickSkin();
    void ClickMap();
    void ClickAlbum();
    void ClickSetting();
    void ClickInventory(int type);
    void ClickNextCustomer();
    void ClickClearFish();
    void ClickClearMeat();
    void ClickAddFish();

    // Label rules, kept apart so they can be checked without a screen.
    static std::string CapAdText(int bagCapacity);
    static bool DoubleBagShown(int bagCapacity) { return bagCapacity < kBagMax; }
    static std::string MaxDepthText(const std::string& caption, int depth);
    static float GaugeValue(int depth, float gaugeDepth);
    static int MarkDepth(int mark, float gaugeDepth);  // mark 0, 1, 2: a third, two thirds, the bottom
    static float MarkAlpha(int mark, int depth, float gaugeDepth);
    static float SurfaceAlpha(int depth);
    // "Cast again!" shows at the fishing spot after a cast that brought nothing, until the first catch,
    // whenever no step of the guide is on show.
    static bool CastHintShown(int actionIndex, int bestDepth, bool caughtAnything, bool guideStep);

    // Whether the debug buttons (+ Fish, Clear fish, Clear meat) show: only when the game is started
    // with --debug-ui, whatever the build type, so a player never sees them.
    static inline bool debugUi = false;

private:
    void SetAreaPanel(bool shown);
    void RefreshCastHint();
    void SetArrow(const Ref<Image>& arrow, bool down);
    bool Busy() const;
    float gaugeDepth_ = kGaugeDepth;
    float heldFor_ = 0;
    int holdFed_ = 0;  // pieces fed by the current hold: its release is no tap
};

}  // namespace tl
