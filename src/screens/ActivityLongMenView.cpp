/*
 * Lets the player hold a button to turn dragon scales into grid cells that light up a stage
 * picture, then claim the stage's reward. RefreshDraw sets up the stage in nowIndex, including its
 * progress, button and cells already paid for. PressDown starts StartDoAnim, which spends scales
 * and calls ShootAnim for a paid cell; PressUp stops it and saves. A full grid starts
 * FinishedAnim, and waitFinishAnim holds off input until that ends. ClickGet grants the reward and
 * advances the saved progress. RefreshReward relies on usedCount and total, so it runs after
 * RefreshDraw.
 */
#include "screens/ActivityLongMenView.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "data/GameData.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/Registry.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/MethodRegistry.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UITweens.h"
#include "frame/EventKeys.h"
#include "frame/EventManager.h"
#include "frame/ResourceManager.h"
#include "frame/SoundManager.h"
#include "frame/Tips.h"
#include "localization/ScreenText.h"

namespace tl {

TL_REGISTER_COMPONENT(ActivityLongMenView);
TL_REGISTER_METHOD(ActivityLongMenView, Show);
TL_REGISTER_METHOD(ActivityLongMenView, ClickClose);
TL_REGISTER_METHOD(ActivityLongMenView, ClickLeft);
TL_REGISTER_METHOD(ActivityLongMenView, ClickRight);
TL_REGISTER_METHOD(ActivityLongMenView, Press);
TL_REGISTER_METHOD(ActivityLongMenView, ClickGet);

Ref<ActivityLongMenView> ActivityLongMenView::Instance;

void FieldIO<ActivityLongMenView::IReward>::Read(const Json& j, ActivityLongMenView::IReward& v,
                                                 LoadContext& ctx) {
    if (!j.is_object()) return ctx.Error("a Dragon Gate stage is an object");
    // A stage may leave keys out, and those fields keep the value v already had; an unknown key
    // stops the reading at once, leaving the later ones unread.
    for (auto& [key, value] : j.items()) {
        if (key == "name")
            FieldIO<std::string>::Read(value, v.name, ctx);
        else if (key == "rewardType")
            FieldIO<ActivityLongMenView::RewardType>::Read(value, v.rewardType, ctx);
        else if (key == "xCount")
            FieldIO<int>::Read(value, v.xCount, ctx);
        else if (key == "yCount")
            FieldIO<int>::Read(value, v.yCount, ctx);
        else if (key == "linCast")
            FieldIO<int>::Read(value, v.linCast, ctx);
        else if (key == "gen")
            FieldIO<int>::Read(value, v.gen, ctx);
        else if (key == "title")
            FieldIO<std::string>::Read(value, v.title, ctx);
        else if (key == "titleEN")
            FieldIO<std::string>::Read(value, v.titleEN, ctx);
        else if (key == "back")
            FieldIO<std::string>::Read(value, v.back, ctx);
        else if (key == "linScale")
            FieldIO<float>::Read(value, v.linScale, ctx);
        else if (key == "showTxt")
            FieldIO<std::string>::Read(value, v.showTxt, ctx);
        else if (key == "showTxtCN")
            FieldIO<std::string>::Read(value, v.showTxtCN, ctx);
        else
            return ctx.Error("unknown Dragon Gate stage field " + key);
    }
    // Tested after the loop so that absent counts are covered too; both counts become divisors
    // when the grid is laid out.
    if (v.xCount < 1 || v.yCount < 1) ctx.Error("a Dragon Gate stage needs at least one column and one row");
}

void FieldIO<ActivityLongMenView::IReward>::Write(Json& j, const ActivityLongMenView::IReward& v) {
    j = Json{{"name", v.name},       {"rewardType", static_cast<int>(v.rewardType)},
             {"xCount", v.xCount},   {"yCount", v.yCount},
             {"linCast", v.linCast}, {"gen", v.gen},
             {"title", v.title},     {"titleEN", v.titleEN},
             {"back", v.back},       {"linScale", v.linScale},
             {"showTxt", v.showTxt}, {"showTxtCN", v.showTxtCN}};
}

void ActivityLongMenView::Reflect(Reflector& r) {
    ViewBase::Reflect(r);
    r("rewardCfg", rewardCfg);
    r("title", title);
    r("animDef", animDef);
    r("animGrid", animGrid);
    r("pressImage", pressImage);
    r("linParent", linParent);
    r("modelParent", modelParent);
    r("animStart", animStart);
    r("lin", lin);
    r("btnLeft", btnLeft);
    r("btnRight", btnRight);
    r("handNext", handNext);
    r("handGet", handGet);
    r("handShoot", handShoot);
    r("editorPanel", editorPanel);
    r("progress", progress);
    r("tTotal", tTotal);
    r("tProgress", tProgress);
    r("tShoot", tShoot);
    r("tGet", tGet);
    r("tTxt", tTxt);
    r("btnShoot", btnShoot);
    r("shootGray", shootGray);
    r("getGray", getGray);
    r("btnGet", btnGet);
}

void ActivityLongMenView::Awake() {
    ViewBase::Awake();
    Instance = this;
}

void ActivityLongMenView::OnDestroy() {
    if (Instance == this) Instance.Reset();
    ViewBase::OnDestroy();
}

bool ActivityLongMenView::OnBack() {
    ClickClose();
    return true;
}

ActivityLongMen* ActivityLongMenView::longMen() const { return GameData::Single().LongMen(); }

static void SetShown(const Ref<Node>& n, bool shown) {
    if (n) n->SetActive(shown);
}

static void SetText(const Ref<Label>& l, const std::string& s) {
    if (l) l->SetText(s);
}

static bool Chinese() {
    // Until localization is initialised this is false, so titles and stage texts come from the
    // English fields.
    return LocalInit::Instance && LocalInit::Instance->inited && LocalInit::Instance->IsChinese();
}

void ActivityLongMenView::Show() {
    auto* lm = longMen();
    if (!lm || rewardCfg.empty()) {
        LogWarning("龙门活动没有数据或没有关卡配置");
        return;
    }
    LogInfo(fmt::format("龙门数据：{{\"cnob\":{},\"used\":{},\"cache\":{},\"progress\":{},\"finished\":{}}}",
                        lm->cnob, lm->used, lm->cache, lm->progress, lm->finished));
    SetShown(editorPanel, false);  // development builds only; this one is a release
    // -1 differs from a valid progress, so RefreshReward below rebuilds the preview on each
    // opening.
    unlockIndex = -1;
    // The clamp keeps a saved progress inside the configured stages: with 5 stages, progress 7
    // opens index 4. It needs a non-empty list, which the test above ensures.
    nowIndex = std::clamp(lm->progress, 0, static_cast<int>(rewardCfg.size()) - 1);
    SetShown(lin, false);
    SetText(tTxt, "");
    AnimPopupShow();
    RefreshDraw();
    RefreshReward();
}

void ActivityLongMenView::Hide() {
    // Ends a press still in progress first, so that the scales spent so far are saved before the
    // cells go.
    PressUp();
    ClearCells();
    AnimPopupHide();
    EventManager::Single().InvokeEvent(EventKeys::refresh_money, 0);
}

void ActivityLongMenView::ClickClose() {
    if (waitFinishAnim) return;
    Hide();
}

void ActivityLongMenView::ClearCells() {
    if (!linParent) return;
    for (size_t i = 0; i < linParent->childCount(); ++i) {
        Node* c = linParent->GetChild(i);
        if (c != lin.get()) Destroy(c);
    }
}

int ActivityLongMenView::CellsShown() const {
    if (!linParent) return 0;
    int n = 0;
    for (size_t i = 0; i < linParent->childCount(); ++i) {
        Node* c = linParent->GetChild(i);
        // Destroyed nodes can stay in the child list for a while, so those already marked must not
        // count; otherwise RefreshShoot would see old cells right after ClearCells and lay no new
        // ones.
        if (c != lin.get() && !c->destroyRequested() && c->activeSelf()) ++n;
    }
    return n;
}

glm::vec2 ActivityLongMenView::CellAt(int i) const {
    // Cells run left to right, then downwards, hence the negative y. With gridX 10 and cells of 30
    // by 20, i = 23 is column 3 of row 2, at (90, -40).
    return {vec.x * static_cast<float>(i % gridX), -vec.y * static_cast<float>(i / gridX)};
}

// A filled cell shows its own piece of the stage picture, bright over the dimmed whole.
void ActivityLongMenView::PaintCell(Node* cell, int i) const {
    auto* raw = cell->GetComponent<RawImage>();
    if (!raw) return;
    raw->texture = cellTexture_;
    float w = 1.f / static_cast<float>(gridX), h = 1.f / static_cast<float>(gridY);
    // Texture v grows upwards while rows count downwards, so the row is measured from the top
    // edge. In a grid 10 wide and 5 high, i = 23 takes u 0.3 and v 1 - 0.2 * 3 = 0.4, with a size
    // of 0.1 by 0.2.
    raw->uvRect = {w * static_cast<float>(i % gridX), 1.f - h * static_cast<float>(i / gridX + 1), w, h};
}

void ActivityLongMenView::RefreshDraw() {
    auto* lm = longMen();
    if (!lm || nowIndex < 0 || nowIndex >= static_cast<int>(rewardCfg.size())) return;
    const IReward& stage = rewardCfg[nowIndex];
    ClearCells();
    if (pressImage) pressImage->SetColor(Color::White());
    waitFinishAnim = false;
    // The saved count belongs to the stage in progress. An earlier stage gets 0 here, and
    // RefreshShoot marks it as complete by its index.
    usedCount = nowIndex == lm->progress ? lm->used : 0;
    SetText(tTotal, std::to_string(lm->cnob));
    gridX = std::max(stage.xCount, 1);
    gridY = std::max(stage.yCount, 1);
    total = static_cast<float>(gridX * gridY);
    glm::vec2 size{0, 0};
    if (linParent)
        if (auto* rt = linParent->GetComponent<RectTransform>()) size = rt->size();
    // The cell step, the template's size and the texture must be ready before RefreshShoot, which
    // copies and paints cells from them.
    vec = {size.x / static_cast<float>(gridX), size.y / static_cast<float>(gridY)};
    // Every cell is the size of its share of the grid.
    if (lin)
        if (auto* rt = lin->GetComponent<RectTransform>()) rt->sizeDelta = vec;
    SetShown(btnLeft, nowIndex > 0);
    SetShown(btnRight, nowIndex < lm->progress);
    SetShown(handNext, nowIndex < lm->progress && lm->progress < kLastStage);
    if (title) title->sprite = Sprite::Load(Chinese() ? stage.title : stage.titleEN);
    for (auto* pic : {&animDef, &animGrid})
        if (*pic) (*pic)->sprite = Sprite::Load(stage.back);
    if (lin) lin->SetLocalScale({stage.linScale, stage.linScale, 1});
    cellTexture_ = Texture::Load(stage.back);
    RefreshAnimGrid();
    RefreshShoot();
    if (title) {
        title->node()->SetLocalScale(3.f);
        tween::Scale(title->node(), 1.f, 0.2f).SetUnscaled();
    }
}

void ActivityLongMenView::RefreshAnimGrid() {
    float p = std::clamp(static_cast<float>(usedCount) / total, 0.f, 1.f);
    if (progress) progress->SetValueWithoutNotify(p);
    SetText(tProgress, fmt::format("{:.0f}%", p * 100));
    // finishing_ keeps a second FinishedAnim from starting while one runs, as redraws call this
    // method again.
    if (static_cast<float>(usedCount) >= total && !finishing_) StartRoutine(FinishedAnim());
}

void ActivityLongMenView::RefreshShoot() {
    auto* lm = longMen();
    if (!lm) return;
    // A stage counts as done when its grid is full or when progress has passed it; for a passed
    // stage usedCount is 0, so the index has to decide.
    bool done = static_cast<float>(usedCount) >= total || nowIndex < lm->progress;
    bool possible = !done && !lm->finished;
    shootEnabled = possible && lm->cnob > 0;
    SetShown(shootGray, !shootEnabled);
    SetText(tShoot, possible ? ScreenText("shootscales", "发射龙鳞") : ScreenText("completed", "完成"));
    // Here the bar is shown full and the stage text is typed out. The return also keeps the cell
    // rebuild below from running after FinishedAnim has hidden the grid.
    if (!possible) {
        if (progress) progress->SetValueWithoutNotify(1);
        SetText(tProgress, "100%");
        SetShown(handShoot, false);
        if (textAnim_) StopRoutine(textAnim_);
        textAnim_ = StartRoutine(ShowText());
        return;
    }
    if (textAnim_) StopRoutine(textAnim_);
    textAnim_ = 0;
    SetText(tTxt, "");
    SetShown(handShoot, lm->cnob > 20);
    // Restores the paid cells without a flight when none are on show. PressUp also comes through
    // here, and the CellsShown test keeps it from stacking copies over cells that have just been
    // shot.
    if (nowIndex == lm->progress && CellsShown() == 0 && lin && linParent) {
        for (int i = 0; i < lm->used; ++i) {
            Node* cell = Instantiate(lin.get(), linParent.get());
            cell->SetActive(true);
            PaintCell(cell, i);
            if (auto* rt = cell->GetComponent<RectTransform>()) rt->SetAnchoredPosition(CellAt(i));
        }
    }
}

int ActivityLongMenView::CellCost() const {
    int stage = unlockIndex >= 0 && unlockIndex < static_cast<int>(rewardCfg.size()) ? unlockIndex : nowIndex;
    if (stage < 0 || stage >= static_cast<int>(rewardCfg.size())) return 0;
    // Whole scales per cell, rounded down: linCast 1050 on a 20 by 10 grid gives 1050 / 200 = 5.
    // The grid is that of the stage on show, so the result fits as long as that is also the
    // unlocked stage.
    return rewardCfg[stage].linCast / (gridX * gridY);
}

void ActivityLongMenView::PressDown() {
    auto* lm = longMen();
    if (waitFinishAnim || !lm || lm->cnob <= 0 || !shootEnabled) return;
    pressCnob_ = lm->cnob;
    LogInfo("PressDown");
    if (pressImage) pressImage->SetAlpha(0.5f);
    if (doAnimRunning_) StopRoutine(doAnim_);
    doAnimRunning_ = true;
    doAnim_ = StartRoutine(StartDoAnim());
}

Routine ActivityLongMenView::StartDoAnim() {
    // The wait comes before the first scale, so a press released within one step spends nothing.
    co_await WaitRealtime(kStep);
    auto* lm = longMen();
    int cost = CellCost();
    if (!lm || lm->cnob <= 0) {
        Tips::Show(ScreenText("insufficientscales", "龙鳞不足"), kToastOffset);
        doAnimRunning_ = false;
        RefreshShoot();
        co_return;
    }
    for (;;) {
        if (lm->cnob <= 0) break;
        // Scales move one by one from cnob to cache, and a full cache pays for a cell. At a cost
        // of 5 the fifth scale raises used by one and empties the cache; a release after three
        // leaves them in cache for the next press.
        lm->cnob -= 1;
        lm->cache += 1;
        SetText(tTotal, std::to_string(lm->cnob));
        if (lm->cache >= cost) {
            lm->used += 1;
            lm->cache = 0;
            ShootAnim();
            // ShootAnim has already raised usedCount, so this stops on the cell that fills the
            // grid, before another scale is spent.
            if (static_cast<float>(usedCount) >= total) break;
        }
        co_await WaitRealtime(kStep);
    }
    doAnimRunning_ = false;
}

void ActivityLongMenView::ShootAnim() {
    if (lin && linParent) {
        Node* cell = Instantiate(lin.get(), linParent.get());
        cell->SetActive(true);
        // usedCount is still the index of the new cell here: with 7 cells filled, the eighth has
        // index 7. It is raised below, after the painting and the flight target have used it.
        PaintCell(cell, usedCount);
        if (auto* rt = cell->GetComponent<RectTransform>()) {
            glm::vec2 from{0, 0};
            if (animStart)
                if (auto* s = animStart->GetComponent<RectTransform>()) from = s->anchoredPosition();
            rt->SetAnchoredPosition(from);
            tween::AnchorPos(rt, CellAt(usedCount), static_cast<float>(kFlyTime)).SetUnscaled();
        }
    }
    usedCount += 1;
    RefreshAnimGrid();
    SoundManager::Play("Crack");
}

void ActivityLongMenView::PressUp() {
    if (waitFinishAnim) return;
    auto* lm = longMen();
    if (!lm) return;
    if (doAnimRunning_ || doAnim_) LogInfo("PressUp");
    if (pressImage) pressImage->SetColor(Color::White());
    if (doAnimRunning_) StopRoutine(doAnim_);
    doAnimRunning_ = false;
    doAnim_ = 0;
    // The spending loop does not save per scale, so an unfinished grid is stored here on release;
    // an unchanged stock skips the write.
    if (lm->cnob != pressCnob_) {
        GameData::Single().SaveData();
        pressCnob_ = lm->cnob;
    }
    RefreshShoot();
}

Routine ActivityLongMenView::FinishedAnim() {
    finishing_ = true;
    // Saves the full grid before the long animation; pressCnob_ is then updated so that a later
    // PressUp does not save the same stock again.
    GameData::Single().SaveData();
    if (auto* lm = longMen()) pressCnob_ = lm->cnob;
    waitFinishAnim = true;
    co_await EndOfFrame();
    std::vector<Ref<Node>> cells;
    if (linParent)
        for (size_t i = 0; i < linParent->childCount(); ++i)
            if (Node* c = linParent->GetChild(i); c != lin.get() && c->activeSelf()) cells.emplace_back(c);
    // Large grids hide several cells per frame to limit the wait: 1000 cells give a batch of 5 and
    // take 200 frames. Below 400 cells they go one per frame.
    size_t batch = cells.size() / 200;
    size_t next = 0;
    int frame = 0;
    while (next < cells.size()) {
        size_t n = batch > 1 ? batch : 1;
        for (size_t k = 0; k < n && next < cells.size(); ++k, ++next)
            if (cells[next]) cells[next]->SetActive(false);
        if (frame++ % 15 == 0) SoundManager::Play("Crack");
        co_await NextFrame();
    }
    // Both flags must fall before the refreshes, since RefreshReward offers no claim while
    // waitFinishAnim is set.
    waitFinishAnim = false;
    finishing_ = false;
    RefreshShoot();
    RefreshReward();
}

Routine ActivityLongMenView::ShowText() {
    if (nowIndex < 0 || nowIndex >= static_cast<int>(rewardCfg.size()) || !tTxt) co_return;
    // A copy, so changing stage between two characters does not alter the text being typed.
    const std::string text = Chinese() ? rewardCfg[nowIndex].showTxtCN : rewardCfg[nowIndex].showTxt;
    tTxt->SetText("");
    // One character (UTF-8 code point) at a time.
    for (size_t i = 0; i < text.size();) {
        size_t len = 1;
        // The lead byte gives the length of the UTF-8 sequence, so a cut falls between characters:
        // 龙 starts with 0xE9 and takes 3 bytes. The min below keeps a truncated last sequence
        // inside the string.
        auto c = static_cast<unsigned char>(text[i]);
        if (c >= 0xF0)
            len = 4;
        else if (c >= 0xE0)
            len = 3;
        else if (c >= 0xC0)
            len = 2;
        i = std::min(text.size(), i + len);
        tTxt->SetText(text.substr(0, i));
        co_await WaitRealtime(kTypeStep);
    }
}

void ActivityLongMenView::RefreshReward() {
    auto* lm = longMen();
    if (!lm) return;
    bool claimable = static_cast<float>(usedCount) >= total && nowIndex == unlockIndex && !waitFinishAnim;
    if (btnGet) btnGet->SetInteractable(claimable);
    SetShown(getGray, !claimable);
    SetShown(handGet, claimable);
    // The preview model is rebuilt when progress differs from the stage last previewed; money and
    // bait have no model path and leave the space empty.
    if (unlockIndex != lm->progress) {
        unlockIndex = lm->progress;
        if (modelParent) {
            for (size_t i = 0; i < modelParent->childCount(); ++i) Destroy(modelParent->GetChild(i));
            if (unlockIndex >= 0 && unlockIndex < static_cast<int>(rewardCfg.size())) {
                const IReward& r = rewardCfg[unlockIndex];
                std::string path = r.rewardType == RewardType::ship   ? "prefab/shipUI/shipUI_"
                                   : r.rewardType == RewardType::role ? "prefab/skinUI/skinUI_"
                                                                      : "";
                if (Node* tmpl = path.empty()
                                     ? nullptr
                                     : ResourceManager::Single().LoadObject(path + std::to_string(r.gen))) {
                    Node* m = Instantiate(tmpl, modelParent.get());
                    if (r.rewardType == RewardType::ship) {
                        m->SetLocalScale(0.7f);
                    } else {
                        m->SetLocalScale(1.2f);
                        m->SetLocalPosition({0, -80, 0});
                    }
                }
            }
        }
        // The preview changed stage: claimable is judged against the new one.
        claimable = static_cast<float>(usedCount) >= total && nowIndex == unlockIndex && !waitFinishAnim;
        if (btnGet) btnGet->SetInteractable(claimable);
        SetShown(getGray, !claimable);
        SetShown(handGet, claimable);
    }
    SetText(tGet, lm->finished ? ScreenText("conformed", "已领取")
                  : claimable  ? ScreenText("conform", "领取")
                               : ScreenText("unfinished", "未完成"));
}

void ActivityLongMenView::ClickGet() {
    auto* lm = longMen();
    if (!lm || waitFinishAnim) return;
    bool claimable = static_cast<float>(usedCount) >= total && nowIndex == unlockIndex && !lm->finished;
    if (!claimable) return;
    lm->used = 0;
    lm->cache = 0;
    usedCount = 0;
    int next = lm->progress + 1;
    if (next > kLastStage) {
        lm->finished = true;
        next = kLastStage;
    }
    SetShown(btnLeft, nowIndex > 0);
    SetShown(btnRight, nowIndex < next);
    SetShown(handNext, nowIndex < next);
    SetShown(handGet, false);
    lm->progress = next;
    auto& data = GameData::Single();
    // unlockIndex still names the stage just completed although progress has moved; RefreshReward
    // below updates it, so the grant has to come first.
    if (unlockIndex >= 0 && unlockIndex < static_cast<int>(rewardCfg.size())) {
        const IReward& r = rewardCfg[unlockIndex];
        auto addOnce = [](std::vector<int>& list, int id) {
            if (std::find(list.begin(), list.end(), id) == list.end()) list.push_back(id);
        };
        switch (r.rewardType) {
            case RewardType::money:
                data.AddMoney(r.gen);
                break;
            case RewardType::bait:
                data.SetBait(data.Bait() + r.gen);
                break;
            case RewardType::role:
                addOnce(data.Roles(), r.gen);
                break;
            case RewardType::ship:
                addOnce(data.Ships(), r.gen);
                break;
        }
    }
    data.SaveData();
    data.SaveUnion();
    RefreshReward();
    Tips::Show(ScreenText("claimedsuccessfully", "领取成功！"), kToastOffset);
}

void ActivityLongMenView::ClickLeft() {
    if (waitFinishAnim || nowIndex <= 0) return;
    --nowIndex;
    RefreshDraw();
    RefreshReward();
}

void ActivityLongMenView::ClickRight() {
    // The bound here is the stage list; the stage in progress is held as the limit by RefreshDraw,
    // which hides the right button there.
    if (waitFinishAnim || nowIndex + 1 >= static_cast<int>(rewardCfg.size())) return;
    ++nowIndex;
    RefreshDraw();
    RefreshReward();
}

}  // namespace tl
