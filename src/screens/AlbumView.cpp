/*
 * Turns the kind configs and the saved collection into the album's star totals, tab lists and
 * claimable star boxes. Show hides the templates and runs Init, which builds the groups and totals
 * and then goes through ClickType to RefreshUI, which calls RefreshStars before it fills the list.
 * The totals are computed only in Init, so everything after it reads the same figures until the
 * next Show. Claimed boxes live in GameData: RefreshStars reads that list to draw them, and
 * ClickBox adds to it and saves.
 */
#include "screens/AlbumView.h"

#include <fmt/format.h>
#include <algorithm>

#include "config/ConfigInit.h"
#include "config/GameConfig.h"
#include "data/GameData.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/Registry.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/MethodRegistry.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UITweens.h"
#include "frame/GrayscaleController.h"
#include "frame/SoundManager.h"
#include "frame/Tips.h"
#include "localization/LocalInit.h"
#include "platform/AdsBridge.h"
#include "screens/AlbumItem.h"
#include "screens/AlbumPropBox.h"
#include "screens/AlbumPropShow.h"

namespace tl {

TL_REGISTER_COMPONENT(AlbumView);
TL_REGISTER_METHOD(AlbumView, ClickType);
TL_REGISTER_METHOD(AlbumView, ClickClose);
TL_REGISTER_METHOD(AlbumView, Hide);

Ref<AlbumView> AlbumView::Instance;

using FishType = GameConfig::FishType;

namespace {

bool Has(const std::vector<int>& list, int id) {
    return std::find(list.begin(), list.end(), id) != list.end();
}

}  // namespace

void AlbumView::Reflect(Reflector& r) {
    ViewBase::Reflect(r);
    r("progressStar", progressStar);
    r("tStarNum", tStarNum);
    r("item", item);
    r("albumPropBox", albumPropBox);
    r("albumPropShow", albumPropShow);
    r("boxParent", boxParent);
    r("boxItem", boxItem);
    r("btnTypes", btnTypes);
    r("spBoxs", spBoxs);
    r("spSelect", spSelect);
}

void AlbumView::Awake() {
    ViewBase::Awake();
    Instance = this;
}

void AlbumView::OnDestroy() {
    // Cleared only while it still points here, so destroying an old view does not wipe the pointer
    // of a newer one.
    if (Instance == this) Instance.Reset();
    ViewBase::OnDestroy();
}

// The detail card is tested before the box preview, so with both open it takes one back press
// each, and a third reaches the album itself.
bool AlbumView::OnBack() {
    // The album's own pop-ups close first.
    if (albumPropShow && albumPropShow->node()->activeSelf())
        albumPropShow->ClickClose();
    else if (albumPropBox && albumPropBox->node()->activeSelf())
        albumPropBox->ClickClose();
    else
        ClickClose();
    return true;
}

void AlbumView::Show() {
    // The item and box nodes are templates: hidden here, then cloned, which is why each copy is
    // switched on after Instantiate.
    if (item) item->node()->SetActive(false);
    if (boxItem) boxItem->SetActive(false);
    if (albumPropBox) albumPropBox->node()->SetActive(false);
    if (albumPropShow) albumPropShow->node()->SetActive(false);
    AnimPopupShow();
    SoundManager::Play("ShopOpen");
    Init();
}

void AlbumView::ClickClose() {
    // Leaves before the sound and the interstitial, so repeated taps during the closing animation
    // trigger neither again. Hide closes without them.
    if (!contentShowing() || waiting) return;  // closing already
    SoundManager::Play("UIClick");
    AnimPopupHide();
    AdsBridge::Instance().ShowInterstitial(AdKeys::key1);
}

// Only tab 4 reads the perfect list; the other tabs share one album list, so the ids of fish and
// sea food must not overlap.
bool AlbumView::Collected(int tab, int id) {
    auto& data = GameData::Single();
    return tab == 4 ? Has(data.Prefect(), id) : Has(data.Albums(), id);
}

const AlbumView::Group& AlbumView::GroupOf(int tab) const {
    switch (tab) {
        case 1:
            return typeFish;
        case 3:
            return typeDebris;
        case 4:
            return typePerfect;
        default:
            return typeOther;
    }
}

void AlbumView::Init() {
    fishStars = debStars = otherStars = perfectStars = 0;
    // Zero matches no tab, so the ClickType(1) at the end gets past its same-tab test and stays
    // silent, even when tab 1 was open last time.
    nowTypeIndex = 0;
    fishCfg.clear();
    typeFish.clear();
    typeOther.clear();
    typeDebris.clear();
    typePerfect.clear();
    if (auto* config = ConfigInit::Instance.get())
        for (auto& [id, row] : config->FishConfigs()) fishCfg.push_back(row);
    // Sorted before the split, so each group inherits the order: minDepth first, then id for equal
    // depths.
    std::stable_sort(fishCfg.begin(), fishCfg.end(), [](auto& a, auto& b) {
        return a->minDepth != b->minDepth ? a->minDepth < b->minDepth : a->id < b->id;
    });
    int fishTotal = 0, debTotal = 0, perfectTotal = 0;
    for (auto& row : fishCfg) {
        if (row->type == static_cast<int>(FishType::Fish)) {
            typeFish.push_back(row);
            fishTotal += row->star;
            if (Collected(1, row->id)) fishStars += row->star;
        } else if (row->type == static_cast<int>(FishType::SeaFood)) {
            typeDebris.push_back(row);
            debTotal += row->star;
            if (Collected(3, row->id)) debStars += row->star;
        }
        // Separate from the type test above, so one row can count twice. A fish with 3 stars and
        // scales adds 3 to fishTotal and 3 to perfectTotal, and earns each 3 through its own
        // collected list.
        if (row->scaleCount > 0 && row->type != static_cast<int>(FishType::ActivityFish) &&
            row->type != static_cast<int>(FishType::ActivityItem)) {
            typePerfect.push_back(row);
            perfectTotal += row->star;
            if (Collected(4, row->id)) perfectStars += row->star;
        }
    }
    totleStars = fishTotal + debTotal + perfectTotal;
    if (totleStars == 0) totleStars = 1;
    totleGetedStars = fishStars + debStars + otherStars + perfectStars;
    LogInfo(fmt::format("鱼的星星:{0},垃圾的星星:{1},其他的星星:{2},完美刮鳞的星星:{3},总星星:{4}", fishTotal,
                        debTotal, 0, perfectTotal, totleStars));
    LogInfo(fmt::format("已获得鱼:{0},已获得垃圾:{1},已获得其他:{2},已获得完美刮鳞:{3},获得总星:{4}",
                        fishStars, debStars, otherStars, perfectStars, totleGetedStars));
    ClickType(1);
}

void AlbumView::ClickType(int index) {
    if (index == nowTypeIndex || index < 1 || index > 4) return;
    if (nowTypeIndex != 0) SoundManager::Play("UIClick");
    LogInfo(fmt::format("点击了类型：{0}", index));
    nowTypeIndex = index;
    // Both pictures are needed before either is indexed; with fewer, the tabs keep their look and
    // the list still changes.
    if (spSelect.size() >= 2)
        for (size_t i = 0; i < btnTypes.size(); ++i)
            if (btnTypes[i])
                btnTypes[i]->SetSprite(static_cast<int>(i) + 1 == index ? spSelect[1] : spSelect[0]);
    RefreshUI();
}

void AlbumView::RefreshUI() {
    // Runs on every tab change too, so the bar fills again from zero and the boxes are rebuilt.
    RefreshStars();
    for (auto& o : objs)
        if (o) Destroy(o.get());
    objs.clear();
    if (!item) return;
    for (auto& row : GroupOf(nowTypeIndex)) {
        Node* copy = Instantiate(item->node(), item->node()->parent());
        copy->name = "Kind" + std::to_string(row->id);
        copy->SetActive(true);
        if (auto* entry = copy->GetComponent<AlbumItem>())
            entry->RefreshUI(row, Collected(nowTypeIndex, row->id));
        objs.emplace_back(copy);
    }
}

// With a 400 wide bar and full 80, a condition of 20 gives 400 × (0.25 − 0.5) = −100, and 80 gives
// 200. full must not be 0; RefreshStars keeps it at 1 or more.
float AlbumView::BoxX(float barWidth, int condition, int full) {
    return barWidth * (static_cast<float>(condition) / static_cast<float>(full) - 0.5f);
}

// The two bonuses are added, not multiplied: 5 coins with 30 and 20 percent give 5 × 1.5 = 7.5,
// paid as 7.
int AlbumView::BoxCoins(int amount, int roleBf, int shipBf) {
    float factor = 1.f + static_cast<float>(roleBf + shipBf) * 0.01f;
    return static_cast<int>(static_cast<float>(amount) * factor);
}

void AlbumView::RefreshStars() {
    if (tStarNum) tStarNum->SetText(std::to_string(totleGetedStars));
    auto* config = ConfigInit::Instance.get();
    const auto& rows =
        config ? config->StarRewardConfig() : std::vector<std::shared_ptr<const IStarRewardConfig>>{};
    // Takes the last row as the full bar, so the rows must come in rising order of condition; a
    // larger one earlier would put its box past the right end.
    int full = rows.empty() ? 1 : std::max(rows.back()->condition, 1);
    if (progressStar) {
        progressStar->SetFillAmount(0);
        float to = std::clamp(static_cast<float>(totleGetedStars) / static_cast<float>(full), 0.f, 1.f);
        tween::FillAmount(progressStar.get(), to, 0.5f).SetEase(Ease::Linear).SetUnscaled();
    }
    for (auto& b : boxs)
        if (b) Destroy(b.get());
    boxs.clear();
    if (!boxItem || !boxParent) return;
    auto* bar = boxParent->GetComponent<RectTransform>();
    float width = bar ? bar->size().x : 0;
    auto& claimed = GameData::Single().StarsBoxs();
    for (auto& row : rows) {
        Node* box = Instantiate(boxItem.get(), boxParent.get());
        box->name = "Box" + std::to_string(row->id);
        box->SetActive(true);
        bool reached = totleGetedStars >= row->condition;
        // Grey depends only on the stars reached; whether the box was claimed shows in its
        // picture.
        if (auto* grey = box->GetComponent<GrayscaleController>()) grey->SetGrayscale(reached ? 0.f : 1.f);
        if (auto* picture = box->GetComponent<Image>())
            if (spBoxs.size() >= 2) picture->SetSprite(Has(claimed, row->id) ? spBoxs[1] : spBoxs[0]);
        if (Node* text = box->Find("text"))
            if (auto* label = text->GetComponent<Label>()) label->SetText(std::to_string(row->condition));
        if (auto* rect = box->GetComponent<RectTransform>())
            rect->SetAnchoredPosition(glm::vec2(BoxX(width, row->condition, full), -20));
        if (auto* button = box->GetComponent<Button>()) {
            // The listener holds its own references and the shared row, not the loop's variables,
            // and checks view and box before use because boxes are destroyed on each rebuild.
            Ref<AlbumView> self(this);
            Ref<Node> target(box);
            auto reward = row;
            button->onClick.RemoveAllListeners();
            button->onClick.AddListener([self, reward, target] {
                if (self && target) self->ClickBox(reward, target.get());
            });
        }
        boxs.emplace_back(box);
    }
}

void AlbumView::ClickBox(std::shared_ptr<const IStarRewardConfig> reward, Node* target) {
    if (!reward || !target) return;
    auto& data = GameData::Single();
    SoundManager::Play("UIClick");
    // A box not yet reached and one already claimed both just show their preview; this test is
    // what stops a second payout.
    if (totleGetedStars < reward->condition || Has(data.StarsBoxs(), reward->id)) {
        if (albumPropBox) albumPropBox->RefreshUI(*reward, target->position());
        return;
    }
    for (auto& [propId, amount] : reward->rewards) {
        LogInfo(fmt::format("propId={0} value={1}", propId, amount));
        if (propId == static_cast<int>(GameConfig::PropType::Money)) {
            data.AddMoney(BoxCoins(amount, data.Buff().roleBf, data.Buff().shipBf));
        } else if (propId == static_cast<int>(GameConfig::PropType::Bait)) {
            data.SetBait(data.Bait() + amount);
        } else {
            // An unknown prop is skipped, but the remaining rewards are paid and the box still
            // becomes claimed.
            LogWarning(fmt::format("星星宝箱奖励的道具{0}不存在，不发放", propId));
        }
    }
    SoundManager::Play("Coin");
    Tips::Show(LocalInit::Text("claimedsuccessfully"), kToastOffset);
    // Recorded after the payout and before the single SaveData, so coins, bait and the claim are
    // saved together.
    data.StarsBoxs().push_back(reward->id);
    data.SaveData();
    // Only the tapped box changes its picture, which avoids a rebuild that would replay the bar.
    if (auto* picture = target->GetComponent<Image>())
        if (spBoxs.size() >= 2) picture->SetSprite(spBoxs[1]);
}

void AlbumView::ClickPropShow(std::shared_ptr<const IFishConfig> fishConfig) {
    if (albumPropShow && fishConfig) albumPropShow->RefreshUI(*fishConfig);
}

}  // namespace tl
