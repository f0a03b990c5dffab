/*
 * Lets the player browse one row per knife model and choose which earned knife to use. Init builds
 * the list, works out the level in use and finds the entry to start on; the arrows then move
 * nowIndex and RefreshUI redraws the middle picture and its neighbours. nowLevel is the knife in
 * use, while nowKnife is merely the one being looked at. Init has to run before the clicks have
 * anything to act on.
 */
#include "screens/SkinKnife.h"

#include <algorithm>
#include <map>

#include "data/GameData.h"
#include "engine/core/Node.h"
#include "engine/core/Registry.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/MethodRegistry.h"
#include "frame/SoundManager.h"
#include "localization/LocalInit.h"

namespace tl {

TL_REGISTER_COMPONENT(SkinKnife);
TL_REGISTER_METHOD(SkinKnife, ClickLeft);
TL_REGISTER_METHOD(SkinKnife, ClickRight);
TL_REGISTER_METHOD(SkinKnife, ClickUse);

void SkinKnife::Reflect(Reflector& r) {
    r("btnUse", btnUse);
    r("usedNow", usedNow);
    r("btnLeft", btnLeft);
    r("btnRight", btnRight);
    r("knifeNow", knifeNow);
    r("KnifeLeft", KnifeLeft);
    r("KnifeRight", KnifeRight);
    r("tValue", tValue);
    r("tLock", tLock);
}

std::vector<SkinKnife::KnifeRow> SkinKnife::BuildList(const ConfigInit::Sorted<IKnifeConfig>& rows,
                                                      int knifeLevel) {
    // Take one model with levels 1, 2, 3 and damage 10, 20, 30, met in that order. At player level
    // 2, row 2 replaces row 1, and row 3 is refused because the row taken is no longer below 2. At
    // level 5 the walk ends on row 3; at level 0 it stays on row 1.
    std::vector<KnifeRow> list;
    // Positions are stored rather than pointers because push_back may move the list's elements.
    std::map<int, size_t> slot;  // model id -> position in the list
    for (auto& [level, row] : rows) {
        auto it = slot.find(row->id);
        if (it == slot.end()) {
            slot[row->id] = list.size();
            list.push_back(row);
            continue;
        }
        KnifeRow& taken = list[it->second];
        if (row->damage > taken->damage && taken->level < knifeLevel) taken = row;
    }
    return list;
}

int SkinKnife::UsedLevel(int selectKnifeLevel, int knifeLevel) {
    // For a player at level 5, a selection of 0 or 7 gives 5, and a selection of 3 gives 3.
    return selectKnifeLevel <= 0 || selectKnifeLevel >= knifeLevel ? knifeLevel : selectKnifeLevel;
}

void SkinKnife::Init() {
    auto* config = ConfigInit::Instance.get();
    auto& data = GameData::Single();
    knifeList = config ? BuildList(config->KnifeConfigs(), data.KnifeLevel()) : std::vector<KnifeRow>{};
    nowLevel = UsedLevel(data.dataMap.selectKnifeLevel, data.KnifeLevel());
    // -1 means not found and lets the search by model run. If levels 1 to 3 share a model, the
    // player is at 3 and 1 is selected, the list holds row 3 only: browsing starts there, and the
    // use button is offered because 3 is not the level in use.
    nowIndex = -1;
    for (size_t i = 0; i < knifeList.size(); ++i)
        if (knifeList[i]->level == nowLevel) {
            nowIndex = static_cast<int>(i);
            break;
        }
    // A chosen level the list does not show (an older row of a model): start on that model.
    if (nowIndex < 0 && config)
        if (auto row = config->GetKnifeConfigData(nowLevel))
            for (size_t i = 0; i < knifeList.size() && nowIndex < 0; ++i)
                if (knifeList[i]->id == row->id) nowIndex = static_cast<int>(i);
    if (nowIndex < 0) nowIndex = 0;
    RefreshUI();
}

void SkinKnife::ShowKnife(const Ref<Image>& picture, const KnifeRow& row) {
    if (!picture) return;
    Node* panel = picture->node()->parent();
    // The whole panel is hidden for a null row, which is how the ends of the list lose their
    // neighbour.
    if (panel) panel->SetActive(row != nullptr);
    if (!row) return;
    bool locked = GameData::Single().KnifeLevel() < row->level;
    picture->SetSprite(row->Icon());
    picture->color = locked ? Color{0, 0, 0, 1} : Color{1, 1, 1, 1};
    if (panel)
        if (Node* name = panel->Find("tName"))
            if (auto* label = name->GetComponent<Label>()) label->SetText(locked ? "???" : row->Name());
}

void SkinKnife::RefreshUI() {
    if (knifeList.empty()) return;
    // The empty list has to be ruled out first, as std::clamp needs a lower bound no greater than
    // the upper one, and here that would be 0 against -1.
    nowIndex = std::clamp(nowIndex, 0, static_cast<int>(knifeList.size()) - 1);
    nowKnife = knifeList[nowIndex];
    if (tValue) tValue->SetText(LocalInit::Text("knifedesc") + " +" + std::to_string(nowKnife->damage));
    bool locked = GameData::Single().KnifeLevel() < nowKnife->level;
    ShowKnife(knifeNow, nowKnife);
    if (usedNow) usedNow->SetActive(nowKnife->level == nowLevel);
    // A knife not yet earned shows neither mark nor button; ClickUse relies on this, as it does
    // not compare levels itself.
    if (btnUse) btnUse->SetActive(nowKnife->level != nowLevel && !locked);
    if (tLock) tLock->node()->SetActive(locked);
    KnifeRow left = nowIndex > 0 ? knifeList[nowIndex - 1] : nullptr;
    KnifeRow right = nowIndex + 1 < static_cast<int>(knifeList.size()) ? knifeList[nowIndex + 1] : nullptr;
    ShowKnife(KnifeLeft, left);
    ShowKnife(KnifeRight, right);
    if (btnLeft) btnLeft->SetActive(left != nullptr);
    if (btnRight) btnRight->SetActive(right != nullptr);
}

void SkinKnife::ClickLeft() {
    if (nowIndex <= 0) return;
    SoundManager::Play("UIClick");
    --nowIndex;
    RefreshUI();
}

void SkinKnife::ClickRight() {
    if (nowIndex + 1 >= static_cast<int>(knifeList.size())) return;
    SoundManager::Play("UIClick");
    ++nowIndex;
    RefreshUI();
}

void SkinKnife::ClickUse() {
    if (!nowKnife) return;
    SoundManager::Play("knife_1");
    auto& data = GameData::Single();
    data.SetSelectKnifeLevel(nowKnife->level);
    // nowLevel follows the stored choice, so the next RefreshUI after browsing marks the same
    // knife without another Init.
    nowLevel = nowKnife->level;
    if (btnUse) btnUse->SetActive(false);
    if (usedNow) usedNow->SetActive(true);
    data.SaveData();
}

}  // namespace tl
