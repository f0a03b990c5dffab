/*
 * Presents a finished run and pays for it. Show starts the Fill routine, which clears the last
 * list, reads the tallies from FishingLogic and adds entries one by one while the totals count up.
 * Chest scales are credited at the end of Fill, but coins only in ClickClose, from the totalReward
 * that Fill gathered. Until Fill is done, filling_ and the hidden OK button keep the screen open.
 */
#include "fishing/ResultView.h"

#include <cmath>

#include "config/ConfigInit.h"
#include "config/GameConfig.h"
#include "config/IFishConfig.h"
#include "core/AreaManager.h"
#include "data/Buff.h"
#include "data/GameData.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/Registry.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Label.h"
#include "engine/ui/MethodRegistry.h"
#include "fishing/FishingLogic.h"
#include "fishing/ResultItem.h"
#include "frame/EventKeys.h"
#include "frame/EventManager.h"
#include "frame/ResourceManager.h"
#include "frame/SoundManager.h"
#include "localization/LocalInit.h"

namespace tl {

TL_REGISTER_COMPONENT(ResultView);
TL_REGISTER_METHOD(ResultView, ClickClose);

Ref<ResultView> ResultView::Instance;

void ResultView::Reflect(Reflector& r) {
    ViewBase::Reflect(r);
    r("panelGet", panelGet);
    r("panelNo", panelNo);
    r("item", item);
    r("btnOK", btnOK);
    r("tMaxDepth", tMaxDepth);
    r("totalObj", totalObj);
    r("tTotal", tTotal);
    r("meatObj", meatObj);
    r("tMeat", tMeat);
}

void ResultView::Awake() {
    ViewBase::Awake();
    Instance = this;
}

void ResultView::OnDestroy() {
    if (Instance == this) Instance.Reset();
    ViewBase::OnDestroy();
}

// Esc closes the screen once its OK button is there.
bool ResultView::OnBack() {
    if (!filling_ && btnOK && btnOK->activeSelf()) ClickClose();
    return true;
}

int ResultView::WithBonus(int amount, const Buff& buff) {
    // The two bonuses are percentages that add up rather than compound: 10 and 15 give a factor of
    // 1.25. An amount of 10 then becomes 12.5 and rounds to 12, while 30 becomes 37.5 and rounds
    // to 38.
    float factor = 1.f + static_cast<float>(buff.roleBf + buff.shipBf) * 0.01f;
    float value = static_cast<float>(amount) * factor;
    // lrintf rounds in the current mode, to nearest with halves to even.
    return static_cast<int>(std::lrintf(value));
}

int ResultView::ChestScales(const std::vector<std::shared_ptr<const IFishConfig>>& chests) {
    int sum = 0;
    auto* config = ConfigInit::Instance.get();
    for (auto& chest : chests) {
        if (!chest) continue;
        // The configured row for the id takes precedence, and the caught item itself stands in
        // when there is none. A chest with linMin 3 and linWorth 5 adds 15.
        auto row = config ? config->GetFishConfigData(chest->id) : chest;
        if (!row) row = chest;
        sum += row->linMin * row->linWorth;
    }
    return sum;
}

std::string ResultView::DepthText(const std::string& caption, int depth) {
    return caption + ": <color=#F5D62E>" + std::to_string(depth) + "</color> m";
}

void ResultView::Show() {
    LogInfo("结算");
    // The template stays hidden; NewEntry switches on only its copies.
    if (item) item->node()->SetActive(false);
    ShowWithoutAnim();
    StartRoutine(Fill());
}

// Returns null without a template or when the copy carries no ResultItem, so callers test the
// result.
ResultItem* ResultView::NewEntry() {
    if (!item) return nullptr;
    Node* copy = Instantiate(item->node(), item->node()->parent());
    copy->SetActive(true);
    objs.emplace_back(copy);
    // Item1, Item2, ... in list order, so that each entry can be named.
    copy->name = item->node()->name + std::to_string(objs.size());
    return copy->GetComponent<ResultItem>();
}

Routine ResultView::Fill() {
    filling_ = true;
    if (btnOK) btnOK->SetActive(false);
    // Old copies go before the list is emptied, since objs is what finds them; numbering then
    // starts at Item1 again.
    for (auto& o : objs)
        if (o) Destroy(o.get());
    objs.clear();
    totalReward = 0;
    scalesPaid = 0;
    shownTotal_ = 0;
    totalMeat_ = shownMeat_ = 0;
    for (auto* label : {tTotal.get(), tMeat.get()})
        if (label) {
            // A count still running from the last showing would write over the "0", so it is
            // stopped first.
            Tween::KillAll(label);
            label->SetText("0");
        }
    if (totalObj) totalObj->SetActive(false);
    if (meatObj) meatObj->SetActive(false);
    auto* logic = FishingLogic::Instance.get();
    // The cast cuts the fraction: 87.9 m is shown as 87.
    int depth = logic ? static_cast<int>(logic->maxDepth) : 0;
    if (tMaxDepth) tMaxDepth->SetText(DepthText(LocalInit::Text("castdepth"), depth));
    // A missing FishingLogic counts as an empty run, which is why the code after this branch can
    // use logic untested.
    bool empty =
        !logic || (logic->captureFishNew.empty() && logic->captureFish.empty() && logic->otherItems.empty());
    if (empty) {
        if (panelNo) panelNo->SetActive(true);
        if (panelGet) panelGet->SetActive(false);
        co_await WaitRealtime(kEmptyDelay);
        if (btnOK) btnOK->SetActive(true);
        filling_ = false;
        co_return;
    }
    if (panelNo) panelNo->SetActive(false);
    if (panelGet) panelGet->SetActive(true);
    co_await WaitRealtime(kFirstDelay);
    // Copies: the next cast may clear the tallies while this runs.
    CatchTally fresh = logic->captureFishNew, known = logic->captureFish;
    // New kinds come first, and the list an entry came from decides its new badge.
    for (auto* list : {&fresh, &known}) {
        for (auto [id, n] : *list) {
            auto row = ConfigInit::Instance ? ConfigInit::Instance->GetFishConfigData(id) : nullptr;
            ResultItem* entry = NewEntry();
            if (row && entry) entry->RefreshUI(*row, n, list == &fresh);
            if (row && row->type == static_cast<int>(GameConfig::FishType::SeaFood)) {
                // totalReward holds the sum without bonus; the bonus is applied to the whole both
                // here and in ClickClose, so the shown and paid amounts agree. With 10 percent, 3
                // pieces at 12 show 40, and 2 more at 40 raise the sum to 116 and the display to
                // 128.
                totalReward += n * row->cash;
                CountUp(tTotal, totalObj, &ResultView::shownTotal_,
                        WithBonus(totalReward, GameData::Single().Buff()));
            }
            // Meat is only displayed here and gets no bonus; this screen pays out coins and
            // scales.
            if (int meat = row ? ResultItem::MeatOf(*row) : 0; meat > 0) {
                totalMeat_ += n * meat;
                CountUp(tMeat, meatObj, &ResultView::shownMeat_, totalMeat_);
            }
            co_await WaitRealtime(kEntryDelay);
        }
    }
    // Runs before the OK button appears, so the scales are credited before the player can close
    // the screen.
    CalculateDragonScaleChest();
    if (btnOK) btnOK->SetActive(true);
    filling_ = false;
}

// A total counts up from what it shows to `to`, one tick at a time: a quick count would otherwise
// pile its sounds on top of each other.
void ResultView::CountUp(const Ref<Label>& label, const Ref<Node>& row, int ResultView::*shown, int to) {
    if (!label) return;
    if (row) row->SetActive(true);
    // Entries can arrive faster than a count ends. The old count is stopped and the new one starts
    // from the number last stored through shown: if 25 is on display when the target becomes 128,
    // it runs from 25 to 128 without a jump.
    Tween::KillAll(label.get());
    Ref<ResultView> self(this);
    Ref<Label> text = label;
    tween::Count(label.get(), this->*shown, to, kCountTime, [self, text, shown](int v) {
        if (!self || !text) return;
        self.get()->*shown = v;
        text->SetText(std::to_string(v));
        double now = Time::unscaledTime();
        // Both totals share lastTick_, so the gap also holds between the coin and meat counts. The
        // clock is unscaled, like the tween.
        if (now - self->lastTick_ >= kTickGap) {
            self->lastTick_ = now;
            SoundManager::Play("CountUp");
        }
    }).SetUnscaled();
}

void ResultView::CalculateDragonScaleChest() {
    auto* logic = FishingLogic::Instance.get();
    if (!logic || logic->otherItems.empty() || AreaManager::CurrentArea() == 0) return;
    auto icon = ResourceManager::Single().LoadSprite(
        "Image/fish/" + std::to_string(AreaManager::CurrentArea()) + "/5/DragonScaleChest");
    ResultItem* entry = NewEntry();
    int scales = ChestScales(logic->otherItems);
    if (entry) entry->RefreshUI(icon, static_cast<int>(logic->otherItems.size()), scales);
    auto& data = GameData::Single();
    // Credited before the save and the event, so the saved data and the refresh_money listeners
    // both have the new balance.
    if (auto* longMen = data.LongMen()) longMen->cnob += scales;
    scalesPaid = scales;
    data.SaveData();
    EventManager::Single().InvokeEvent(EventKeys::refresh_money);
}

void ResultView::ClickClose() {
    int coins = WithBonus(totalReward, GameData::Single().Buff());
    // The coins of the catch ring in as they are paid; an empty close only clicks.
    SoundManager::Play(coins != 0 ? "Coin" : "UIClick");
    if (coins != 0) {
        GameData::Single().AddMoney(coins);
        // Saved at once: the coins would otherwise wait for the next cast's save.
        GameData::Single().SaveData();
    }
    // Paid once, however often the button is pressed.
    totalReward = 0;
    HideWithoutAnim();
    // Both hooks are optional and run after the payment and the hiding, so they see the new
    // balance.
    if (checkUnlock) checkUnlock();
    if (checkScaleFish) checkScaleFish();
}

}  // namespace tl
