/*
 * Keeps one chosen index into a list of options and mirrors it in a caption label and image. The
 * open list is not kept between uses: Show builds it from ordinary nodes, canvases and buttons
 * under the dropdown, and Hide destroys them again. A click on an entry runs through Pick, which
 * closes the list and then goes to SetValue, where the index is clamped and listeners are told
 * only of a real change. Whether the list is open is read from list_ alone.
 */
#include "engine/ui/Dropdown.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/core/Node.h"
#include "engine/core/Registry.h"
#include "engine/render/Graphics.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/MethodRegistry.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace tl {

TL_REGISTER_COMPONENT(Dropdown);
TL_REGISTER_METHOD(Dropdown, SetValue);

// The short string form sets only the text; in the object form a missing key leaves that field of
// v as it was.
void FieldIO<DropdownOption>::Read(const Json& j, DropdownOption& v, LoadContext& ctx) {
    if (j.is_string()) {
        v.text = j.get<std::string>();
        return;
    }
    if (!j.is_object()) return ctx.Error("a dropdown option is a text or {\"text\": ..., \"image\": ...}");
    if (auto t = j.find("text"); t != j.end()) FieldIO<std::string>::Read(*t, v.text, ctx);
    if (auto i = j.find("image"); i != j.end()) FieldIO<SpritePtr>::Read(*i, v.image, ctx);
}

// Writes the object form even for an option that was read from a plain string; Read accepts both.
void FieldIO<DropdownOption>::Write(Json& j, const DropdownOption& v) {
    j = Json::object();
    j["text"] = v.text;
    if (v.image) FieldIO<SpritePtr>::Write(j["image"], v.image);
}

void Dropdown::Reflect(Reflector& r) {
    Selectable::Reflect(r);
    r("options", options);
    r("captionText", captionText);
    r("captionImage", captionImage);
    // Goes straight into value_, with no clamping and no event; OnEnable then brings the caption
    // into line.
    r("value", value_);
    r("onValueChanged", onValueChanged);
    r("itemHeight", itemHeight);
    r("fontSize", fontSize);
    r("listColor", listColor);
    r("itemColor", itemColor);
    r("selectedColor", selectedColor);
    r("textColor", textColor);
    r("listSprite", listSprite);
}

void Dropdown::OnEnable() {
    Selectable::OnEnable();
    RefreshShownValue();
}

void Dropdown::OnDisable() {
    Selectable::OnDisable();
    Hide();
}

void Dropdown::SetValue(int v) {
    // The size is cast to int before subtracting, so an empty list gives max(0, -1) = 0 instead of
    // wrapping. With 3 options, 7 becomes 2, and if 2 is already chosen no event follows.
    v = std::clamp(v, 0, std::max(0, static_cast<int>(options.size()) - 1));
    if (v == value_) return;
    SetValueWithoutNotify(v);
    onValueChanged.Invoke(value_);
}

void Dropdown::SetValueWithoutNotify(int v) {
    value_ = std::clamp(v, 0, std::max(0, static_cast<int>(options.size()) - 1));
    RefreshShownValue();
}

void Dropdown::ClearOptions() {
    options.clear();
    value_ = 0;
    RefreshShownValue();
}

// Keeps value_, so after ClearOptions the first option added shows in the caption at once, without
// an event.
void Dropdown::AddOptions(const std::vector<DropdownOption>& more) {
    options.insert(options.end(), more.begin(), more.end());
    RefreshShownValue();
}

void Dropdown::RefreshShownValue() {
    // An index outside the options, as with an empty list, blanks the caption instead of reading
    // past the end.
    const DropdownOption* o =
        value_ >= 0 && value_ < static_cast<int>(options.size()) ? &options[value_] : nullptr;
    if (Label* l = captionText.get()) l->SetText(o ? o->text : "");
    if (Image* i = captionImage.get()) {
        i->sprite = o ? o->image : nullptr;
        i->SetEnabled(i->sprite != nullptr);
    }
}

void Dropdown::OnPointerClick(PointerEventData&) {
    if (!IsInteractable()) return;
    Tapped([this] {
        if (expanded())
            Hide();
        else
            Show();
    });
}

bool Dropdown::OpensUpward(float listHeight) const {
    auto* self = node()->GetComponent<RectTransform>();
    if (!self || self->size().y <= 0) return false;
    glm::vec4 box = self->ScreenRect();  // screen pixels, y up
    // Converts canvas units to screen pixels. A dropdown 60 units high drawn 30 pixels high gives
    // 0.5, so a 248-unit list plus its 4-unit gap needs 126 pixels.
    float scale = box.w / self->size().y;
    float need = (listHeight + 4) * scale;
    // Below when it fits there (or fits nowhere better), above when only the room above holds it.
    return box.y < need && box.y + box.w + need <= static_cast<float>(Screen::height());
}

void Dropdown::Show() {
    if (expanded() || options.empty() || !isActiveAndEnabled()) return;
    auto* self = node()->GetComponent<RectTransform>();
    float h = itemHeight > 0 ? itemHeight : (self ? self->size().y : 60);

    // A screen-wide catcher under the list closes it on a click anywhere else.
    Node* blocker = Node::Create("Dropdown Blocker", node());
    auto* bc = blocker->AddComponent<Canvas>();
    bc->overrideSorting = true;
    // One below the list's order, so the entries stay above the blocker.
    bc->sortingOrder = 29999;
    auto* brt = blocker->AddComponent<RectTransform>();
    brt->SetSizeDelta({20000, 20000});
    auto* bimg = blocker->AddComponent<Image>();
    bimg->color = Color::Clear();
    // The listeners test this Ref instead of capturing this, so a click that outlives the dropdown
    // does nothing.
    Ref<Dropdown> me(this);
    auto* catcher = blocker->AddComponent<Button>();
    catcher->pressScale = 1;  // it is the whole screen: shrinking it would move nothing anyone sees
    catcher->onClick.AddListener([me] {
        if (me) me->Hide();
    });
    blocker_ = blocker;

    Node* list = Node::Create("Dropdown List", node());
    auto* lc = list->AddComponent<Canvas>();
    lc->overrideSorting = true;
    lc->sortingOrder = 30000;
    auto* lrt = list->AddComponent<RectTransform>();
    // The 8 is the layout group's top and bottom padding: 3 entries of 60 make 188.
    float listHeight = h * options.size() + 8;
    if (OpensUpward(listHeight)) {
        // Anchored across the dropdown's top edge with the pivot at the list's bottom, so it grows
        // upward; the other branch mirrors this. The zero width in the size delta then means the
        // dropdown's own width.
        lrt->SetAnchors({0, 1}, {1, 1});
        lrt->SetPivot({0.5f, 0});
        lrt->SetAnchoredPosition({0, 4});
    } else {
        lrt->SetAnchors({0, 0}, {1, 0});
        lrt->SetPivot({0.5f, 1});
        lrt->SetAnchoredPosition({0, -4});
    }
    lrt->SetSizeDelta({0, listHeight});
    auto* bg = list->AddComponent<Image>();
    bg->color = listColor;
    if (listSprite) {
        bg->sprite = listSprite;
        bg->imageType = ImageType::Sliced;
    }
    auto* vg = list->AddComponent<VerticalLayoutGroup>();
    vg->padding = {4, 4, 4, 4};
    vg->controlChildWidth = true;
    vg->childForceExpandWidth = true;
    for (size_t i = 0; i < options.size(); ++i) {
        Node* item = Node::Create("Item " + std::to_string(i), list);
        auto* irt = item->AddComponent<RectTransform>();
        // The layout group sets the width, so 100 is only a starting value; the height counts.
        irt->SetSizeDelta({100, h});
        auto* img = item->AddComponent<Image>();
        img->color = static_cast<int>(i) == value_ ? selectedColor : itemColor;
        auto* b = item->AddComponent<Button>();
        b->highlightedColor = {0.85f, 0.92f, 1, 1};
        int index = static_cast<int>(i);
        b->onClick.AddListener([me, index] {
            if (me) me->Pick(index);
        });
        float textLeft = 20;
        if (options[i].image) {
            Node* icon = Node::Create("Item Image", item);
            auto* ort = icon->AddComponent<RectTransform>();
            ort->SetAnchors({0, 0.5f}, {0, 0.5f});
            ort->SetPivot({0, 0.5f});
            ort->SetAnchoredPosition({12, 0});
            ort->SetSizeDelta({h * 0.7f * 1.5f, h * 0.7f});
            auto* oi = icon->AddComponent<Image>();
            oi->sprite = options[i].image;
            oi->preserveAspect = true;
            oi->raycastTarget = false;
            // The icon is h * 1.05 wide and starts at 12, which leaves a gap of 12 before the
            // text. For h = 60 it ends at 75 and the text starts at 87.
            textLeft = 24 + h * 1.05f;
        }
        Node* text = Node::Create("Item Label", item);
        auto* trt = text->AddComponent<RectTransform>();
        trt->SetAnchors({0, 0}, {1, 1});
        trt->SetSizeDelta({-textLeft - 12, 0});
        // Shifts the narrowed label so its margins are textLeft on the left and 12 on the right.
        // In a 300-wide entry with textLeft 20 it is 268 wide and moved by 4, spanning 20 to 288.
        trt->SetAnchoredPosition({(textLeft - 12) / 2, 0});
        auto* lab = text->AddComponent<Label>();
        lab->text = options[i].text;
        lab->fontSize = fontSize;
        lab->color = textColor;
        lab->alignment = TextAnchor::MiddleLeft;
        lab->wrap = false;
    }
    list_ = list;
}

// Harmless when already closed. Resetting the refs makes expanded() false at once, so a following
// Show can build a new list.
void Dropdown::Hide() {
    if (Node* l = list_.get()) Destroy(l);
    if (Node* b = blocker_.get()) Destroy(b);
    list_.Reset();
    blocker_.Reset();
}

void Dropdown::Pick(int index) {
    // Closes first, so onValueChanged listeners find the dropdown already shut; picking the
    // current entry just closes it.
    Hide();
    SetValue(index);
}

}  // namespace tl
