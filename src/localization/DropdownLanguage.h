#pragma once
// DropdownLanguage: the language picker. Fills the drop-down on its node with LocalInit's languages and
// switches the language when the player picks one (every enabled localized component redraws).
#include "engine/core/Component.h"
#include "engine/ui/Dropdown.h"
#include "localization/LocalInit.h"
#include "localization/LocalRefresh.h"

namespace tl {

class DropdownLanguage : public Component {
    TL_COMPONENT_TYPE(DropdownLanguage)
public:
    // Both are found on the own node; the game's drop-downs are one kind, so dropdownTMP stays empty
    // unless the scene names a second list.
    Ref<Dropdown> dropdown, dropdownTMP;

    void Reflect(Reflector& r) override {
        r("dropdown", dropdown);
        r("dropdownTMP", dropdownTMP);
    }
    void OnEnable() override;
    void OnDisable() override;
    void Refresh();
    void OnDropdownValueChanged(int index);

private:
    void Fill(Dropdown* d);
    LocalRefresh refresh_;
};

}  // namespace tl
