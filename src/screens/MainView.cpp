/*
 * Drives the dock and fishing displays and passes their buttons on to the game logic.
 * RefreshActionUI sets actionIndex for the walker's spot, and ClickGoFishing acts on that index,
 * while Update turns a long press on the same button into repeated feeding. GoFishing swaps the
 * dock panel for the fishing panel; during a run the setters and RefreshRightDeep fill the
 * counters and the gauge scaled by SetGaugeDepth. RefreshUI rereads the bag and depth figures from
 * GameData, so it has to run after they change.
 */
#include "screens/MainView.h"

#include "screens/UnlockView.h"

#include <algorithm>
#include <cmath>

#include "config/ConfigInit.h"
#include "config/GameConfig.h"
#include "core/AreaManager.h"
#include "core/GameStatus.h"
#include "core/IArea.h"
#include "customers/CustomerManager.h"
#include "data/GameData.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/Registry.h"
#include "engine/core/Time.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/MethodRegistry.h"
#include "engine/ui/RectTransform.h"
#include "fishing/FishingLogic.h"
#include "fishing/PlayerMove.h"
#include "frame/EventKeys.h"
#include "frame/EventManager.h"
#include "frame/SoundManager.h"
#include "frame/Tips.h"
#include "localization/LocalInit.h"
#include "platform/AdDisplayManager.h"
#include "platform/AdsBridge.h"
#include "platform/RewardAdPoint.h"
#include "screens/InventoryView.h"
#include "screens/LoadingView.h"
#include "screens/TouristView.h"

namespace tl {

TL_REGISTER_COMPONENT(MainView);
TL_REGISTER_METHOD(MainView, PressLeft);
TL_REGISTER_METHOD(MainView, PressRight);
TL_REGISTER_METHOD(MainView, PressPlayerLeft);
TL_REGISTER_METHOD(MainView, PressPlayerRight);
TL_REGISTER_METHOD(MainView, ClickStopFish);
TL_REGISTER_METHOD(MainView, ClickFeedWithAd);
TL_REGISTER_METHOD(MainView, ClickDoubleBag);
TL_REGISTER_METHOD(MainView, ClickBait);
TL_REGISTER_METHOD(MainView, ClickShop);
TL_REGISTER_METHOD(MainView, ClickSkin);
TL_REGISTER_METHOD(MainView, ClickMap);
TL_REGISTER_METHOD(MainView, ClickAlbum);
TL_REGISTER_METHOD(MainView, ClickSetting);
TL_REGISTER_METHOD(MainView, ClickInventory);
TL_REGISTER_METHOD(MainView, ClickNextCustomer);
TL_REGISTER_METHOD(MainView, ClickClearFish);
TL_REGISTER_METHOD(MainView, ClickClearMeat);
TL_REGISTER_METHOD(MainView, ClickAddFish);
TL_REGISTER_METHOD(MainView, ClickGoFishing);

Ref<MainView> MainView::Instance;

namespace {

void SetText(const Ref<Label>& label, const std::string& text) {
    if (label) label->SetText(text);
}

// A reference the scene leaves unset is skipped, so callers need no null checks of their own. The
// template below does the same for a component by switching the node it sits on.
void SetShown(const Ref<Node>& n, bool shown) {
    if (n) n->SetActive(shown);
}

template <class C>
void SetShown(const Ref<C>& c, bool shown) {
    if (c) c->node()->SetActive(shown);
}

// Pair(12, 35, " m") gives "12/35 m".
std::string Pair(int a, int b, const char* tail = "") {
    return std::to_string(a) + "/" + std::to_string(b) + tail;
}

}  // namespace

// The state of a run or a press (actionIndex, gaugeDepth_, heldFor_, holdFed_) is left out here
// and starts from the values in the class.
void MainView::Reflect(Reflector& r) {
    ViewBase::Reflect(r);
    r("mainPanel", mainPanel);
    r("fishPanel", fishPanel);
    r("leftAction", leftAction);
    r("rightAction", rightAction);
    r("moveTip", moveTip);
    r("action", action);
    r("actionIcon", actionIcon);
    r("leftArrow", leftArrow);
    r("rightArrow", rightArrow);
    r("tMaxDepth", tMaxDepth);
    r("tMaxFish", tMaxFish);
    r("tDepth", tDepth);
    r("tSinker", tSinker);
    r("tCapAdCount", tCapAdCount);
    r("tSinkerTip", tSinkerTip);
    r("tVersion", tVersion);
    r("actions", actions);
    r("btnDoubleBag", btnDoubleBag);
    r("feedWithAd", feedWithAd);
    r("deepTip", deepTip);
    r("sinkerTip", sinkerTip);
    r("rightSlider", rightSlider);
    r("rightGroups", rightGroups);
    r("rightLabels", rightLabels);
    r("gaugeMarker", gaugeMarker);
    r("blockedTip", blockedTip);
    r("castHint", castHint);
    r("surfaceGroups", surfaceGroups);
    r("area", area);
    r("debugButtons", debugButtons);
}

void MainView::Awake() {
    ViewBase::Awake();
    Instance = this;
    // The same object is published under both types, so OnDestroy has to clear both, each only if
    // it still points here.
    DockHud::Instance = this;
}

void MainView::OnDestroy() {
    if (Instance == this) Instance.Reset();
    if (DockHud::Instance == this) DockHud::Instance.Reset();
    ViewBase::OnDestroy();
}

void MainView::Start() {
    // How long the start-up took, for the start-up measures (wall clock from process start).
    LogInfo("主界面就绪：第" + std::to_string(Time::frameCount()) + "帧，游戏时间" +
            std::to_string(Time::unscaledTime()) + "秒，实际" +
            std::to_string(Time::realtimeSinceStartupMs()) + "毫秒");
    auto* loading = ViewBase::Get<LoadingView>();
    if (loading) loading->Show(AreaManager::CurrentArea());
    if (area) area->Init();
    if (tVersion) {
        const std::string& v = GameData::Single().appVersion;
        SetText(tVersion, v.empty() ? std::string("v") + TL_VERSION : v);
    }
    for (auto& b : debugButtons) SetShown(b, debugUi);
    // Has to come before Show: ShowWithoutAnim looks at whether the fishing panel is active to
    // decide if the area's panel may appear.
    GoFishing(false);
    Show();
    EventManager::Single().InvokeEvent(EventKeys::change_role);
    EventManager::Single().InvokeEvent(EventKeys::change_ship);
    if (loading) loading->Hide();
    // The first check only records the depths; later ones (after a run) announce what they unlocked.
    if (auto* unlock = ViewBase::Get<UnlockView>()) unlock->CheckUnlock();
}

void MainView::SetArea(IArea* panel) {
    // Reporting the same panel again does nothing, so it is not initialised a second time from
    // here. Passing null just drops the current one.
    if (area.get() == panel) return;
    area = panel;
    if (!area) return;
    area->Init();
    // Before Start there is no need to refresh, since Start ends up in RefreshUI through Show.
    if (started()) RefreshUI();
}

void MainView::Show() {
    SoundManager::Music("AboveWater");
    ShowWithoutAnim();
    SetShown(deepTip, false);
    SetShown(sinkerTip, false);
    RefreshUI();
    AdDisplayManager::ShowMainCustomAd(true);
    // A scrape scene the scraping or barnacle screen left behind goes with its holder.
    for (const char* holder : {"ScrapeHolder", "HelpHolder"})
        if (Node* n = Node::FindInScenes(holder); n && !n->destroyRequested()) Destroy(n);
}

void MainView::Hide() {
    HideWithoutAnim();
    AdDisplayManager::ShowMainCustomAd(false);
}

// Counts enlargements from the capacity: 30 gives (30 - 10) / 10 = 2, shown as "2/4". The clamp
// keeps a capacity beyond the maximum at "4/4" and one below the base at "0/4"; the 64-bit type
// keeps the subtraction from overflowing.
std::string MainView::CapAdText(int bagCapacity) {
    int64_t done = (static_cast<int64_t>(bagCapacity) - kBagBase) / kBagStep;
    return Pair(static_cast<int>(std::clamp<int64_t>(done, 0, kBagEnlargements)), kBagEnlargements);
}

std::string MainView::MaxDepthText(const std::string& caption, int depth) {
    return caption + ": <color=#E37D23>" + std::to_string(depth) + "</color> m";
}

// The share of the gauge to fill: 7 m on a 35 m gauge is 0.2. A depth past the end stays at 1, and
// a gauge without depth gives 0 instead of dividing by zero.
float MainView::GaugeValue(int depth, float gaugeDepth) {
    if (gaugeDepth <= 0) return 0;
    return std::clamp(static_cast<float>(depth) / gaugeDepth, 0.f, 1.f);
}

// Rounded to whole metres for the labels: a 35 m gauge has its marks at 12, 23 and 35.
int MainView::MarkDepth(int mark, float gaugeDepth) {
    return static_cast<int>(
        std::lround(std::max(gaugeDepth, 0.f) * static_cast<float>(mark + 1) / kGaugeMarks));
}

// Compares with the rounded depth that the label shows, so on a 35 m gauge the first mark is dim
// at 11 m and turns full exactly at 12 m.
float MainView::MarkAlpha(int mark, int depth, float gaugeDepth) {
    return depth < MarkDepth(mark, gaugeDepth) ? 0.5f : 1.f;
}

// Fades over 12 metres starting at 3: nothing at 3 m, half at 9 m, full from 15 m down.
float MainView::SurfaceAlpha(int depth) { return std::clamp((depth - 3) / 12.f, 0.f, 1.f); }

void MainView::RefreshUI() {
    auto& data = GameData::Single();
    if (!ConfigInit::Instance) LogError("游戏数据为空");
    SetText(tCapAdCount, CapAdText(data.MaxBagCapacity()));
    // The offer and the counter end together: at 40 the label reads "3/4" and the button shows, at
    // 50 it reads "4/4" and the button goes.
    SetShown(btnDoubleBag, DoubleBagShown(data.MaxBagCapacity()));
    SetText(tMaxDepth, MaxDepthText(LocalInit::Text("maxdepth"), data.MaxDepth()));
    if (area) area->Refresh();
    RefreshCastHint();
}

// A best depth above zero stands for at least one earlier cast, so the hint stays away from a
// player who has not fished yet.
bool MainView::CastHintShown(int index, int bestDepth, bool caughtAnything, bool guideStep) {
    return index == Fish && bestDepth > 0 && !caughtAnything && !guideStep;
}

void MainView::RefreshCastHint() {
    if (!castHint) return;
    auto& data = GameData::Single();
    // Fish can leave the bag as meat or be cleared, so the album, the fish and the meat are all
    // asked before the player counts as having caught nothing.
    bool caught = !data.Albums().empty() || data.FishCount() > 0 || data.FishMeatCount() > 0;
    bool guide = TouristView::Instance && TouristView::Instance->current() >= 0;
    SetShown(castHint, CastHintShown(actionIndex, data.MaxDepth(), caught, guide));
}

void MainView::GoFishing(bool fishing) {
    SetShown(mainPanel, !fishing);
    SetShown(fishPanel, fishing);
    SetShown(blockedTip, false);
    RefreshCastHint();
    // RefreshRightDeep only ever raises these alphas, so each run has to start them from zero
    // here.
    if (fishing)
        for (auto& g : surfaceGroups)
            if (g) g->alpha = 0;
    // The sea area's own panel belongs to the dock view as well.
    SetAreaPanel(!fishing);
}

void MainView::SetAreaPanel(bool shown) {
    if (area)
        if (Node* panel = area->node()->Find("AreaPanel")) panel->SetActive(shown);
}

void MainView::ShowWithoutAnim() {
    ViewBase::ShowWithoutAnim();
    // Showing the screen again during a cast must not bring the area's buttons up over the fishing
    // panel.
    SetAreaPanel(!fishPanel || !fishPanel->activeSelf());
}

void MainView::HideWithoutAnim() {
    ViewBase::HideWithoutAnim();
    SetAreaPanel(false);
}

void MainView::RefreshActionUI(int index) {
    if (!actionIcon) return;
    actionIndex = index;
    bool help = GameStatus::NeedHelp();
    // At the feeding spot a pending call for help takes the button over, and the ad offer for
    // feeding is hidden with it.
    if (actionIndex == Feed && help) actionIndex = Help;
    SetShown(feedWithAd, actionIndex == Feed && !help);
    if (action) {
        // Walking between spots can change the target before the last scaling is done; without
        // this two tweens would pull at the same node.
        Tween::KillAll(action.get());
        // Index 0 shrinks the button away, any other action grows it to full size. The icon is
        // left alone for index 0, so the old picture stays on while the button shrinks.
        float to = actionIndex > 0 ? 1.f : 0.f;
        Ref<Node> target = action;
        // Shared by both callbacks, so the scale read in the first is the one the second blends
        // from: from 1 to 0, k = 0.25 gives 0.75.
        auto from = std::make_shared<glm::vec3>(action->localScale());
        Tween::Make(
            action.get(), kActionScaleTime,
            [target, from] {
                if (target) *from = target->localScale();
            },
            [target, from, to](float k) {
                if (target) target->SetLocalScale(*from + (glm::vec3(to) - *from) * k);
            })
            .SetUnscaled();
    }
    if (actionIndex > 0) {
        if (actionIndex < static_cast<int>(actions.size())) actionIcon->sprite = actions[actionIndex];
        JustSetFeedIcon();
    }
    RefreshCastHint();
}

// Switches between Feed and Help when the need for help changes while the player stands still. At
// other spots actionIndex stays as it is, but the walker's feed icon is updated all the same.
void MainView::JustSetFeedIcon() {
    bool help = GameStatus::NeedHelp();
    int n = help ? Help : Feed;
    if (actionIndex == Feed || actionIndex == Help) {
        actionIndex = n;
        if (actionIcon && n < static_cast<int>(actions.size())) actionIcon->sprite = actions[n];
    }
    SetShown(feedWithAd, actionIndex == Feed && !help);
    if (PlayerMove::Instance)
        PlayerMove::Instance->SetFeedIcon(n < static_cast<int>(actions.size()) ? actions[n] : nullptr, n);
}

bool MainView::Busy() const {
    for (const char* screen : {"ScrapeView", "HelpView", "SkinView", "AlbumView"})
        if (ViewBase::ContentShowing(screen)) return true;
    // customersBusy is an optional hook, so it is tested for being set before it is called.
    return PlayerMove::customersBusy && PlayerMove::customersBusy();
}

void MainView::Update() {
    // heldFor_ is not reset after a piece: once the delay has passed, this tries again each frame,
    // and the customer's isBusy sets the pace.
    auto* button = action ? action->GetComponent<Button>() : nullptr;
    if (!button || !button->pressed() || actionIndex != Feed) {
        // The release and its click come before this in the frame: a hold that fed is done with.
        heldFor_ = 0;
        holdFed_ = 0;
        return;
    }
    heldFor_ += Time::unscaledDeltaTime();
    auto* customers = CustomerManager::Instance.get();
    if (heldFor_ < kHoldFeedDelay || !customers || customers->isBusy || Busy()) return;
    // Returns before holdFed_ is raised, so a hold that never had meat to give still counts as a
    // tap when released, and ClickFeed gets to answer it.
    if (GameData::Single().FishMeatCount() <= 0) return;
    ++holdFed_;
    customers->ClickFeed();
}

void MainView::ClickGoFishing() {
    if (Busy()) return;
    // The release of a hold that fed is not one more tap.
    if (holdFed_ > 0 && (actionIndex == Feed || actionIndex == Help)) {
        holdFed_ = 0;
        return;
    }
    holdFed_ = 0;
    auto& data = GameData::Single();
    switch (actionIndex) {
        case Fish:
            LogInfo("点击了钓鱼");
            if (FishingLogic::Instance)
                FishingLogic::Instance->StartFishing();
            else
                ViewBase::Unavailable("FishingLogic", "StartFishing");
            break;
        case Scrape:
            LogInfo("点击了刮鱼鳞");
            // Scraping needs fish to scrape and room for the meat; each refusal has its own tip
            // and leaves the dock view up.
            if (data.FishCount() <= 0) {
                Tips::Show(LocalInit::Text("nofish"));
            } else if (data.FishMeatCount() >= data.MaxBagCapacity()) {
                Tips::Show(LocalInit::Text("meatreached"));
            } else if (ViewBase::ShowScreen("ScrapeView")) {
                // Only once the scraping screen is up: without it the player would be left with nothing.
                HideWithoutAnim();
                AdDisplayManager::ShowMainCustomAd(false);
            }
            break;
        case Feed:
            LogInfo("点击了喂鱼");
            if (CustomerManager::Instance) CustomerManager::Instance->ClickFeed();
            break;
        case Help:
            LogInfo("点击了帮助");
            if (CustomerManager::Instance) CustomerManager::Instance->ClickHelp();
            break;
        default:
            break;
    }
}

void MainView::SetFishCount(int count, int maxCount) { SetText(tMaxFish, Pair(count, maxCount)); }

void MainView::SetDepth(int dep, int maxDepth) { SetText(tDepth, Pair(dep, maxDepth, " m")); }

void MainView::SetSinker(int depth, int maxDepth) {
    SetText(tSinker, Pair(depth, maxDepth, " m"));
    SetText(tSinkerTip, std::to_string(depth) + " m");
}

void MainView::ShowDeepLightTip() {
    SetShown(deepTip, true);
    Ref<Node> tip = deepTip;
    if (!tip) return;
    // An empty tween used as a two-second timer. The reference is tested again at the end, as the
    // tip may be gone by then.
    Tween::Make(
        tip.get(), 2.f, [] {}, [](float) {})
        .SetUnscaled()
        .OnComplete([tip] {
            if (tip) tip->SetActive(false);
        });
}

// The tip takes the place of both action nodes and the move tip, which come back when it is
// hidden.
void MainView::ShowSinkerTip(bool show) {
    SetShown(sinkerTip, show);
    SetShown(leftAction, !show);
    SetShown(rightAction, !show);
    SetShown(moveTip, !show);
}

// Call this before RefreshRightDeep for a run, since the fill and the marks are measured against
// it. A depth of 50 labels the marks 17 m, 33 m and 50 m; zero or less falls back to kGaugeDepth.
void MainView::SetGaugeDepth(float depth) {
    gaugeDepth_ = depth > 0 ? depth : kGaugeDepth;
    for (size_t i = 0; i < rightLabels.size(); ++i)
        SetText(rightLabels[i], std::to_string(MarkDepth(static_cast<int>(i), gaugeDepth_)) + " m");
}

void MainView::ShowBlockedTip(bool show) { SetShown(blockedTip, show); }

void MainView::RefreshRightDeep(int currentDepth) {
    // The same fill drives the bar and the marker: half full puts the marker at -6 - 0.5 * 588 =
    // -300, and its horizontal position is kept.
    float fill = GaugeValue(currentDepth, gaugeDepth_);
    if (rightSlider) rightSlider->SetFillAmount(fill);
    if (gaugeMarker)
        if (auto* rt = gaugeMarker->GetComponent<RectTransform>())
            rt->SetAnchoredPosition({rt->anchoredPosition().x, -6 - fill * kGaugeHeight});
    for (size_t i = 0; i < rightGroups.size() && i < static_cast<size_t>(kGaugeMarks); ++i)
        if (rightGroups[i]) rightGroups[i]->alpha = MarkAlpha(static_cast<int>(i), currentDepth, gaugeDepth_);
    // Keeps the larger alpha, so the counters don't fade again as the hook comes back up.
    for (auto& g : surfaceGroups)
        if (g) g->alpha = std::max(g->alpha, SurfaceAlpha(currentDepth));
}

void MainView::SetArrow(const Ref<Image>& arrow, bool down) {
    if (!arrow) return;
    arrow->color = Color{1, 1, 1, down ? 0.5f : 1.f};
    arrow->node()->SetLocalScale(glm::vec3(down ? 0.8f : 1.f));
}

// Called with true on press and false on release; both must arrive, or the steering and the
// arrow's dimmed look stay on.
void MainView::PressLeft(bool down) {
    if (FishingLogic::Instance) FishingLogic::Instance->ToLeft(down);
    SetArrow(leftArrow, down);
}

void MainView::PressRight(bool down) {
    if (FishingLogic::Instance) FishingLogic::Instance->ToRight(down);
    SetArrow(rightArrow, down);
}

void MainView::PressPlayerLeft(bool down) {
    if (PlayerMove::Instance) PlayerMove::Instance->MoveLeft(down);
}

void MainView::PressPlayerRight(bool down) {
    if (PlayerMove::Instance) PlayerMove::Instance->MoveRight(down);
}

void MainView::ClickStopFish() {
    if (FishingLogic::Instance) FishingLogic::Instance->StopFishing();
}

void MainView::ClickFeedWithAd() {
    if (CustomerManager::Instance) CustomerManager::Instance->ClickFeedWithAd();
}

void MainView::ClickDoubleBag() {
    // The reward arrives after the video, when this screen may be gone. The capacity is added and
    // saved through GameData regardless, and only the refresh depends on the screen.
    Ref<MainView> self(this);
    AdsBridge::Instance().ShowReward(
        AdKeys::key1,
        [self] {
            GameData::Single().AddBagCapacity();
            GameData::Single().SaveData();
            // Said out loud: the player watched a video for this, and the counter alone changes quietly.
            Tips::Show(LocalInit::Text("adbagreward"));
            if (self) self->RefreshUI();
        },
        [](const std::string& error) { Tips::Show(error); }, PointName(RewardAdPoint::增加容量));
}

void MainView::ClickBait() { ViewBase::ShowScreen("BaitView"); }
void MainView::ClickShop() { ViewBase::ShowScreen("ShopView"); }
void MainView::ClickSkin() { ViewBase::ShowScreen("SkinView"); }
void MainView::ClickMap() { ViewBase::ShowScreen("MapView"); }
void MainView::ClickAlbum() { ViewBase::ShowScreen("AlbumView"); }
void MainView::ClickSetting() { ViewBase::ShowScreen("SettingView"); }

// The button's number is the InventoryType, 0 for fish and 1 for food. The fallback by name can't
// pass it on.
void MainView::ClickInventory(int type) {
    if (auto* inventory = ViewBase::Get<InventoryView>())
        inventory->Show(static_cast<InventoryView::InventoryType>(type));
    else
        ViewBase::ShowScreen("InventoryView");
}

void MainView::ClickNextCustomer() {
    auto* customers = CustomerManager::Instance.get();
    if (!customers) return;
    // A customer in the middle of something is not swapped out; the player gets the busy tip
    // instead.
    if (customers->isBusy) return customers->ShowBusyTip();
    customers->GetNextCustomer();
    Tips::Show(LocalInit::Text("customerchanged"));
}

void MainView::ClickClearFish() {
    GameData::Single().ClearFish();
    Tips::Show("清空了鱼");
}

void MainView::ClickClearMeat() {
    GameData::Single().ClearMeat();
    Tips::Show("清空了肉");
}

void MainView::ClickAddFish() {
    // The result picks the message, so a refused addition is told apart from a successful one.
    bool added = GameData::Single().AddOneOfEachFish(GameConfig::FishType::Fish);
    Tips::Show(added ? "添加了鱼" : "不要太贪心！");
}

}  // namespace tl
