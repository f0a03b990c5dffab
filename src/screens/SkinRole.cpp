/*
 * Fills a list with an entry for each configured role except kHiddenRole and tracks the selected
 * one in nowId. Init rebuilds the list and ends in ClickItem, which moves the highlight, swaps the
 * preview and calls RefreshUI, where SkinView::ShowState picks the button to show. ClickGet claims
 * or equips the selected role, and ClickAds grants it after an advertisement. Both change
 * GameData, save it and patch the affected widgets themselves instead of calling RefreshUI.
 */
#include "screens/SkinRole.h"

#include <algorithm>

#include "config/ConfigInit.h"
#include "data/GameData.h"
#include "engine/core/Node.h"
#include "engine/core/Registry.h"
#include "engine/ui/Label.h"
#include "engine/ui/MethodRegistry.h"
#include "frame/EventKeys.h"
#include "frame/EventManager.h"
#include "frame/ResourceManager.h"
#include "frame/SoundManager.h"
#include "frame/Tips.h"
#include "localization/LocalInit.h"
#include "platform/AdsBridge.h"
#include "platform/RewardAdPoint.h"
#include "screens/RoleItemUI.h"
#include "screens/SkinView.h"

namespace tl {

TL_REGISTER_COMPONENT(SkinRole);
TL_REGISTER_METHOD(SkinRole, ClickGet);
TL_REGISTER_METHOD(SkinRole, ClickAds);

void SkinRole::Reflect(Reflector& r) {
    r("skinItem", skinItem);
    r("btnGet", btnGet);
    r("btnAds", btnAds);
    r("usedNow", usedNow);
    r("roleParent", roleParent);
    r("tName", tName);
    r("getLable", getLable);
    r("tLock", tLock);
    r("tBuff", tBuff);
}

void SkinRole::Init() {
    // -1 matches no selection, so the ClickItem call at the end runs in full even when the same
    // role was selected before the rebuild.
    nowId = -1;
    for (auto& [id, item] : items)
        if (item) Destroy(item->node());
    items.clear();
    auto* config = ConfigInit::Instance.get();
    if (!config || !skinItem) return;
    // The template stays inactive and only serves as the source of the copies, which is why each
    // copy is switched on below.
    skinItem->node()->SetActive(false);
    auto& owned = GameData::Single().Roles();
    for (auto& [id, row] : config->RoleConfigs()) {
        if (id == kHiddenRole) continue;
        Node* copy = Instantiate(skinItem->node(), skinItem->node()->parent());
        copy->name = "Role" + std::to_string(id);
        copy->SetActive(true);
        auto* item = copy->GetComponent<RoleItemUI>();
        Ref<SkinRole> self(this);
        int rowId = id;
        item->Init(row, [self, rowId] {
            if (self) self->ClickItem(rowId);
        });
        item->SetHead(row->Head());
        // A role that is not in the saved list gets the lock mark, even if its condition is
        // already met and it only waits to be claimed.
        item->SetLock(std::find(owned.begin(), owned.end(), id) == owned.end());
        item->SetSelect(false);
        items[id] = item;
    }
    ClickItem(GameData::Single().RoleId());
}

void SkinRole::ClickItem(int id) {
    // An id without a list entry falls back to role 0. A saved role 9 (kHiddenRole) therefore
    // selects 0, while the save keeps 9.
    if (!items.count(id)) id = 0;
    if (id == nowId) return;
    if (items.count(nowId) && items[nowId]) items[nowId]->SetSelect(false);
    nowId = id;
    if (items.count(nowId) && items[nowId]) items[nowId]->SetSelect(true);
    if (cacheObj) Destroy(cacheObj.get());
    // Cleared before loading, so a role without a prefab leaves no reference to the destroyed
    // preview.
    cacheObj.Reset();
    if (roleParent)
        if (Node* tmpl = ResourceManager::Single().LoadObject("prefab/skinUI/skinUI_" + std::to_string(id)))
            cacheObj = Instantiate(tmpl, roleParent.get());
    RefreshUI();
}

void SkinRole::RefreshUI() {
    auto* config = ConfigInit::Instance.get();
    auto row = config ? config->GetRoleConfigData(nowId) : nullptr;
    if (!row) return;
    auto& data = GameData::Single();
    if (tName) tName->SetText(row->Name());
    SkinView::ShowState(*row, row->IsUnlocked(), data.RoleId() == nowId, btnGet, getLable, btnAds, usedNow,
                        tLock, tBuff);
}

void SkinRole::ClickGet() {
    auto* config = ConfigInit::Instance.get();
    auto row = config ? config->GetRoleConfigData(nowId) : nullptr;
    if (!row) return;
    auto& data = GameData::Single();
    // An unlocked role is equipped, any other is claimed. Claiming does not equip: the caption
    // turns to "use" and the role is put on by a later press.
    if (row->IsUnlocked()) {
        data.SetRoleId(nowId);
        // The bonus is stored beside the role id, so both must change together before the save.
        data.Buff().roleBf = SkinState::BuffPercent(row->buff);
        if (btnGet) btnGet->SetActive(false);
        if (usedNow) usedNow->SetActive(true);
        SoundManager::Play("Coin");
        EventManager::Single().InvokeEvent(EventKeys::change_role, nowId);
    } else {
        data.Roles().push_back(nowId);
        Tips::Show(LocalInit::Text("claimedsuccessfully"));
        SoundManager::Play("Perfect");
        if (getLable) getLable->SetText(LocalInit::Text("use"));
        if (items.count(nowId) && items[nowId]) items[nowId]->SetLock(false);
    }
    data.SaveUnion();
}

void SkinRole::ClickAds() {
    Ref<SkinRole> self(this);
    // The id is fixed at the click because the player may select another role before the reward
    // arrives.
    int id = nowId;
    AdsBridge::Instance().ShowReward(
        AdKeys::key1,
        [self, id] {
            auto& data = GameData::Single();
            auto& owned = data.Roles();
            if (std::find(owned.begin(), owned.end(), id) == owned.end()) owned.push_back(id);
            Tips::Show(LocalInit::Text("claimedsuccessfully"));
            data.SaveUnion();
            // The grant is already saved here, so the reward is kept even if this tab is gone;
            // only the widgets need self.
            if (!self) return;
            if (self->items.count(id) && self->items[id]) self->items[id]->SetLock(false);
            // The lock mark belongs to the rewarded role's own entry, but the buttons belong to
            // the selected role and change only if that is still the same one.
            if (self->nowId != id) return;
            if (self->btnAds) self->btnAds->SetActive(false);
            if (self->btnGet) self->btnGet->SetActive(true);
            if (self->getLable) self->getLable->SetText(LocalInit::Text("use"));
        },
        [](const std::string& error) { Tips::Show(error); }, PointName(RewardAdPoint::解锁皮肤));
}

}  // namespace tl
