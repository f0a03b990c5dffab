/*
 * Shows one ship at a time and slides the previews when the player browses. Init collects the ship
 * ids in ascending order and opens the ship in use through LoadShip, which swaps the previews,
 * sets nowIndex and nowShip and calls RefreshUI. The arrows go through LoadShip too, but are
 * ignored while waitAnim is set. ClickGet and ClickAds work on nowShip, change GameData, save it
 * and then patch the buttons directly.
 */
#include "screens/SkinShip.h"

#include <algorithm>

#include "config/ConfigInit.h"
#include "data/GameData.h"
#include "engine/core/Node.h"
#include "engine/core/Registry.h"
#include "engine/tween/Tweens.h"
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
#include "screens/SkinView.h"

namespace tl {

TL_REGISTER_COMPONENT(SkinShip);
TL_REGISTER_METHOD(SkinShip, ClickLeft);
TL_REGISTER_METHOD(SkinShip, ClickRight);
TL_REGISTER_METHOD(SkinShip, ClickGet);
TL_REGISTER_METHOD(SkinShip, ClickAds);

void SkinShip::Reflect(Reflector& r) {
    r("btnGet", btnGet);
    r("btnAds", btnAds);
    r("usedNow", usedNow);
    r("btnLeft", btnLeft);
    r("btnRight", btnRight);
    r("shipParent", shipParent);
    r("tName", tName);
    r("getLable", getLable);
    r("tLock", tLock);
    r("tBuff", tBuff);
}

void SkinShip::Init() {
    // -1 differs from every valid index, so LoadShip does not skip the first ship as already
    // shown.
    nowIndex = -1;
    waitAnim = false;
    for (auto* obj : {&oldObj, &nowObj}) {
        if (*obj) Destroy(obj->get());
        obj->Reset();
    }
    shipIds.clear();
    if (auto* config = ConfigInit::Instance.get())
        for (auto& [id, row] : config->ShipConfigs()) shipIds.push_back(id);
    // The arrows step through positions in this list, not through ids, so sorting fixes the
    // browsing order. With ids 1, 3 and 7 and ship 3 in use, the index is 1.
    std::sort(shipIds.begin(), shipIds.end());
    auto at = std::find(shipIds.begin(), shipIds.end(), GameData::Single().ShipId());
    // A saved id that is not configured opens the first ship. With no ships at all, LoadShip
    // rejects index 0.
    LoadShip(at == shipIds.end() ? 0 : static_cast<int>(at - shipIds.begin()));
}

void SkinShip::LoadShip(int index) {
    if (index == nowIndex || index < 0 || index >= static_cast<int>(shipIds.size())) return;
    // Going to a higher index moves both previews to the right: the old one leaves towards +1000
    // and the new one enters from -1000. The first load after Init counts as such a step, since
    // nowIndex is -1.
    bool right = index > nowIndex;
    waitAnim = true;
    // Removes a preview that may still be sliding out, before oldObj takes over the current one.
    if (oldObj) Destroy(oldObj.get());
    oldObj = nowObj;
    nowObj.Reset();
    if (oldObj) {
        // The callback holds its own reference because oldObj may point to another preview by the
        // time the slide ends.
        Ref<Node> leaving = oldObj;
        tween::LocalMoveX(leaving.get(), right ? kSlide : -kSlide, kSlideTime)
            .SetEase(Ease::Linear)
            .SetUnscaled()
            .OnComplete([leaving] {
                if (leaving) Destroy(leaving.get());
            });
    }
    nowIndex = index;
    auto* config = ConfigInit::Instance.get();
    nowShip = config ? config->GetShipConfigData(shipIds[index]) : nullptr;
    Ref<SkinShip> self(this);
    Node* tmpl =
        ResourceManager::Single().LoadObject("prefab/shipUI/shipUI_" + std::to_string(shipIds[index]));
    if (tmpl && shipParent) {
        Node* arriving = Instantiate(tmpl, shipParent.get());
        glm::vec3 p = arriving->localPosition();
        // Only x is moved off to the side; y and z keep the prefab's own placement.
        arriving->SetLocalPosition({right ? -kSlide : kSlide, p.y, p.z});
        nowObj = arriving;
        tween::LocalMoveX(arriving, 0, kSlideTime).SetEase(Ease::Linear).SetUnscaled().OnComplete([self] {
            if (self) self->waitAnim = false;
        });
    } else {
        // Without a preview there is no tween to clear the flag, and the arrows would stay
        // blocked.
        waitAnim = false;
    }
    RefreshUI();
}

void SkinShip::RefreshUI() {
    if (!nowShip) return;
    if (tName) tName->SetText(nowShip->Name());
    SkinView::ShowState(*nowShip, nowShip->IsUnlocked(), GameData::Single().ShipId() == nowShip->id, btnGet,
                        getLable, btnAds, usedNow, tLock, tBuff);
    if (btnLeft) btnLeft->SetActive(nowIndex > 0);
    // The cast comes before the subtraction, so an empty list gives -1 instead of wrapping round
    // as an unsigned size. With three ships the right arrow is hidden at index 2.
    if (btnRight) btnRight->SetActive(nowIndex < static_cast<int>(shipIds.size()) - 1);
}

void SkinShip::ClickLeft() {
    if (waitAnim) return;
    SoundManager::Play("UIClick");
    // At the first ship the clamped index equals nowIndex, and LoadShip returns without a slide.
    LoadShip(std::max(nowIndex - 1, 0));
}

void SkinShip::ClickRight() {
    if (waitAnim) return;
    SoundManager::Play("UIClick");
    LoadShip(std::min(nowIndex + 1, static_cast<int>(shipIds.size()) - 1));
}

void SkinShip::ClickGet() {
    if (!nowShip) return;
    auto& data = GameData::Single();
    // Two presses take a new ship into use: the first adds it to the owned list and changes the
    // caption to "use", a later one equips it and stores its bonus.
    if (nowShip->IsUnlocked()) {
        data.SetShipId(nowShip->id);
        data.Buff().shipBf = SkinState::BuffPercent(nowShip->buff);
        if (btnGet) btnGet->SetActive(false);
        if (usedNow) usedNow->SetActive(true);
        SoundManager::Play("Coin");
        EventManager::Single().InvokeEvent(EventKeys::change_ship, nowShip->id);
    } else {
        data.Ships().push_back(nowShip->id);
        Tips::Show(LocalInit::Text("claimedsuccessfully"));
        SoundManager::Play("Perfect");
        if (getLable) getLable->SetText(LocalInit::Text("use"));
    }
    data.SaveUnion();
}

void SkinShip::ClickAds() {
    if (!nowShip) return;
    Ref<SkinShip> self(this);
    // Copied at the click, since nowShip can change before the reward arrives.
    int id = nowShip->id;
    AdsBridge::Instance().ShowReward(
        AdKeys::key1,
        [self, id] {
            auto& data = GameData::Single();
            auto& owned = data.Ships();
            // A ship gained in the meantime is not added twice.
            if (std::find(owned.begin(), owned.end(), id) == owned.end()) owned.push_back(id);
            Tips::Show(LocalInit::Text("claimedsuccessfully"));
            data.SaveUnion();
            // The ship is already granted and saved; the buttons are touched only if this tab
            // still shows that same ship.
            if (!self || !self->nowShip || self->nowShip->id != id) return;
            if (self->btnAds) self->btnAds->SetActive(false);
            if (self->btnGet) self->btnGet->SetActive(true);
            if (self->getLable) self->getLable->SetText(LocalInit::Text("use"));
        },
        [](const std::string& error) { Tips::Show(error); }, PointName(RewardAdPoint::解锁皮肤));
}

}  // namespace tl
