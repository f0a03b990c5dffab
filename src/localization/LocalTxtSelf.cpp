/*
 * Shows a text chosen from the component's own list by the current language, without using the
 * language table. Enabling joins the redraw notifications and draws at once. ReadLanguageList,
 * which LocalImage uses too, parses the language lists of the entries.
 */
#include "localization/LocalTxtSelf.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/Registry.h"
#include "localization/Language.h"

namespace tl {

TL_REGISTER_COMPONENT(LocalTxtSelf);

void ReadLanguageList(const Json& j, std::vector<int>& out, LoadContext& ctx) {
    // The old list is dropped even when the new value is rejected; after a bad element, those
    // before it remain.
    out.clear();
    if (!j.is_array()) return ctx.Error("languages is a list of numbers or names");
    for (auto& e : j) {
        if (e.is_number_integer()) {
            out.push_back(e.get<int>());
        } else if (e.is_string()) {
            auto l = Language::Parse(e.get<std::string>());
            if (!l) return ctx.Error("unknown language \"" + e.get<std::string>() + "\"");
            out.push_back(*l);
        } else {
            return ctx.Error("a language is a number or a name");
        }
    }
}

void FieldIO<LocalTxtSelf::Texts>::Read(const Json& j, LocalTxtSelf::Texts& v, LoadContext& ctx) {
    if (!j.is_object()) return ctx.Error("a text entry is {\"name\", \"languages\", \"str\"}");
    for (auto& [k, val] : j.items()) {
        if (k == "name")
            FieldIO<std::string>::Read(val, v.name, ctx);
        else if (k == "languages")
            ReadLanguageList(val, v.languages, ctx);
        else if (k == "str")
            FieldIO<std::string>::Read(val, v.str, ctx);
        else
            ctx.Error("unknown text entry field \"" + k + "\"");
    }
}

void FieldIO<LocalTxtSelf::Texts>::Write(Json& j, const LocalTxtSelf::Texts& v) {
    // Languages are written as numbers, which ReadLanguageList takes back unchanged.
    j = {{"name", v.name}, {"languages", v.languages}, {"str", v.str}};
}

void LocalTxtSelf::Reflect(Reflector& r) {
    r("textType", textType);
    r("texts", texts);
    r("label", label);
    r("tmpUI", tmpUI);
    r("tmp", tmp);
}

void LocalTxtSelf::OnEnable() {
    if (refresh_.Join(this, &LocalTxtSelf::SetText)) SetText();
}

void LocalTxtSelf::OnDisable() { refresh_.Leave(); }

void LocalTxtSelf::SetText() {
    LocalInit* li = LocalInit::Instance.get();
    if (!li) return;
    // This is the first language of the chosen cfgs entry, not always the device's. With the
    // default cfgs a ChineseTraditional (41) device arrives here as 40, so an entry listing only
    // 41 is not picked.
    language = li->language;
    std::string text;
    for (auto& t : texts)
        if (std::find(t.languages.begin(), t.languages.end(), language) != t.languages.end()) {
            text = t.str;
            break;
        }
    // An entry that matches but has an empty text falls back to entry 0 as well.
    if (text.empty() && !texts.empty()) text = texts[0].str;
    if (text.empty()) {
        LogError("没有找到对应语言的图片");
        return;
    }
    WriteLocalLabel(node(), textType, {label, tmpUI, tmp}, text);
}

}  // namespace tl
