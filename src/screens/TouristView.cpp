#include "screens/TouristView.h"

#include <algorithm>
#include <optional>

#include "core/GameStatus.h"
#include "customers/CoinRewardView.h"
#include "customers/CustomerManager.h"
#include "data/DataCenter.h"
#include "data/GameData.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/Registry.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/MethodRegistry.h"
#include "engine/ui/RectTransform.h"
#include "fishing/FishingLogic.h"
#include "fishing/Hook.h"
#include "fishing/PlayerMove.h"
#include "fishing/ResultView.h"
#include "frame/SoundManager.h"
#include "localization/LocalInit.h"
#include "scrape/ScrapeView.h"
#include "screens/MainView.h"
#include "screens/ShopContent.h"
#include "screens/ShopView.h"

namespace tl {

TL_REGISTER_COMPONENT(TouristView);
TL_REGISTER_METHOD(TouristView, ClickStep1);
TL_REGISTER_METHOD(TouristView, ClickStep2);
TL_REGISTER_METHOD(TouristView, ClickStep3);
TL_REGISTER_METHOD(TouristView, ClickStep4);
TL_REGISTER_METHOD(TouristView, ClickStep5);
TL_REGISTER_METHOD(TouristView, ClickStep6);
TL_REGISTER_METHOD(TouristView, ClickStep7);
TL_REGISTER_METHOD(TouristView, ClickStep8);
TL_REGISTER_METHOD(TouristView, ClickStep9);
TL_REGISTER_METHOD(TouristView, ClickStep10);
TL_REGISTER_METHOD(TouristView, ClickStep11);
TL_REGISTER_METHOD(TouristView, ClickDimmed);

Ref<TouristView> TouristView::Instance;

namespace {

constexpr float kStepDelay = 0.5f;
constexpr float kScrapeWalk = 0.4f, kFeedWalk = 0.6f;
constexpr float kLinePoll = 0.2f, kScrapePoll = 0.5f;
// The hint box keeps this far from the control it explains and from the overlay's edges.
constexpr float kDescGap = 40, kEdge = 24;
// The dimmed frame leaves this much of the screen lit around the control.
constexpr float kLitMargin = 14;
// A low hint box stands this far above the bottom edge, under the scraping station's own tip.
constexpr float kLowDesc = 8;
// A low box is wide and short: it sits under the station's own tip, over the fish list.
constexpr glm::vec2 kLowBox{1100, 170};
constexpr float kTapRoom = 72;  // the "Tap anywhere" strip and its gap, beside the hint box
constexpr float kLowControl = 140;
// What the hint box keeps clear of stays this far from it; a world label counts as this big around its
// centre.
constexpr float kClearGap = 16;
constexpr glm::vec2 kLabelHalf{80, 34};
// The hand's picture reaches this far below its fingertip (its pivot): a control lower than that is
// pointed at from above, so the hand is not cut off by the screen's edge.
constexpr float kHandReach = 0.92f;
constexpr float kSwipe = 260;  // half the knife stroke the hand shows on the scraping step
constexpr int kSwipeStep = 4;

void SetShown(const Ref<Node>& n, bool shown) {
    if (n) n->SetActive(shown);
}

FishingLogic* Run() { return FishingLogic::Instance.get(); }

// The rectangle of `rt` in the space of `space` (x, y, w, h; origin at the space's pivot).
bool RectIn(const RectTransform* rt, const RectTransform* space, glm::vec4& out) {
    glm::vec3 c[4];
    rt->GetWorldCorners(c);
    glm::vec2 lo(0), hi(0);
    for (int i = 0; i < 4; ++i) {
        glm::vec2 p;
        if (!RectTransform::ScreenPointToLocalPointInRectangle(space, glm::vec2(c[i]), nullptr, p))
            return false;
        lo = i == 0 ? p : glm::min(lo, p);
        hi = i == 0 ? p : glm::max(hi, p);
    }
    out = {lo, hi - lo};
    return true;
}

void Place(RectTransform* rt, glm::vec2 centre, glm::vec2 size) {
    rt->SetAnchors(glm::vec2(0.5f), glm::vec2(0.5f));
    rt->SetPivot(glm::vec2(0.5f));
    rt->SetAnchoredPosition(centre);
    rt->SetSizeDelta(glm::max(size, glm::vec2(0)));
}

}  // namespace

void TouristView::Reflect(Reflector& r) {
    ViewBase::Reflect(r);
    r("desc", desc);
    r("hand", hand);
    r("handAnim", handAnim);
    r("descText", descText);
    r("descPicture", descPicture);
    r("steps", steps);
    r("dims", dims);
    r("shopContent", shopContent);
    r("targets", targets);
    r("texts", texts);
    r("pictures", pictures);
    r("tapAnywhere", tapAnywhere);
    r("dim", dim);
    r("descLow", descLow);
    r("keepClear", keepClear);
}

void TouristView::Awake() {
    ViewBase::Awake();
    Instance = this;
    ResultView::checkScaleFish = [] {
        if (Instance) Instance->CheckScaleFish();
    };
    CoinRewardView::checkUpgrade = [] {
        if (Instance) Instance->CheckUpgrade();
    };
}

void TouristView::OnDestroy() {
    // A guide removed during a pause must not leave the next scene frozen.
    Pause(false);
    if (Instance == this) {
        Instance.Reset();
        ResultView::checkScaleFish = nullptr;
        CoinRewardView::checkUpgrade = nullptr;
    }
    ViewBase::OnDestroy();
}

void TouristView::Start() {
    HideWithoutAnim();
    HideSteps();
    if (!shopContent && ShopView::Instance) shopContent = ShopView::Instance->shopContent;
    CheckGoFishing() || CheckScaleFish() || CheckFeedCustomer() || CheckUpgrade();
}

void TouristView::Hide() {
    HideSteps();
    ++later_;
    HideWithoutAnim();
}

// ---------------------------------------------------------------- checks

bool TouristView::CheckGoFishing() {
    auto& data = GameData::Single();
    if (data.FishCount() != 0 || data.MaxDepth() > kMaxDepth) return false;
    Show();
    ShowLater(0, kStepDelay);
    return true;
}

bool TouristView::CheckScaleFish() {
    auto& data = GameData::Single();
    if (data.FishCount() <= 0 || data.FishMeatCount() != 0 || data.Money() != 0 || data.KnifeLevel() > 1)
        return false;
    Show();
    ShowLater(3, kStepDelay);
    MoveWalker(PlayerMove::Scrape, kScrapeWalk);
    return true;
}

bool TouristView::CheckFeedCustomer() {
    auto& data = GameData::Single();
    if (data.FishMeatCount() <= 0 || data.Money() != 0 || data.KnifeLevel() > 1) return false;
    Show();
    ShowLater(6, kStepDelay);
    MoveWalker(PlayerMove::Feed, kFeedWalk);
    return true;
}

bool TouristView::CheckUpgrade() {
    auto& data = GameData::Single();
    if (data.Money() <= kUpgradeMoney || data.KnifeLevel() > 1) return false;
    Show();
    ShowStep(8);
    return true;
}

void TouristView::SetTouristIndex(int index) {
    if (index != nowIndex) return;
    nowIndex = index + 1;
    DataCenter::Instance().SetInt(touristKey, index + 1);
}

// ---------------------------------------------------------------- steps

void TouristView::ClickStep1() {
    HideSteps();
    if (!Run()) return Abandon("没有钓鱼逻辑");
    Run()->StartFishing();
    StartRoutine(FirstCastWatcher());
}

void TouristView::ClickStep2() {
    HideSteps();
    Pause(false);
    StartRoutine(SteeringWatcher());
}

void TouristView::ClickStep3() {
    HideSteps();
    // A run that turned back during the pause keeps its collider off, as every reel-in does.
    if (auto* run = Run(); run && run->hook && GameStatus::Fishing() && !GameStatus::Instance->isTakeBack)
        run->hook->ShowCollider(true);
    if (auto* m = MainView::Instance.get()) SetShown(m->moveTip, true);
    Pause(false);
    Hide();
}

void TouristView::ClickStep4() {
    HideSteps();
    if (!ViewBase::ShowScreen("ScrapeView")) return Abandon("没有刮鳞界面");
    if (auto* m = MainView::Instance.get()) m->Hide();
    ShowLater(4, 1);
}

void TouristView::ClickStep5() {
    HideSteps();
    StartRoutine(ScrapingWatcher());
}

void TouristView::ClickStep6() {
    HideSteps();
    Hide();
    if (ScrapeView::Instance) ScrapeView::Instance->ClickClose();
    CheckFeedCustomer();
}

void TouristView::ClickStep7() {
    HideSteps();
    if (CustomerManager::Instance) CustomerManager::Instance->ClickFeed();
    unsigned token = ++later_;
    Ref<TouristView> self(this);
    tween::DelayedCall(
        2,
        [self, token] {
            if (!self || self->later_ != token || !self->contentShowing()) return;
            // "Keep feeding" is late for a customer already fed full: its coins come first.
            if (GameData::Single().CustHunger() <= 0 || ViewBase::ContentShowing("CoinRewardView"))
                self->Hide();
            else
                self->ShowStep(7);
        },
        true, this);
}

void TouristView::ClickStep8() { Hide(); }

void TouristView::ClickStep9() {
    HideSteps();
    if (auto* m = MainView::Instance.get()) m->ClickShop();
    // The first upgrade is the knife's, whichever line the shop last showed.
    if (auto* shop = ShopView::Instance.get())
        shop->ClickTab(static_cast<int>(GameConfig::ShopItemType::Knife));
    ShowLater(9, 1);
}

void TouristView::ClickStep10() {
    HideSteps();
    if (!shopContent && ShopView::Instance) shopContent = ShopView::Instance->shopContent;
    if (shopContent) shopContent->ClickUpgdate();
    ShowLater(10, 1);
}

void TouristView::ClickStep11() { Hide(); }

// A tap beside the control: the hand beckons again, so the tap is not met with nothing.
void TouristView::ClickDimmed() {
    if (current_ < 0 || !handAnim) return;
    Node* n = handAnim->node();
    Tween::KillAll(n);
    n->SetLocalScale(glm::vec3(1.35f));
    int step = current_;
    Ref<TouristView> self(this);
    tween::Scale(n, 1.f, 0.25f).SetEase(Ease::OutBack).SetUnscaled().OnComplete([self, step] {
        if (self && self->current_ == step) self->Animate(step);
    });
}

void TouristView::ShowStep(int index) {
    if (index < 0 || index >= static_cast<int>(steps.size()) || !steps[index]) return;
    HideSteps();
    ++later_;           // a step still waiting to show is overtaken by this one
    ShowWithoutAnim();  // again, so the step is the top screen for the keys
    current_ = index;
    SetShown(steps[index], true);
    if (descText && index < static_cast<int>(texts.size())) descText->SetText(LocalInit::Text(texts[index]));
    if (descPicture && index < static_cast<int>(pictures.size())) descPicture->SetSprite(pictures[index]);
    if (desc) desc->node()->SetActive(true);
    if (hand) hand->node()->SetActive(true);
    Animate(index);
    if (!Layout()) Abandon("引导的目标不在");
}

void TouristView::HideSteps() {
    for (auto& s : steps) SetShown(s, false);
    for (auto& d : dims)
        if (d) d->node()->SetActive(false);
    if (desc) desc->node()->SetActive(false);
    if (hand) hand->node()->SetActive(false);
    if (handAnim) Tween::KillAll(handAnim->node());
    current_ = -1;
}

void TouristView::ShowLater(int index, float seconds) {
    unsigned token = ++later_;
    Ref<TouristView> self(this);
    tween::DelayedCall(
        seconds,
        [self, token, index] {
            if (self && self->later_ == token && self->contentShowing()) self->ShowStep(index);
        },
        true, this);
}

void TouristView::Pause(bool pause) {
    if (pause == paused_) return;
    paused_ = pause;
    Time::SetTimeScale(pause ? 0.f : 1.f);
}

void TouristView::MoveWalker(int spot, float seconds) {
    auto* walker = PlayerMove::Instance.get();
    if (!walker || !walker->trans) return;
    Ref<Node> to = spot == PlayerMove::Scrape ? walker->colliderScrape : walker->colliderFeed;
    if (!to) return;
    Node* body = walker->trans.get();
    float x = to->localPosition().x;
    Tween::KillAll(body);
    walker->PlayerAnim(x > body->localPosition().x ? 1 : -1);
    Ref<PlayerMove> who(walker);
    tween::LocalMoveX(body, x, seconds).OnComplete([who] {
        if (who) who->PlayerAnim(0);
    });
}

// The part in hand cannot go on (its control went away, the run ended early): the guide steps aside
// and the next check point picks up again.
void TouristView::Abandon(const char* why) {
    LogInfo(std::string("新手引导中止：") + why);
    // A first cast put aside mid-way catches again, as any descent does.
    if (auto* run = Run();
        run && run->hook && GameStatus::Fishing() && !GameStatus::Instance->isTakeBack && !run->isSinkerDeep)
        run->hook->ShowCollider(true);
    if (auto* m = MainView::Instance.get()) {
        SetShown(m->leftAction, true);
        SetShown(m->rightAction, true);
        SetShown(m->moveTip, true);
    }
    Pause(false);
    Hide();
}

// ---------------------------------------------------------------- watchers

Routine TouristView::FirstCastWatcher() {
    co_await NextFrame();
    auto* m = MainView::Instance.get();
    if (!GameStatus::Fishing() || !Run()) {
        Abandon("没有开始钓鱼");
        co_return;
    }
    if (m) {
        SetShown(m->leftAction, false);
        SetShown(m->rightAction, false);
        SetShown(m->moveTip, false);
    }
    while (!Run()->hook) {
        if (!GameStatus::Fishing()) {
            Abandon("鱼钩没有出现");
            co_return;
        }
        co_await NextFrame();
    }
    // Nothing is caught while the line and the steering are explained.
    Run()->hook->ShowCollider(false);
    while (Run() && Run()->lineLength < kFirstLine) {
        if (!GameStatus::Fishing() || GameStatus::Instance->isTakeBack) {
            Abandon("钓鱼提前结束");
            co_return;
        }
        co_await WaitRealtime(kLinePoll);
    }
    Pause(true);
    ShowStep(1);
}

Routine TouristView::SteeringWatcher() {
    co_await NextFrame();
    while (Run() && Run()->lineLength < kSteerLine) {
        if (!GameStatus::Fishing() || GameStatus::Instance->isTakeBack) {
            Abandon("钓鱼提前结束");
            co_return;
        }
        co_await WaitRealtime(kLinePoll);
    }
    if (auto* m = MainView::Instance.get()) {
        SetShown(m->leftAction, true);
        SetShown(m->rightAction, true);
    }
    Pause(true);
    ShowStep(2);
}

Routine TouristView::ScrapingWatcher() {
    co_await NextFrame();
    for (;;) {
        auto* scrape = ScrapeView::Instance.get();
        if (!scrape || !scrape->contentShowing()) {
            // Closed by its own button: the feeding part may apply at once.
            Hide();
            CheckFeedCustomer();
            co_return;
        }
        if (GameData::Single().FishMeatCount() > 0 || scrape->actioned) break;
        co_await WaitRealtime(kScrapePoll);
    }
    Show();
    ShowStep(5);
}

// ---------------------------------------------------------------- layout

Node* TouristView::Target(int index) const {
    if (index == 9 && shopContent && shopContent->upgradeButton) return shopContent->upgradeButton.get();
    if (index < 0 || index >= static_cast<int>(targets.size()) || targets[index].empty()) return nullptr;
    return Node::FindInScenes(targets[index]);
}

glm::vec2 TouristView::DescPlace(glm::vec4 target, glm::vec2 area, glm::vec2 box) {
    float cy = target.y + target.w / 2;
    float y = cy < 0 ? target.y + target.w + kDescGap + box.y / 2 : target.y - kDescGap - box.y / 2;
    float x = target.x + target.z / 2;
    float hx = std::max(0.f, area.x / 2 - kEdge - box.x / 2),
          hy = std::max(0.f, area.y / 2 - kEdge - box.y / 2);
    return {std::clamp(x, -hx, hx), std::clamp(y, -hy, hy)};
}

glm::vec2 TouristView::KeepClear(glm::vec2 at, glm::vec2 box, glm::vec2 area,
                                 const std::vector<glm::vec4>& clear) {
    auto overlaps = [&](glm::vec2 c) {
        for (auto& k : clear)
            if (c.x + box.x / 2 > k.x && c.x - box.x / 2 < k.x + k.z && c.y + box.y / 2 > k.y &&
                c.y - box.y / 2 < k.y + k.w)
                return true;
        return false;
    };
    if (!overlaps(at)) return at;
    float hx = std::max(0.f, area.x / 2 - kEdge - box.x / 2),
          hy = std::max(0.f, area.y / 2 - kEdge - box.y / 2);
    std::vector<glm::vec2> tries;
    for (auto& k : clear) {
        tries.push_back({k.x - kClearGap - box.x / 2, at.y});        // to the left of it
        tries.push_back({k.x + k.z + kClearGap + box.x / 2, at.y});  // to the right of it
        tries.push_back({at.x, k.y - kClearGap - box.y / 2});        // below it
    }
    // The nearest place that is free wins.
    std::optional<glm::vec2> best;
    for (auto c : tries) {
        if (std::abs(c.x) > hx + 0.5f || std::abs(c.y) > hy + 0.5f || overlaps(c)) continue;
        if (!best || glm::length(c - at) < glm::length(*best - at)) best = c;
    }
    return best.value_or(at);
}

std::vector<glm::vec4> TouristView::ClearRects(const RectTransform* space) const {
    std::vector<glm::vec4> out;
    Camera* cam = Camera::main();
    for (auto& path : keepClear) {
        Node* n = Node::FindInScenes(path);
        if (!n || !n->activeInHierarchy()) continue;
        glm::vec4 r;
        if (auto* rt = n->GetComponent<RectTransform>()) {
            if (RectIn(rt, space, r)) out.push_back(r);
            continue;
        }
        // A world object: its sprites' bounds and its labels (about kLabelHalf around each) on screen.
        if (!cam) continue;
        bool any = false;
        glm::vec2 lo(0), hi(0);
        auto add = [&](glm::vec3 world, glm::vec2 half) {
            glm::vec2 local;
            if (!RectTransform::ScreenPointToLocalPointInRectangle(
                    space, glm::vec2(cam->WorldToScreenPoint(world)), nullptr, local))
                return;
            lo = any ? glm::min(lo, local - half) : local - half;
            hi = any ? glm::max(hi, local + half) : local + half;
            any = true;
        };
        for (auto* sprite : n->GetComponentsInChildren<SpriteRenderer>(false)) {
            glm::vec4 b;
            if (!sprite->CullBounds(b)) continue;
            add({b.x, b.y, 0}, glm::vec2(0));
            add({b.z, b.w, 0}, glm::vec2(0));
        }
        for (auto* label : n->GetComponentsInChildren<TextMesh>(false))
            add(label->node()->position(), kLabelHalf);
        if (any) out.push_back({lo, hi - lo});
    }
    return out;
}

void TouristView::Animate(int index) {
    if (!handAnim) return;
    Node* n = handAnim->node();
    Tween::KillAll(n);
    n->SetLocalPosition(glm::vec3(0));
    n->SetLocalScale(glm::vec3(1));
    if (index == kSwipeStep) {
        // The knife's stroke: left to right across the fish, again and again.
        n->SetLocalPosition(glm::vec3(-kSwipe, 0, 0));
        tween::LocalMoveX(n, kSwipe, 1.2f)
            .SetEase(Ease::InOutSine)
            .SetLoops(-1, LoopType::Restart)
            .SetUnscaled();
    } else {
        // A slow pulse: twenty steps a second are smooth enough, and the screen is not redrawn for
        // frames in between.
        tween::Scale(n, 0.85f, 0.45f)
            .SetEase(Ease::InOutSine)
            .SetLoops(-1, LoopType::Yoyo)
            .SetUnscaled()
            .SetStepRate(20);
    }
}

bool TouristView::Layout() {
    if (current_ < 0 || !content) return true;
    auto* space = content->GetComponent<RectTransform>();
    Node* target = Target(current_);
    if (!space || !target || !target->activeInHierarchy()) return false;
    auto* trt = target->GetComponent<RectTransform>();
    glm::vec4 t;
    if (!trt || !RectIn(trt, space, t)) return false;
    glm::vec2 area = space->size();
    glm::vec2 centre(t.x + t.z / 2, t.y + t.w / 2);
    bool anywhere = current_ < static_cast<int>(tapAnywhere.size()) && tapAnywhere[current_] != 0;
    bool dimmed = current_ < static_cast<int>(dim.size()) && dim[current_] != 0;
    // A control as big as the screen (the scraping area) is shown in the middle of it.
    if (t.z >= area.x * 0.9f && t.w >= area.y * 0.9f) {
        centre = glm::vec2(0, 0);
        t = {-300, -100, 600, 200};
    }
    if (!anywhere && steps[current_])
        if (Node* button = steps[current_]->Find("Button"))
            if (auto* b = button->GetComponent<RectTransform>()) Place(b, centre, glm::vec2(t.z, t.w));
    // The hand's pivot is its fingertip: a little below the middle of a button, at the lower edge of a
    // low strip (a counter, a line of text) so the hand leaves what it shows readable.
    float drop = t.w < kLowControl ? t.w / 2 - 6 : std::min(t.w, 160.f) * 0.2f;
    if (hand) {
        glm::vec2 tip = centre - glm::vec2(0, drop);
        bool fromAbove = tip.y - hand->size().y * kHandReach < -area.y / 2;
        if (fromAbove) tip = centre + glm::vec2(0, drop);
        hand->SetAnchoredPosition(tip);
        hand->node()->SetLocalEulerAngles({0, 0, fromAbove ? 180.f : 0.f});
    }
    if (desc) {
        bool low = current_ < static_cast<int>(descLow.size()) && descLow[current_] != 0;
        if (descSize_.x <= 0) descSize_ = desc->sizeDelta;
        desc->SetSizeDelta(low ? glm::vec2(std::min(kLowBox.x, area.x - 2 * kEdge), kLowBox.y) : descSize_);
        glm::vec2 at =
            low ? glm::vec2(0, kLowDesc - area.y / 2 + desc->size().y / 2) : DescPlace(t, area, desc->size());
        std::vector<glm::vec4> clear = ClearRects(space);
        // "Tap anywhere" goes with the box, so it keeps clear of the same things.
        glm::vec2 withTap = desc->size() + glm::vec2(0, anywhere ? kTapRoom : 0);
        glm::vec2 shift(0, anywhere ? (low ? kTapRoom / 2 : -kTapRoom / 2) : 0);
        at = KeepClear(at + shift, withTap, area, clear) - shift;
        Place(desc.get(), at, desc->size());
        // "Tap anywhere" sits just under the hint box, or over it when the box is low.
        if (Node* tap = steps[current_] ? steps[current_]->Find("Tap") : nullptr)
            if (auto* rt = tap->GetComponent<RectTransform>()) {
                float half = desc->size().y / 2 + rt->size().y / 2 + 6;
                Place(rt, glm::vec2(at.x, low ? at.y + half : at.y - half), rt->size());
            }
    }
    if (dims.size() == 4) {
        glm::vec2 lo = glm::vec2(t.x, t.y) - kLitMargin, hi = glm::vec2(t.x + t.z, t.y + t.w) + kLitMargin;
        glm::vec2 a0 = -area / 2.f, a1 = area / 2.f;
        // Above, below, left, right: together they cover the screen but for the control.
        glm::vec4 parts[4] = {{a0.x, hi.y, area.x, a1.y - hi.y},
                              {a0.x, a0.y, area.x, lo.y - a0.y},
                              {a0.x, lo.y, lo.x - a0.x, hi.y - lo.y},
                              {hi.x, lo.y, a1.x - hi.x, hi.y - lo.y}};
        for (int i = 0; i < 4; ++i) {
            if (!dims[i]) continue;
            dims[i]->node()->SetActive(dimmed);
            Place(dims[i].get(), glm::vec2(parts[i].x + parts[i].z / 2, parts[i].y + parts[i].w / 2),
                  glm::vec2(parts[i].z, parts[i].w));
        }
    }
    return true;
}

bool TouristView::OnBack() {
    if (current_ < 0) return false;
    Abandon("返回键");
    return true;
}

void TouristView::LateUpdate() {
    if (current_ >= 0 && !Layout()) Abandon("引导的目标不在");
}

}  // namespace tl
