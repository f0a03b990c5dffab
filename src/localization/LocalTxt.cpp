#include "localization/LocalTxt.h"

#include <cctype>

#include "engine/core/Registry.h"

namespace tl {

TL_REGISTER_COMPONENT(LocalTxt);

void LocalTxt::Reflect(Reflector& r) {
    r("textType", textType);
    r("key", key);
    r("uper", uper);
    r("label", label);
    r("tmpUI", tmpUI);
    r("tmp", tmp);
}

void LocalTxt::OnEnable() {
    if (refresh_.Join(this, &LocalTxt::SetText)) SetText();
}

void LocalTxt::OnDisable() { refresh_.Leave(); }

void LocalTxt::SetText() {
    // Before the table has loaded the label keeps its own text; the load's refresh redraws it.
    if (key.empty() || !LocalInit::Instance || !LocalInit::Instance->inited) return;
    std::string text = LocalInit::Instance->Get(key);
    if (text.empty()) return;
    if (uper)
        for (auto& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    WriteLocalLabel(node(), textType, {label, tmpUI, tmp}, text);
}

}  // namespace tl
