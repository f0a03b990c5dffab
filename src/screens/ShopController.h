#pragma once
// ShopController: joins the shop's model and view. Sits beside ShopView on the screen's node.
#include <memory>
#include <string>

#include "config/GameConfig.h"
#include "engine/core/Component.h"

namespace tl {

class ShopView;
class ShopModel;

class ShopController : public Component {
    TL_COMPONENT_TYPE(ShopController)
public:
    static constexpr const char* keySinkerOnOff = "keySinkerOnOff";
    // An upgrade happened since the shop was last shown; the shop saves when it closes.
    static inline bool updated = false;

    Ref<ShopView> m_View;
    std::shared_ptr<ShopModel> m_Model;

    void Reflect(Reflector& r) override;
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void Init();
    void RefreshUI();
    void OnViewShow();
    void ClickUpgrade();
    void OnTabSwitched(GameConfig::ShopItemType type);
    // The sinker switch's buttons: 1 turns it on, 0 off.
    void ClickOnOff(int isOn);

    // The stored sinker switch; on for a player who never touched it.
    static bool SinkerOn();
    // Whether a line is locked at the player's best depth, and the depth that unlocks it (0 when never).
    static int UnlockDepth(GameConfig::ShopItemType type);
};

}  // namespace tl
