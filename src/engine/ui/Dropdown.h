#pragma once
// Dropdown: a button showing the chosen option; a click opens the option list below it (above it when
// the screen has no room below; on top of everything, with a blocker that closes it on a click
// elsewhere); picking an entry sets value.
//
// Prefab: {"type": "Dropdown", "captionText": "@Label", "options": ["简体中文", {"text": "English",
// "image": "Image/ui/flag_en"}], "value": 0, "onValueChanged": "@Canvas:Settings.SetLanguage"}
// The list entries are "<dropdown>/Dropdown List/Item N" (tests tap them by path).
#include <string>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

namespace tl {

struct DropdownOption {
    std::string text;
    SpritePtr image;
};
TL_DECLARE_FIELD_IO(DropdownOption);

class Dropdown : public Selectable, public PointerClickHandler {
    TL_COMPONENT_TYPE(Dropdown)
public:
    std::vector<DropdownOption> options;
    Ref<Label> captionText;
    Ref<Image> captionImage;
    UIEvent<int> onValueChanged;
    // Look of the generated list.
    float itemHeight = 0;  // 0: the dropdown's own height
    int fontSize = 30;
    Color listColor{0.12f, 0.16f, 0.22f, 0.97f};
    Color itemColor{1, 1, 1, 0};
    Color selectedColor{0.27f, 0.55f, 0.85f, 0.9f};
    Color textColor = Color::White();
    SpritePtr listSprite;

    void Reflect(Reflector& r) override;
    void OnEnable() override;
    void OnDisable() override;

    int value() const { return value_; }
    void SetValue(int v);
    void SetValueWithoutNotify(int v);
    void ClearOptions();
    void AddOptions(const std::vector<DropdownOption>& more);
    void RefreshShownValue();

    void Show();
    void Hide();
    // Whether a list this tall opens above the dropdown: only when it would leave the screen below
    // and fits above.
    bool OpensUpward(float listHeight) const;
    bool expanded() const { return static_cast<bool>(list_); }
    void OnPointerClick(PointerEventData& e) override;

private:
    void Pick(int index);
    int value_ = 0;
    Ref<Node> list_, blocker_;
};

}  // namespace tl
