#pragma once
// SettingView: the settings pop-up. Music and sound switches follow the master volumes (a volume above
// 0.2 reads as on); the customer-service, delete-all-saves, redeem-code and language buttons are hidden
// each time it opens unless the scene keeps them.
#include <vector>

#include "frame/ViewBase.h"

namespace tl {

class SettingView : public ViewBase {
    TL_COMPONENT_TYPE(SettingView)
public:
    static constexpr float kOnAbove = 0.2f;

    static Ref<SettingView> Instance;

    std::vector<Ref<Node>> musicSwitchs;  // [0] the "on" look, [1] the "off" look
    std::vector<Ref<Node>> soundSwitchs;
    Ref<Node> btnKefu, btnClear, btnExchange, btnLanguage;
    bool isMusicOn = true;
    bool isSoundOn = true;
    // Whether opening hides the four extra buttons (the shipped game does).
    bool hideExtraButtons = true;
    static constexpr float kExtrasMargin = 40;

    void Awake() override;
    void OnDestroy() override;
    bool OnBack() override;
    void Reflect(Reflector& r) override;

    void Show() override;
    void Hide() override { AnimPopupHide(); }
    // With the extra buttons kept, the panel grows at the bottom to hold them (it is laid out small).
    void FitExtras();
    void RefreshUI();
    void ClickMusicSwitch(bool on);
    void ClickSoundSwitch(bool on);
    void ClickService() {}
    void ClickClear();
    void ClickExchangeCode();

    // Removes both records of this sea area and the area records of every other sea area, then starts
    // the current area afresh.
    static void DeleteAllSaves();

private:
    bool extrasFitted_ = false;
};

}  // namespace tl
