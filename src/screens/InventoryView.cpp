/*
 * Lists the bag's fish or meat in two columns. Show stores the tab, hides the two template items
 * and calls Fill, which removes the old entries, has Build sort the data into columns and clones a
 * template for each result. Build only reads the bag and the configuration, so it can be called
 * without a screen. leftObjs and rightObjs hold the clones until the next Fill.
 */
#include "screens/InventoryView.h"

#include <algorithm>
#include <map>

#include "config/ConfigInit.h"
#include "data/GameData.h"
#include "engine/core/Node.h"
#include "engine/core/Registry.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/MethodRegistry.h"
#include "engine/ui/RectTransform.h"
#include "frame/SoundManager.h"
#include "localization/LocalInit.h"

namespace tl {

TL_REGISTER_COMPONENT(InventoryView);
TL_REGISTER_METHOD(InventoryView, ClickFish);
TL_REGISTER_METHOD(InventoryView, ClickFood);
TL_REGISTER_METHOD(InventoryView, Hide);

Ref<InventoryView> InventoryView::Instance;

void InventoryView::Reflect(Reflector& r) {
    ViewBase::Reflect(r);
    r("leftItem", leftItem);
    r("rightItem", rightItem);
    r("titleLabel", titleLabel);
    r("tabFish", tabFish);
    r("tabFood", tabFood);
    r("tabOn", tabOn);
    r("tabOff", tabOff);
    r("emptyTip", emptyTip);
    r("leftWidth", leftWidth);
    r("minLeftWidth", minLeftWidth);
    r("leftSpacing", leftSpacing);
}

void InventoryView::Awake() {
    ViewBase::Awake();
    Instance = this;
}

void InventoryView::OnDestroy() {
    if (Instance == this) Instance.Reset();
    ViewBase::OnDestroy();
}

// A size of 1.5 gives 240; 0.5 would give 80 and is raised to 100, and 3 would give 480 and is cut
// to 400.
float InventoryView::EntryHeight(float size) {
    return std::clamp(size * kHeightPerSize, kMinHeight, kMaxHeight);
}

InventoryView::Columns InventoryView::Build(InventoryType type) {
    Columns out;
    auto& data = GameData::Single();
    auto* config = ConfigInit::Instance.get();
    // Without a configuration, or for an id it does not list, the row is null and the entry goes
    // to the right column.
    auto row = [&](int id) { return config ? config->FishConfigs().Find(id) : nullptr; };
    if (type == InventoryType::Fish) {
        std::vector<int> order;
        std::map<int, int> counts;
        for (auto& f : data.FishDatas()) {
            if (!f) continue;
            // A new map key starts at 0, so only the first fish of a kind adds its id to `order`.
            // Ids 7, 3, 7 give the order 7, 3 with counts 2 and 1.
            if (counts[f->id]++ == 0) order.push_back(f->id);
        }
        for (int id : order) {
            auto r = row(id);
            // The multiplication sign, not the letter: "×3" reads as a count in both languages.
            Entry e{id, "\u00D7" + std::to_string(counts[id]), r ? r->FishIconPath() : "", 0};
            if (r && LeftKind(r->type)) {
                e.height = EntryHeight(r->size);
                out.left.push_back(e);
            } else {
                out.right.push_back(e);
            }
        }
    } else {
        for (auto& m : data.FishMeats()) {
            if (!m) continue;
            auto r = row(m->id);
            Entry e{m->id, std::to_string(m->value), kMeatIcon, 0};
            (r && LeftKind(r->type) ? out.left : out.right).push_back(e);
        }
    }
    return out;
}

void InventoryView::Show(InventoryType sType) {
    showType = sType;
    if (leftItem) leftItem->node()->SetActive(false);
    if (rightItem) rightItem->node()->SetActive(false);
    AnimPopupShow();
    SoundManager::Play("UIClick");
    Fill();
}

Node* InventoryView::AddEntry(const Ref<InventoryItem>& tmpl, const Entry& e, bool sized) {
    if (!tmpl) return nullptr;
    // The copy joins the template's parent and must be switched on, because Show has switched the
    // template off.
    Node* copy = Instantiate(tmpl->node(), tmpl->node()->parent());
    copy->SetActive(true);
    // Build sets a height for left fish entries only; applying the 0 of a meat entry would flatten
    // it.
    if (sized)
        if (auto* rect = copy->GetComponent<RectTransform>()) rect->SetSize(1, e.height);
    if (auto* item = copy->GetComponent<InventoryItem>()) item->RefreshUI(e.label, Sprite::Load(e.icon));
    return copy;
}

void InventoryView::Fill() {
    if (titleLabel) titleLabel->SetText(LocalInit::Text(showType == InventoryType::Food ? "food" : "fish"));
    for (auto* list : {&leftObjs, &rightObjs}) {
        for (auto& n : *list)
            if (n) Destroy(n.get());
        list->clear();
    }
    Columns c = Build(showType);
    bool fish = showType == InventoryType::Fish;
    if (tabFish) tabFish->sprite = fish ? tabOn : tabOff;
    if (tabFood) tabFood->sprite = fish ? tabOff : tabOn;
    float width = leftWidth;
    // The empty check also protects the division by n below.
    if (leftItem && !c.left.empty())
        if (auto* row = leftItem->node()->parent() ? leftItem->node()->parent()->GetComponent<RectTransform>()
                                                   : nullptr) {
            float n = static_cast<float>(c.left.size());
            // Shares the row's width after 32 units and the gaps are taken off. With the default
            // limits, a 600 wide row and 5 entries give (600 - 32 - 40) / 5 = 105.6; 2 entries
            // would get 279 and are held at 150. minLeftWidth must not exceed leftWidth, as
            // std::clamp requires.
            float room = (row->size().x - 32 - leftSpacing * (n - 1)) / n;
            width = std::clamp(room, minLeftWidth, leftWidth);
        }
    for (auto& e : c.left) {
        Node* entry = AddEntry(leftItem, e, fish);
        if (entry)
            if (auto* rect = entry->GetComponent<RectTransform>()) rect->SetSize(0, width);
        // A missing template puts a null in the list, which the clearing loop above tests for.
        leftObjs.emplace_back(entry);
    }
    for (auto& e : c.right) rightObjs.emplace_back(AddEntry(rightItem, e, false));
    if (emptyTip) emptyTip->SetActive(c.left.empty() && c.right.empty());
}

}  // namespace tl
