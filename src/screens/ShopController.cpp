/*
 * Connects the shop's model and view through callbacks. A tab or upgrade click goes from the view
 * to the model, which looks up the row and raises OnDataChanged, and RefreshUI then redraws tabs,
 * panel and lock. The sinker switch bypasses the model: it is stored straight in DataCenter and
 * only the two switch buttons are redrawn.
 */
#include "screens/ShopController.h"

#include "config/ConfigInit.h"
#include "data/DataCenter.h"
#include "data/GameData.h"
#include "engine/core/Node.h"
#include "engine/core/Registry.h"
#include "engine/ui/MethodRegistry.h"
#include "frame/SoundManager.h"
#include "localization/LocalInit.h"
#include "screens/ShopContent.h"
#include "screens/ShopModel.h"
#include "screens/ShopView.h"

namespace tl {

TL_REGISTER_COMPONENT(ShopController);
TL_REGISTER_METHOD(ShopController, ClickOnOff);

using Type = GameConfig::ShopItemType;

void ShopController::Reflect(Reflector& r) { r("m_View", m_View); }

void ShopController::Awake() {
    if (!m_View) m_View = GetComponent<ShopView>();
}

void ShopController::Start() { Init(); }

void ShopController::Init() {
    if (!m_View) return;
    m_View->InitUI();
    m_Model = std::make_shared<ShopModel>();
    // The callbacks keep a Ref and test it before each call instead of relying on a bare this.
    Ref<ShopController> self(this);
    m_Model->OnDataChanged = [self] {
        if (self) self->RefreshUI();
    };
    m_View->OnTabSwitched = [self](Type t) {
        if (self) self->OnTabSwitched(t);
    };
    m_View->OnShow = [self] {
        if (self) self->OnViewShow();
    };
    if (auto* content = m_View->shopContent.get())
        content->OnItemUpgrade = [self] {
            if (self) self->ClickUpgrade();
        };
    // A successful lookup already redraws through OnDataChanged. The call after it covers a miss,
    // which raises no event, so the tabs and lock state are still set.
    m_Model->RefreshData();
    RefreshUI();
}

void ShopController::OnDestroy() {
    // The view's callbacks are cleared as well as the model's, so later clicks or a later Show
    // find them empty and skip them.
    if (m_View) {
        m_View->OnTabSwitched = nullptr;
        m_View->OnShow = nullptr;
        if (auto* content = m_View->shopContent.get()) content->OnItemUpgrade = nullptr;
    }
    if (m_Model) m_Model->OnDataChanged = nullptr;
    m_Model.reset();
}

bool ShopController::SinkerOn() { return DataCenter::Instance().GetInt(keySinkerOnOff, 1) == 1; }

int ShopController::UnlockDepth(Type type) {
    auto* c = ConfigInit::Instance.get();
    if (!c) return 0;
    if (type == Type::Light) return c->GameConfig().lightUnlock;
    if (type == Type::Sinker) return c->GameConfig().sinkerUnlock;
    return 0;
}

void ShopController::RefreshUI() {
    if (!m_View || !m_Model) return;
    Type tab = m_Model->CurrentTab;
    m_View->SwitchTab(tab);
    m_View->RefreshUI(m_Model->shopViewData.get(), tab);
    auto* content = m_View->shopContent.get();
    if (!content) return;
    int unlock = UnlockDepth(tab);
    bool isLocked = false;
    if (tab == Type::Light) {
        content->ShowOnOff(-1);
        // Reaching the depth is enough: with an unlock depth of 50, a best of 49 is locked and 50
        // is open.
        isLocked = GameData::Single().MaxDepth() < unlock;
    } else if (tab == Type::Sinker) {
        content->ShowOnOff(DataCenter::Instance().GetInt(keySinkerOnOff, 1));
        isLocked = GameData::Single().MaxDepth() < unlock;
    } else {
        content->ShowOnOff(-1);
    }
    if (isLocked) {
        std::string text = LocalInit::Text("depthunlock");
        auto at = text.find("{0}");
        // The 3 is the length of "{0}"; a translation without the placeholder is shown unchanged.
        if (at != std::string::npos) text.replace(at, 3, std::to_string(unlock));
        content->SetlockLabel(text);
    }
    content->ShowLock(isLocked);
}

void ShopController::OnViewShow() {
    // Each visit starts with no upgrade to save; ShopModel sets the flag and ShopView::Hide reads
    // it.
    updated = false;
    if (m_Model) m_Model->RefreshData();  // coins and levels may have changed since the last visit
    RefreshUI();
}

void ShopController::ClickUpgrade() {
    if (m_Model) m_Model->Upgrade();
}

void ShopController::OnTabSwitched(Type type) {
    if (m_Model) m_Model->SwitchTab(type);
}

void ShopController::ClickOnOff(int isOn) {
    if (!m_Model || m_Model->CurrentTab != Type::Sinker) return;
    SoundManager::Play("UIClick");
    // Values other than 1 are stored as 0, so SinkerOn and ShowOnOff meet only the two states
    // written here or the default of 1.
    DataCenter::Instance().SetInt(keySinkerOnOff, isOn == 1 ? 1 : 0);
    DataCenter::Instance().PrefsSave();
    if (m_View && m_View->shopContent.get()) m_View->shopContent.get()->ShowOnOff(isOn == 1 ? 1 : 0);
}

}  // namespace tl
