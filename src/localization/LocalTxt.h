#pragma once
// LocalTxt: a label that shows the current language's text of `key`, redrawn when the language changes
// (while enabled) and whenever it is enabled.
#include <string>

#include "engine/core/Component.h"
#include "localization/LocalLabelKind.h"
#include "localization/LocalRefresh.h"

namespace tl {

class LocalTxt : public Component {
    TL_COMPONENT_TYPE(LocalTxt)
public:
    LocalLabelKind textType = LocalLabelKind::RichTextScreen;
    std::string key;
    bool uper = false;
    Ref<Label> label, tmpUI;
    Ref<TextMesh> tmp;

    void Reflect(Reflector& r) override;
    void OnEnable() override;
    void OnDisable() override;
    void SetText();

private:
    LocalRefresh refresh_;
};

}  // namespace tl
