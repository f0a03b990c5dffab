#pragma once
// InputField: one line of UTF-8 text typed by the player. A click focuses it; typed text (SDL text
// input, so input methods for Chinese work: the text being composed shows at the caret) goes in at the
// caret; Backspace/Delete, Left/Right, Home/End edit; Return ends editing. A click elsewhere ends it too.
//
// Prefab: {"type": "InputField", "textComponent": "@Text", "placeholder": "@Placeholder", "characterLimit":
// 12, "onEndEdit": "@Canvas:Redeem.OnCode"}
#include <string>

#include "engine/ui/Label.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

namespace tl {

class Image;

class InputField : public Selectable, public PointerClickHandler {
    TL_COMPONENT_TYPE(InputField)
public:
    Ref<Label> textComponent;
    Ref<Graphic> placeholder;
    int characterLimit = 0;  // code points; 0 no limit
    Color caretColor{0.1f, 0.1f, 0.1f, 1};
    float caretWidth = 3;
    UIEvent<std::string> onValueChanged;
    UIEvent<std::string> onEndEdit;

    void Reflect(Reflector& r) override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    const std::string& text() const { return text_; }
    void SetText(const std::string& t);
    void SetTextWithoutNotify(const std::string& t);
    bool isFocused() const { return focused_; }
    void ActivateInputField();
    void DeactivateInputField();
    // Caret position in code points.
    int caretPosition() const { return caret_; }

    void OnPointerClick(PointerEventData& e) override;

private:
    void Insert(const std::string& utf8);
    void Refresh();
    std::string text_;
    std::string composition_;
    int caret_ = 0;
    bool focused_ = false;
    Ref<Image> caretImage_;
    double blinkStart_ = 0;
};

}  // namespace tl
