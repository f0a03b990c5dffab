/*
 * Edits one line of UTF-8 text and shows it through a Label with a blinking caret Image. While
 * focused, Update turns keys and input method state into changes of text_, caret_ and
 * composition_, and Refresh then carries these to the label, placeholder and caret. The caret
 * counts code points, and ByteOf turns it into a byte offset before the string is cut, so edits
 * keep characters whole. Losing focus goes through DeactivateInputField, which raises onEndEdit.
 */
#include "engine/ui/InputField.h"

#include <cmath>

#include "engine/core/Node.h"
#include "engine/core/Registry.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/MethodRegistry.h"
#include "engine/ui/RectTransform.h"

namespace tl {

TL_REGISTER_COMPONENT(InputField);
TL_REGISTER_METHOD(InputField, SetText);

namespace {

// Byte offset of code point `cp` in s.
size_t ByteOf(const std::string& s, int cp) {
    // Bytes of the form 10xxxxxx continue a character and are skipped with it. For the bytes 61 C3
    // A9, cp 1 gives 1 and cp 2 gives 3; a larger cp stops at the end.
    size_t i = 0;
    for (int n = 0; i < s.size() && n < cp; ++n) {
        ++i;
        while (i < s.size() && (static_cast<unsigned char>(s[i]) & 0xC0) == 0x80) ++i;
    }
    return i;
}

int CodePoints(const std::string& s) {
    int n = 0;
    for (unsigned char c : s)
        if ((c & 0xC0) != 0x80) ++n;
    return n;
}

}  // namespace

void InputField::Reflect(Reflector& r) {
    Selectable::Reflect(r);
    r("textComponent", textComponent);
    r("placeholder", placeholder);
    r("characterLimit", characterLimit);
    r("caretColor", caretColor);
    r("caretWidth", caretWidth);
    r("text", text_);
    r("onValueChanged", onValueChanged);
    r("onEndEdit", onEndEdit);
}

void InputField::Awake() {
    Selectable::Awake();
    if (!textComponent) textComponent = node()->GetComponentInChildren<Label>(true);
    // The caret hangs under the label's node, so Refresh can place it in the label's own
    // rectangle.
    Node* c = Node::Create("Caret", textComponent ? textComponent->node() : node());
    auto* rt = c->AddComponent<RectTransform>();
    // Anchored at the left edge, half way up: x counts from the left and y 0 is the middle.
    rt->SetAnchors({0, 0.5f}, {0, 0.5f});
    auto* img = c->AddComponent<Image>();
    // Otherwise the caret could catch clicks meant for the field.
    img->raycastTarget = false;
    img->color = caretColor;
    caretImage_ = img;
    c->SetActive(false);
}

void InputField::OnEnable() {
    Selectable::OnEnable();
    // Reflect can fill text_ without touching the caret, so it is put at the end here.
    caret_ = CodePoints(text_);
    Refresh();
}

void InputField::OnDisable() {
    Selectable::OnDisable();
    if (focused_) DeactivateInputField();
}

void InputField::SetTextWithoutNotify(const std::string& t) {
    text_ = t;
    if (characterLimit > 0 && CodePoints(text_) > characterLimit) text_.resize(ByteOf(text_, characterLimit));
    // Shorter text may leave the caret past the end; with "hello" cut to a limit of 4, caret 5
    // becomes 4.
    caret_ = std::min(caret_, CodePoints(text_));
    Refresh();
}

void InputField::SetText(const std::string& t) {
    std::string before = text_;
    SetTextWithoutNotify(t);
    // Compared after the limit is applied: with limit 4 and "hell" present, setting "hello" raises
    // nothing.
    if (text_ != before) onValueChanged.Invoke(text_);
}

void InputField::OnPointerClick(PointerEventData&) {
    if (IsInteractable() && !focused_) ActivateInputField();
}

void InputField::ActivateInputField() {
    focused_ = true;
    // Update drops the focus when something else is selected, so the selection must move here as
    // well.
    EventSystem::SetSelected(this);
    caret_ = CodePoints(text_);
    blinkStart_ = Time::unscaledTime();
    Refresh();
}

void InputField::DeactivateInputField() {
    if (!focused_) return;
    // Cleared before onEndEdit runs, so a handler that calls this method again returns at once
    // instead of raising the event twice.
    focused_ = false;
    composition_.clear();
    Refresh();
    onEndEdit.Invoke(text_);
}

// Adds text at the caret and moves the caret behind it before raising the event. With limit 5 and
// "abc" present, "wxyz" is cut to "wx". It does not redraw; Update calls Refresh afterwards.
void InputField::Insert(const std::string& utf8) {
    std::string add;
    for (char ch : utf8)
        if (ch != '\n' && ch != '\r') add += ch;  // one line
    if (add.empty()) return;
    if (characterLimit > 0) {
        int room = characterLimit - CodePoints(text_);
        if (room <= 0) return;
        if (CodePoints(add) > room) add.resize(ByteOf(add, room));
    }
    text_.insert(ByteOf(text_, caret_), add);
    caret_ += CodePoints(add);
    onValueChanged.Invoke(text_);
}

void InputField::Update() {
    if (!focused_) return;
    // This is how a click elsewhere ends editing: the selection has moved, and the field notices
    // on its next update.
    if (EventSystem::selected() != this || !IsInteractable()) {
        DeactivateInputField();
        return;
    }
    bool changed = false;
    if (!Input::inputString().empty()) {
        Insert(Input::inputString());
        changed = true;
    }
    if (Input::GetKeyDown(KeyCode::Backspace) && caret_ > 0) {
        // The two offsets span one whole code point, which may be several bytes.
        size_t a = ByteOf(text_, caret_ - 1), b = ByteOf(text_, caret_);
        text_.erase(a, b - a);
        --caret_;
        onValueChanged.Invoke(text_);
        changed = true;
    }
    // The caret stays put, since the following character moves up to it.
    if (Input::GetKeyDown(KeyCode::Delete) && caret_ < CodePoints(text_)) {
        size_t a = ByteOf(text_, caret_), b = ByteOf(text_, caret_ + 1);
        text_.erase(a, b - a);
        onValueChanged.Invoke(text_);
        changed = true;
    }
    if (Input::GetKeyDown(KeyCode::LeftArrow) && caret_ > 0) --caret_, changed = true;
    if (Input::GetKeyDown(KeyCode::RightArrow) && caret_ < CodePoints(text_)) ++caret_, changed = true;
    if (Input::GetKeyDown(KeyCode::Home)) caret_ = 0, changed = true;
    if (Input::GetKeyDown(KeyCode::End)) caret_ = CodePoints(text_), changed = true;
    if (Input::compositionString() != composition_) {
        composition_ = Input::compositionString();
        changed = true;
    }
    // Restarting the blink keeps the caret visible while the player types or moves it.
    if (changed) blinkStart_ = Time::unscaledTime();
    // Checked after the edits above, so text typed in the same frame is part of what onEndEdit
    // receives.
    if (Input::GetKeyDown(KeyCode::Return) || Input::GetKeyDown(KeyCode::KeypadEnter)) {
        EventSystem::SetSelected(nullptr);
        DeactivateInputField();
        return;
    }
    // Runs even when nothing changed, because the blink depends on time.
    Refresh();
}

void InputField::Refresh() {
    Label* label = textComponent.get();
    std::string shown = text_;
    // The composed text goes into a copy only; text_ changes once the input method delivers it as
    // input.
    if (focused_ && !composition_.empty()) shown.insert(ByteOf(shown, caret_), composition_);
    if (label) label->SetText(shown);
    if (Graphic* p = placeholder.get()) p->SetEnabled(shown.empty() && !focused_);
    Image* caret = caretImage_.get();
    if (!caret) return;
    // Visible in the first half of each second: 1.2 s after the start is on, 1.7 s is off.
    bool blinkOn = std::fmod(Time::unscaledTime() - blinkStart_, 1.0) < 0.5;
    caret->node()->SetActive(focused_ && label && blinkOn);
    if (!focused_ || !label) return;
    auto* lrt = label->rectTransform();
    if (!lrt) return;
    TextStyle st;
    st.fontSize = label->fontSize;
    st.richText = false;
    st.bold = label->bold;
    int pw = 0, ph = 0, fw = 0, fh = 0;
    // Includes the composed text, so the caret stands behind it: "abcd" with caret 2 and "xy" in
    // composition measures "abxy".
    std::string before = shown.substr(0, ByteOf(shown, caret_ + CodePoints(composition_)));
    TextLayout::Measure(before, st, pw, ph);
    TextLayout::Measure(shown, st, fw, fh);
    glm::vec4 r = lrt->rect();
    float hx = (static_cast<int>(label->alignment) % 3) * 0.5f;
    // Start of the aligned line: text 100 wide, centred in 200, starts at 50, and the caret's
    // offset is added to that.
    float x0 = (r.z - fw) * hx;
    auto* crt = caret->rectTransform();
    crt->SetSizeDelta({caretWidth, label->fontSize * 1.15f});
    crt->SetAnchoredPosition({x0 + pw + 1, 0});
    caret->color = caretColor;
}

}  // namespace tl
