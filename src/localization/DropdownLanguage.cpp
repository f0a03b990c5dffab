/*
 * Keeps a drop-down and the shared LocalInit in step, in both directions. A pick sets the language
 * and calls LocalInit's Refresh, while this component's own Refresh copies languageIndex back into
 * the lists.
 */
#include "localization/DropdownLanguage.h"

#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/Registry.h"

namespace tl {

TL_REGISTER_COMPONENT(DropdownLanguage);

void DropdownLanguage::Fill(Dropdown* d) {
    LocalInit* li = LocalInit::Instance.get();
    d->ClearOptions();
    std::vector<DropdownOption> opts;
    // One option per entry in the same order, so an option's index is also the index into cfgs.
    for (auto& item : li->cfgs)
        opts.push_back({item.showName, item.flag.empty() ? nullptr : Sprite::Load(item.flag)});
    d->AddOptions(opts);
    // The listener tests this reference on each call and does nothing once the component is gone.
    Ref<DropdownLanguage> me(this);
    d->onValueChanged.AddListener([me](int i) {
        if (me) me->OnDropdownValueChanged(i);
    });
}

void DropdownLanguage::OnEnable() {
    LocalInit* li = LocalInit::Instance.get();
    if (!li) {
        LogError("没有LocalInit实例，无法加载语言配置");
        return;
    }
    // Filled and connected only while the field is still empty, so enabling again connects nothing twice.
    if (!dropdown) {
        dropdown = node()->GetComponent<Dropdown>();
        if (Dropdown* d = dropdown.get()) Fill(d);
    }
    refresh_.Join(this, &DropdownLanguage::Refresh);
    Refresh();
}

void DropdownLanguage::OnDisable() { refresh_.Leave(); }

void DropdownLanguage::Refresh() {
    LocalInit* li = LocalInit::Instance.get();
    if (!li) return;
    // Set without notifying; otherwise the change would come back as a player's pick and refresh
    // everything again.
    for (Dropdown* d : {dropdown.get(), dropdownTMP.get()})
        if (d && d->value() != li->languageIndex) d->SetValueWithoutNotify(li->languageIndex);
}

void DropdownLanguage::OnDropdownValueChanged(int index) {
    LocalInit* li = LocalInit::Instance.get();
    // An entry without languages leaves the current one in place.
    if (!li || index < 0 || index >= static_cast<int>(li->cfgs.size()) || li->cfgs[index].languages.empty())
        return;
    LogInfo("更换了语言");
    li->language = li->cfgs[index].languages[0];
    li->Refresh();
}

}  // namespace tl
