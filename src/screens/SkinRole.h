#pragma once
// SkinRole: the role tab of the skins screen: the list of roles, a large preview of the chosen one,
// its bonus and the claim / use / advertisement button.
#include <map>

#include "engine/core/Component.h"

namespace tl {

class Label;
class Node;
class RoleItemUI;

class SkinRole : public Component {
    TL_COMPONENT_TYPE(SkinRole)
public:
    // Left out of the list (a redeem-code role); a player using it sees role 0 selected.
    static constexpr int kHiddenRole = 9;

    Ref<RoleItemUI> skinItem;
    Ref<Node> btnGet, btnAds, usedNow, roleParent;
    Ref<Label> tName, getLable, tLock, tBuff;
    std::map<int, Ref<RoleItemUI>> items;
    Ref<Node> cacheObj;
    int nowId = -1;

    void Reflect(Reflector& r) override;
    void Init();
    void ClickItem(int id);
    void RefreshUI();
    void ClickGet();
    void ClickAds();
};

}  // namespace tl
