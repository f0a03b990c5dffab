/*
 * Takes the player through the fish held in the game data and turns each worked one into meat.
 * Init builds the list, ClickFishItem selects an entry, and after a delay CreateFish brings in its
 * model, whose tiles then report through SetEveryScaleValue, IncrementTotalValue and TileBroken.
 * Two flags steer this: waiting refuses picks from one selection until the camera has reached the
 * new model, and actioned marks the fish as touched. CheckActioned settles the current fish before
 * another is picked or the screen closes, so it must run while nowFish, nowFishObj and the
 * counters still describe that fish.
 */
#include "scrape/ScrapeView.h"

#include <algorithm>
#include <cmath>

#include "config/ConfigInit.h"
#include "config/GameConfig.h"
#include "core/AreaManager.h"
#include "core/DockHud.h"
#include "data/GameData.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/Registry.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/tween/RenderTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"
#include "engine/ui/MethodRegistry.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UITweens.h"
#include "frame/ResourceManager.h"
#include "frame/SoundManager.h"
#include "frame/TextFormat.h"
#include "frame/Tips.h"
#include "localization/LocalInit.h"
#include "platform/AdsBridge.h"
#include "scrape/ActivityDuanWuScrape.h"
#include "scrape/ActivityLongLinScrape.h"
#include "scrape/FishItemUI.h"
#include "scrape/KnifeMove.h"
#include "scrape/ScrapeItem.h"
#include "scrape/ScrapeWord.h"

namespace tl {

TL_REGISTER_COMPONENT(ScrapeView);
TL_REGISTER_METHOD(ScrapeView, ClickNext);
TL_REGISTER_METHOD(ScrapeView, ClickClose);
TL_REGISTER_METHOD(ScrapeView, PressArea);
TL_REGISTER_METHOD(ScrapeView, OnSliderChange);

Ref<ScrapeView> ScrapeView::Instance;

namespace {

// Needs both area 1 and the config switch; without a config it reads as off. It is evaluated at
// each call and not stored.
bool LongLinActive() {
    return AreaManager::CurrentArea() == 1 && ConfigInit::Instance &&
           ConfigInit::Instance->GameConfig().activityLongLin;
}

}  // namespace

void ScrapeView::Reflect(Reflector& r) {
    ScrapeHost::Reflect(r);
    r("fishItem", fishItem);
    r("nextBtn", nextBtn);
    r("textNameOld", textNameOld);
    r("textName", textName);
    r("textScale", textScale);
    r("nextBtnText", nextBtnText);
    r("scrollRect", scrollRect);
    r("TipObj", TipObj);
    r("clean", clean);
    r("meatCounter", meatCounter);
    r("flyingMeat", flyingMeat);
    r("dullMark", dullMark);
    r("dullText", dullText);
    r("activityDuanWuScrape", activityDuanWuScrape);
    r("activityLongLinScrape", activityLongLinScrape);
}

void ScrapeView::Awake() {
    ScrapeHost::Awake();
    // The resting place is noted before any flight has moved the piece, so PlayClean can put it
    // back there.
    if (flyingMeat)
        if (auto* rt = flyingMeat->GetComponent<RectTransform>()) meatHome_ = rt->anchoredPosition();
    Instance = this;
    Register(Kind::Scale, this);
    // This entry is only the template that Init copies; it stays hidden and the copies are
    // switched on.
    if (fishItem) fishItem->node()->SetActive(false);
}

void ScrapeView::OnDestroy() {
    if (Instance == this) Instance.Reset();
    ScrapeHost::OnDestroy();
}

// Under the default rounding mode 2.5 gives 2 and 3.5 gives 4.
int ScrapeView::Rounded(double value) {
    // Half to even, in single precision as the counter has always shown it.
    return static_cast<int>(std::nearbyint(static_cast<float>(value)));
}

// A touched fish yields at least kMinQuality, even when its scales all broke and the value is 0.
int ScrapeView::Quality(double value) { return std::max(Rounded(value), kMinQuality); }

std::string ScrapeView::ModelPath(int area, int fishId) {
    return "prefab/scrape/" + std::to_string(area) + "/scrape_" + std::to_string(fishId);
}

// ---------------------------------------------------------------- opening and closing

void ScrapeView::Show() {
    // Taken before any model comes in, because CreateFish multiplies the model's camera size by
    // it.
    screenBv = ScreenFactor(Screen::width(), Screen::height());
    ShowWithoutAnim();
    if (nextBtn) nextBtn->SetActive(false);
    // The scene has to exist before Init, which hangs the knife under the scene's knifeParent.
    OpenScene(kHolderName, true);
    if (TipObj) TipObj->SetActive(GameData::Single().MaxDepth() < 100 || AreaManager::CurrentArea() == 1);
    waiting = false;
    Init();
    if (perfect) perfect->node()->SetActive(false);
    if (activityLongLinScrape) {
        activityLongLinScrape->node()->SetActive(LongLinActive());
        activityLongLinScrape->RefreshUI();
    }
    SoundManager::Play("Bell");
}

void ScrapeView::Hide() {
    waiting = false;
    // A pick may still be waiting for its model; without this CreateFish would fire after the
    // scene is gone.
    delayedCall.Kill();
    nowFish.Reset();
    nowFishObj.Reset();
    knifeMove.Reset();
    showKnife = false;
    DestroyScene();
    HideWithoutAnim();
    if (activityLongLinScrape) activityLongLinScrape->Close();
}

void ScrapeView::ClickClose() {
    SoundManager::Play("UIClick");
    // Closing is refused while a model is changing, though the click still sounds.
    if (waiting) return;
    waiting = true;
    // Must come before Hide, which drops nowFish and nowFishObj; a worked fish would otherwise
    // leave without becoming meat.
    CheckActioned();
    Hide();
    if (DockHud::Instance) DockHud::Instance->Show();
    AdsBridge::Instance().ShowInterstitial(AdKeys::key1);
}

// ---------------------------------------------------------------- the list and selection

void ScrapeView::Init() {
    currentScaleValue = 0;
    actioned = false;
    for (auto& item : fishItems)
        if (item) item->Destroy();
    fishItems.clear();
    nowFish.Reset();
    auto* config = ConfigInit::Instance.get();
    Ref<ScrapeView> self(this);
    for (auto& fish : GameData::Single().FishDatas()) {
        auto row = config && fish ? config->GetFishConfigData(fish->id) : nullptr;
        // A fish without a config row gets no entry in the list and stays in the game data.
        if (!row || !fishItem) continue;
        Node* copy = Instantiate(fishItem->node(), fishItem->node()->parent());
        copy->name = "Fish" + std::to_string(fishItems.size());
        copy->SetActive(true);
        auto* entry = copy->GetComponent<FishItemUI>();
        entry->fishConfig = row;
        entry->fishData = fish;
        entry->SetImage(row->FishIcon());
        // The entry may be destroyed while its callback lives on. The reference then reads null
        // and ClickFishItem returns at once.
        Ref<FishItemUI> ref(entry);
        entry->ClickBack([self, ref] {
            if (!self) return;
            // Once a fish is touched, the list only shows a hint, and moving on goes through the
            // next button. An untouched fish can be swapped freely.
            if (self->actioned)
                Tips::Show(LocalInit::Text("pleaseclicknextone"), 0);
            else
                self->ClickFishItem(ref.get(), false);
        });
        fishItems.emplace_back(entry);
    }
    // Hide drops the knife, so a new visit picks up the level selected by then. The config row is
    // copied into the knife, which reads its speed and damage from there.
    if (!knifeMove && config && scrapeWord && scrapeWord->knifeParent) {
        if (auto row = config->GetKnifeConfigData(GameData::Single().SelectKnifeLevel())) {
            if (Node* tmpl =
                    ResourceManager::Single().LoadObject("prefab/knife/knife_" + std::to_string(row->id))) {
                Node* knife = Instantiate(tmpl, scrapeWord->knifeParent.get());
                knifeMove = knife->GetComponent<KnifeMove>();
                if (knifeMove) knifeMove->config = *row;
            }
        }
    }
    StartRoutine(FirstSelection());
}

Routine ScrapeView::FirstSelection() {
    co_await Wait(kShortDelay);
    if (scrollRect) scrollRect->SetHorizontalNormalizedPosition(0);
    nowFish.Reset();
    // ClickFishItem refuses any pick while waiting is set, so it is cleared just before the first
    // one.
    waiting = false;
    if (!fishItems.empty() && fishItems.front()) ClickFishItem(fishItems.front().get(), true);
}

void ScrapeView::ClickFishItem(FishItemUI* item, bool first) {
    // With nowFish cleared, the first pick can't be turned away as a repeat of the current one.
    if (first) nowFish.Reset();
    if (waiting || !item || item == nowFish.get()) {
        LogInfo(std::string("waiting:") + (waiting ? "True" : "False") +
                "  nowFish is null:" + (nowFish ? "False" : "True"));
        return;
    }
    // Held as a checked reference because CheckActioned below destroys a list entry; it is tested
    // again before use.
    Ref<FishItemUI> chosen(item);
    if (!first) {
        // Lifts the knife, so a press held over from the old fish doesn't cut the next one.
        showKnife = false;
        CheckActioned();
        auto& data = GameData::Single();
        // Tested after CheckActioned, so the meat just gained counts towards the limit. When the
        // bag is full no new fish is brought in and the dialog leads to ClickClose.
        if (data.FishMeatCount() >= data.MaxBagCapacity()) {
            if (nowFishObj) nowFishObj->MoveOut(actioned);
            nowFishObj.Reset();
            // CheckActioned leaves this flag set. Were it still set here, ClickClose from the
            // dialog would convert a second time.
            actioned = false;
            if (nextBtn) nextBtn->SetActive(false);
            Ref<ScrapeView> self(this);
            if (Tips::single)
                Tips::single->ShowDialog(
                    LocalInit::Text("meathasreached"),
                    [self] {
                        if (self) self->ClickClose();
                    },
                    nullptr, LocalInit::Text("reminder"), LocalInit::Text("sure"), "CANCEL", false);
            return;
        }
    }
    if (!chosen) return;
    // An untouched fish stays in the list, so its selection mark has to come off.
    if (nowFish) nowFish->SetSelect(false);
    chosen->SetSelect(true);
    nowFish = chosen;
    RefreshDullMark();
    maxScaleCount = chosen->fishConfig->scaleCount;
    std::string name = chosen->fishConfig->FishName();
    if (textName) textName->SetText(name);
    if (textNameOld) textNameOld->SetText(name);
    // Read before the flag is cleared on the next line: a worked fish gets kWorkedDelay before the
    // next model, an untouched one kShortDelay.
    float delay = actioned ? kWorkedDelay : kShortDelay;
    actioned = false;
    RefreshUI();
    // Locked from here until ZoomIn finishes. Each early return in CreateFish unlocks it too, or
    // the station would stay stuck.
    waiting = true;
    if (activityLongLinScrape) activityLongLinScrape->Clear();
    // Only the latest pick may create a model.
    delayedCall.Kill();
    Ref<ScrapeView> self(this);
    delayedCall = tween::DelayedCall(
        delay,
        [self] {
            if (self) self->CreateFish();
        },
        true, this);
}

void ScrapeView::CreateFish() {
    if (!nowFish || !scrapeWord) {
        waiting = false;
        return;
    }
    int id = nowFish->fishConfig->id;
    Node* tmpl = ResourceManager::Single().LoadObject(ModelPath(AreaManager::CurrentArea(), id));
    if (!tmpl || !scrapeWord->modelParent) {
        waiting = false;
        return;
    }
    // Reset before the model is made, since its grid reports a new tile count.
    tileCount = scrapedCount = brokenCount = perfectCount = 0;
    Node* model = Instantiate(tmpl, scrapeWord->modelParent.get());
    nowFishObj = model->GetComponent<ScrapeItem>();
    if (!nowFishObj) {
        LogError("刮鳞模型缺少ScrapeItem：" + ModelPath(AreaManager::CurrentArea(), id));
        waiting = false;
        return;
    }
    nowFishObj->MoveIn();
    RefreshDullMark();
    // ZoomIn takes this as its target, so it comes first.
    cameraSize = nowFishObj->cameraSize * screenBv;
    // The station takes strokes again once the camera has reached the new model.
    ZoomIn(kZoomTime, [this] { waiting = false; });
    if (LongLinActive() && activityLongLinScrape)
        activityLongLinScrape->Init(nowFishObj.get(), nowFish->fishConfig);
}

void ScrapeView::ClickNext() {
    SoundManager::Play("UIClick");
    // With one fish or none left there is nothing to move on to, and the button finishes the
    // visit.
    if (fishItems.size() < 2) {
        ClickClose();
        return;
    }
    // The neighbour is found before ClickFishItem runs, because converting the current fish
    // removes it from the list. With three entries, the first leads to the second and the third
    // wraps round to the first.
    auto it = std::find(fishItems.begin(), fishItems.end(), nowFish);
    FishItemUI* next = nullptr;
    if (it == fishItems.end() || it + 1 == fishItems.end()) {
        next = fishItems.front().get();
        if (scrollRect) scrollRect->SetHorizontalNormalizedPosition(0);
    } else {
        next = (it + 1)->get();
    }
    ClickFishItem(next, false);
}

// ---------------------------------------------------------------- counting and the counter

void ScrapeView::SetEveryScaleValue(int count) {
    tileCount = count;
    // Spreads the fish's scale count evenly over the tiles: 30 scales on 120 tiles make each worth
    // 0.25. ClickFishItem sets maxScaleCount before the model exists.
    everyScaleValue = static_cast<float>(maxScaleCount) / static_cast<float>(count);
}

void ScrapeView::IncrementTotalValue() {
    actioned = true;
    ++scrapedCount;
    currentScaleValue += everyScaleValue;
    RefreshUI();
}

// On false the caller's durability is left untouched.
bool ScrapeView::TileDurability(int& durability) const {
    if (!nowFish || !nowFish->fishConfig) return false;
    durability = nowFish->fishConfig->scaleDurability;
    return true;
}

void ScrapeView::TileBroken() {
    // A broken tile adds nothing to the value but still marks the fish as worked. At 0.25 a tile
    // and 30 scales, one broken tile leaves 29.75, which still rounds to 30, while three leave
    // 29.25 and the count stops at 29.
    ++brokenCount;
    BrokenTip();
    actioned = true;
    RefreshUI();
}

void ScrapeView::RefreshUI() {
    // Works on the rounded number, so of 30 scales a value of 29.4 shows 29 and 29.6 already shows
    // 30. The cap keeps the counter from passing the fish's own count.
    int shown = std::min(Rounded(currentScaleValue), maxScaleCount);
    if (textScale) textScale->SetText(std::to_string(shown) + "/" + std::to_string(maxScaleCount));
    if (nextBtn) nextBtn->SetActive(actioned);
    if (actioned && nextBtnText)
        nextBtnText->SetText(LocalInit::Text(fishItems.size() > 1 ? "nextone" : "completed"));
    // Everything below belongs to a full count only.
    if (shown != maxScaleCount) return;
    PlayPerfect();
    if (nowFish && nowFish->fishConfig &&
        nowFish->fishConfig->type == static_cast<int>(GameConfig::FishType::ActivityFish) &&
        activityDuanWuScrape)
        activityDuanWuScrape->AddItemId();
    if (LongLinActive() && activityLongLinScrape) activityLongLinScrape->GetLin();
}

void ScrapeView::BrokenTip() {
    if (nowFish && nowFish->fishConfig &&
        nowFish->fishConfig->type == static_cast<int>(GameConfig::FishType::ActivityFish) &&
        activityDuanWuScrape)
        activityDuanWuScrape->BrokenTip();
}

// ---------------------------------------------------------------- converting

bool ScrapeView::CheckActioned() {
    // An untouched fish isn't converted: its model slides away, while its entry and its data stay
    // for a later pick.
    if (!actioned) {
        currentScaleValue = 0;
        everyScaleValue = 0;
        if (nowFishObj) nowFishObj->MoveOut(false);
        nowFishObj.Reset();
        return false;
    }
    auto& data = GameData::Single();
    // Read before the counters are zeroed further down.
    int quality = Quality(currentScaleValue);
    if (nowFish && nowFish->fishConfig) {
        auto row = nowFish->fishConfig;
        data.AddMeat(row->id, quality);
        data.RemoveFish(nowFish->fishData.get());
        auto& prefect = data.Prefect();
        // Noted once per fish id, and only for the plain Fish type at full quality.
        if (quality >= maxScaleCount && row->type == static_cast<int>(GameConfig::FishType::Fish) &&
            std::find(prefect.begin(), prefect.end(), row->id) == prefect.end())
            prefect.push_back(row->id);
        // Taken out of the list before it is destroyed, so ClickNext and the button text in
        // RefreshUI work on the remaining fish.
        fishItems.erase(std::remove(fishItems.begin(), fishItems.end(), nowFish), fishItems.end());
        nowFish->Destroy();
    }
    if (nowFishObj) nowFishObj->MoveOut(true);
    nowFishObj.Reset();
    currentScaleValue = 0;
    everyScaleValue = 0;
    // Dragon scales still flying to the counter belong to this fish: saved with its meat.
    if (activityLongLinScrape) activityLongLinScrape->CountFlying();
    // Saved after the meat is added, the fish removed and the flying scales counted, so one save
    // holds all three.
    data.SaveData();
    PlayClean();
    // The actioned flag is still set on return, because ClickFishItem chooses its delay by it.
    return true;
}

// Division rounded up: durability 5 with damage 2 gives (5 + 1) / 2 = 3 strokes, and durability 4
// gives 2. A damage of zero or less returns 1 and never reaches the division, and a durability of
// 0 also counts as one stroke.
int ScrapeView::StrokesPerScale(int durability, int damage) {
    if (damage <= 0) return 1;
    return std::max(1, (durability + damage - 1) / damage);
}

void ScrapeView::RefreshDullMark() {
    // Without a fish or a knife this stays at one stroke, which hides the mark.
    int strokes = 1;
    if (nowFish && nowFish->fishConfig && knifeMove)
        strokes = StrokesPerScale(nowFish->fishConfig->scaleDurability, knifeMove->config.damage);
    if (dullMark) dullMark->SetActive(strokes > 1);
    if (dullText && strokes > 1)
        dullText->SetText(FillText(LocalInit::Text("sharperknife"), {std::to_string(strokes)}));
}

// "Clean!" pops over the board and the piece of meat flies into the meat counter.
void ScrapeView::PlayClean() {
    SoundManager::Play("Meat");
    if (clean) {
        Node* banner = clean->node();
        // The last fish's banner may still be playing; its tweens on the node and on the group are
        // both stopped before the restart.
        Tween::KillAll(banner);
        Tween::KillAll(clean.get());
        clean->alpha = 1;
        banner->SetLocalScale(glm::vec3(0));
        banner->SetActive(true);
        Ref<Node> keep(banner);
        Sequence s = Sequence::Create();
        // Grows for 0.25 s, settles for 0.15 s, holds for 0.3 s and fades for 0.35 s, about one
        // second in all.
        s.Append(tween::Scale(banner, 1.2f, 0.25f).SetEase(Ease::OutBack))
            .Append(tween::Scale(banner, 1.f, 0.15f))
            .Append(tween::Fade(clean.get(), 0, 0.35f).SetDelay(0.3f))
            .SetUnscaled()
            .OnComplete([keep] {
                if (keep) keep->SetActive(false);
            });
    }
    if (flyingMeat && meatCounter) {
        Node* meat = flyingMeat.get();
        Tween::KillAll(meat);
        meat->SetActive(true);
        // The previous flight left the piece at the counter at half size, so place and scale are
        // both restored.
        if (auto* rt = meat->GetComponent<RectTransform>()) rt->SetAnchoredPosition(meatHome_);
        meat->SetLocalScale(glm::vec3(1));
        Ref<Node> keep(meat), counter(meatCounter);
        Sequence s = Sequence::Create();
        // Leaves after 0.2 s and shrinks to half during the 0.5 s flight. The counter's position
        // is read now, when the sequence is built, and not followed later.
        s.AppendInterval(0.2f)
            .Append(tween::Move(meat, meatCounter->position(), 0.5f).SetEase(Ease::InQuad))
            .Join(tween::Scale(meat, 0.5f, 0.5f))
            .SetUnscaled()
            .OnComplete([keep, counter] {
                if (keep) keep->SetActive(false);
                if (counter) {
                    // The counter jumps to 1.15 as the meat lands and eases back to its normal
                    // size.
                    counter->SetLocalScale(glm::vec3(1.15f));
                    tween::Scale(counter.get(), 1.f, 0.2f).SetUnscaled();
                }
            });
    }
}

// ---------------------------------------------------------------- every frame

bool ScrapeView::OnBack() {
    ClickClose();
    return true;
}

void ScrapeView::Update() {
    deltaTime = Time::deltaTime();
    MoveKnife();
}

// Needs a model on show, so between two fish the slider leaves the camera alone. The value scales
// cameraSize, with 1 as the size ZoomIn ends on.
void ScrapeView::OnSliderChange(float value) {
    if (scrapeWord && scrapeWord->scrapeCamera && nowFishObj)
        scrapeWord->scrapeCamera->orthographicSize = cameraSize * value;
}

}  // namespace tl
