#pragma once
// LocalTxtSelf: a label that carries its own text per language (entry 0 serves any language that no
// entry names).
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "localization/LocalLabelKind.h"
#include "localization/LocalRefresh.h"

namespace tl {

class LocalTxtSelf : public Component {
    TL_COMPONENT_TYPE(LocalTxtSelf)
public:
    struct Texts {
        std::string name;  // for the author only
        std::vector<int> languages;
        std::string str;
    };
    LocalLabelKind textType = LocalLabelKind::RichTextScreen;
    std::vector<Texts> texts;
    Ref<Label> label, tmpUI;
    Ref<TextMesh> tmp;
    int language = -1;

    void Reflect(Reflector& r) override;
    void OnEnable() override;
    void OnDisable() override;
    void SetText();

private:
    LocalRefresh refresh_;
};

TL_DECLARE_FIELD_IO(LocalTxtSelf::Texts);

// Language lists in prefab JSON: numbers or names ("ChineseSimplified", "English").
void ReadLanguageList(const Json& j, std::vector<int>& out, LoadContext& ctx);

}  // namespace tl
