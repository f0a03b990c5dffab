#pragma once
// SkinView: the skins screen with three tabs: role (SkinRole), ship (SkinShip) and knife (SkinKnife).
// Each tab rebuilds its panel when it is switched to and when the screen opens.
#include <string>
#include <vector>

#include "engine/render/Sprite.h"
#include "frame/ViewBase.h"
#include "screens/SkinState.h"

namespace tl {

class Image;
class Label;
class SkinRole;
class SkinShip;
class SkinKnife;

class SkinView : public ViewBase {
    TL_COMPONENT_TYPE(SkinView)
public:
    static Ref<SkinView> Instance;

    Ref<SkinRole> skinRole;
    Ref<SkinShip> skinShip;
    Ref<SkinKnife> skinKnife;
    std::vector<SpritePtr> btnSprite;  // [0] not selected, [1] selected
    std::vector<Ref<Image>> btnImage;
    int nowIndex = -1;

    void Awake() override;
    void OnDestroy() override;
    bool OnBack() override;
    void Reflect(Reflector& r) override;

    void Show() override;
    void Hide() override;
    void Init();
    void OnClickTable(int index);
    void ClickClose();

    // Applies a role or ship row's state to a panel's buttons and texts.
    static void ShowState(const SkinRecord& row, bool owned, bool inUse, const Ref<Node>& btnGet,
                          const Ref<Label>& getLable, const Ref<Node>& btnAds, const Ref<Node>& usedNow,
                          const Ref<Label>& tLock, const Ref<Label>& tBuff);
};

}  // namespace tl
