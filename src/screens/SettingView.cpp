/*
 * Opens the settings pop-up and turns its clicks into calls on SoundManager, the save layer and
 * ExchangeView. The switches keep no setting of their own: RefreshUI reads their state back from
 * the sound volumes, both on opening and after a switch click. Other code reaches the view through
 * Instance, which is set in Awake. Clearing the saves takes two steps, a confirmation dialog and
 * then the static DeleteAllSaves, which needs no live view.
 */
#include "screens/SettingView.h"

#include <algorithm>
#include <string>

#include "config/ConfigInit.h"
#include "core/AreaManager.h"
#include "data/DataCenter.h"
#include "data/GameData.h"
#include "data/SaveFiles.h"
#include "data/ServerAsk.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/Registry.h"
#include "engine/ui/MethodRegistry.h"
#include "engine/ui/RectTransform.h"
#include "frame/SoundManager.h"
#include "frame/Tips.h"
#include "localization/ScreenText.h"
#include "screens/ExchangeView.h"

namespace tl {

TL_REGISTER_COMPONENT(SettingView);
TL_REGISTER_METHOD(SettingView, Show);
TL_REGISTER_METHOD(SettingView, Hide);
TL_REGISTER_METHOD(SettingView, ClickMusicSwitch);
TL_REGISTER_METHOD(SettingView, ClickSoundSwitch);
TL_REGISTER_METHOD(SettingView, ClickService);
TL_REGISTER_METHOD(SettingView, ClickClear);
TL_REGISTER_METHOD(SettingView, ClickExchangeCode);

Ref<SettingView> SettingView::Instance;

void SettingView::Reflect(Reflector& r) {
    ViewBase::Reflect(r);
    r("musicSwitchs", musicSwitchs);
    r("soundSwitchs", soundSwitchs);
    r("btnKefu", btnKefu);
    r("btnClear", btnClear);
    r("btnExchange", btnExchange);
    r("btnLanguage", btnLanguage);
    r("isMusicOn", isMusicOn);
    r("isSoundOn", isSoundOn);
    r("hideExtraButtons", hideExtraButtons);
}

void SettingView::Awake() {
    ViewBase::Awake();
    Instance = this;
}

void SettingView::OnDestroy() {
    // Another SettingView may have taken over Instance in its own Awake; the check keeps this one
    // from clearing that newer reference.
    if (Instance == this) Instance.Reset();
    ViewBase::OnDestroy();
}

void SettingView::Show() {
    // Nothing here turns the buttons on again, so hideExtraButtons needs its value before the
    // first opening.
    if (hideExtraButtons) {
        for (auto* b : {&btnKefu, &btnClear, &btnLanguage, &btnExchange})
            if (*b) (*b)->SetActive(false);
    } else {
        FitExtras();
    }
    SoundManager::Play("UIClick");
    RefreshUI();
    AnimPopupShow();
}

void SettingView::FitExtras() {
    // The panel may grow only once, or it would get taller at each opening. The flag is set after
    // every lookup has succeeded, so an attempt that found something absent is repeated at the
    // next Show.
    if (extrasFitted_ || !anim || !btnKefu || !btnKefu->parent()) return;
    auto* panel = anim->GetComponent<RectTransform>();
    auto* extras = btnKefu->parent()->GetComponent<RectTransform>();
    if (!panel || !extras) return;
    extrasFitted_ = true;
    // Only the height changes: extras 100 high add 100 + 40 = 140.
    panel->SetSizeDelta(panel->sizeDelta + glm::vec2(0, extras->size().y + kExtrasMargin));
}

static void ShowSwitch(const std::vector<Ref<Node>>& pair, bool on) {
    if (pair.size() > 0 && pair[0]) pair[0]->SetActive(on);
    if (pair.size() > 1 && pair[1]) pair[1]->SetActive(!on);
}

void SettingView::RefreshUI() {
    auto* sound = SoundManager::Instance.get();
    // The comparison is strict, so a volume of exactly 0.2 reads as off. Without a SoundManager
    // both switches read as off.
    isMusicOn = sound && sound->Musicvolume() > kOnAbove;
    isSoundOn = sound && sound->Soundvolume() > kOnAbove;
    ShowSwitch(musicSwitchs, isMusicOn);
    ShowSwitch(soundSwitchs, isSoundOn);
}

void SettingView::ClickMusicSwitch(bool on) {
    LogInfo(std::string("点击音乐开关") + (on ? "True" : "False"));
    isMusicOn = on;
    if (SoundManager::Instance) SoundManager::Instance->SwitchMusic(on);
    // RefreshUI overwrites the flag set above with what the volume now says, so the picture
    // follows the sound and not the click.
    RefreshUI();
}

void SettingView::ClickSoundSwitch(bool on) {
    isSoundOn = on;
    if (SoundManager::Instance) SoundManager::Instance->SwitchSound(on);
    RefreshUI();
}

void SettingView::ClickClear() {
    auto text = ScreenText;
    if (!Tips::single) return;
    Tips::single->ShowDialog(
        text("deleteallsaves", "删除所有存档?"),
        [text] {
            DeleteAllSaves();
            Tips::Show(text("savesdeleted", "存档已删除!"));
        },
        {}, text("tiptitle", "提示"), text("delete", "删除"), text("cancel", "取消"));
}

void SettingView::DeleteAllSaves() {
    auto& data = GameData::Single();
    data.DeleteData();
    // DeleteData covers the current area only; "all saves" includes the areas visited before.
    const std::string& openId = ServerAsk::Single().OpenId();
    // The count is at least 1, and 4 when no configuration is loaded. With 6 maps and current area
    // 2, the loop deletes the files of 0, 1, 3, 4 and 5.
    int areas = ConfigInit::Instance ? std::max(ConfigInit::Instance->MapCount(), 1) : 4;
    for (int area = 0; area < areas; ++area)
        if (area != GameData::Area()) DataCenter::Instance().DeleteFile(SaveFiles::AreaFile(openId, area));
    LogInfo("删除了所有存档");
    // A fresh player starts in the first sea area with the game scene loaded anew (the guide included).
    AreaManager::SetCurrentArea(0);
    if (AreaManager::Exists()) AreaManager::Single().GetGameData("");
}

void SettingView::ClickExchangeCode() {
    if (ExchangeView::Instance) ExchangeView::Instance->Show("");
    HideWithoutAnim();
}

bool SettingView::OnBack() {
    Hide();
    return true;
}

}  // namespace tl
