/*
 * Decides which children a layout group handles and whether they need placing again. Arrange
 * collects the children, hashes them with the group's own state, and calls the derived DoArrange
 * only when that hash differs from the stored one. Derived groups size children with PreferredOf
 * and write results through Place. A derived parameter must go into ParamHash, or changing it
 * alone triggers nothing.
 */
#include "engine/ui/LayoutGroup.h"

#include <cstring>
#include <functional>

#include "engine/core/Node.h"
#include "engine/render/Text.h"
#include "engine/ui/FastCast.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"

namespace tl {
namespace {

// Depends on order, so swapping two children changes the signature.
uint64_t Mix(uint64_t h, uint64_t v) { return (h ^ (v + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2))); }
uint64_t Bits(float f) {
    uint32_t u;
    // Copies the bit pattern, because a cast to integer would make 0.25 and 0.75 equal.
    std::memcpy(&u, &f, sizeof u);
    return u;
}

}  // namespace

void LayoutGroup::Reflect(Reflector& r) {
    r("padding", padding);
    r("childAlignment", childAlignment);
}

uint64_t LayoutGroup::ParamHash() const {
    uint64_t h = 1;
    for (int i = 0; i < 4; ++i) h = Mix(h, Bits(padding[i]));
    return Mix(h, static_cast<uint64_t>(childAlignment));
}

std::vector<RectTransform*> LayoutGroup::Children() const {
    std::vector<RectTransform*> out;
    Node* n = node();
    for (size_t i = 0; i < n->childCount(); ++i) {
        Node* c = n->GetChild(i);
        if (!c->activeSelf()) continue;
        auto* rt = FastGet<RectTransform>(c);
        if (!rt) continue;
        // A disabled LayoutElement does not take its child out.
        if (auto* le = FastGet<LayoutElement>(c); le && le->enabled() && le->ignoreLayout) continue;
        out.push_back(rt);
    }
    return out;
}

glm::vec2 LayoutGroup::PreferredOf(RectTransform* child, bool content) {
    Node* n = child->node();
    glm::vec2 size = child->size();
    bool measured = false;
    if (auto* g = FastGet<LayoutGroup>(n); g && g->enabled()) {
        size = g->ContentSize();
        measured = true;
    } else if (content) {
        if (auto* gr = FastGet<Graphic>(n); gr && gr->enabled()) {
            size = gr->PreferredSize();
            measured = true;
        }
    }
    (void)measured;
    // Applied last and per axis, so it overrides whatever was found above. A 120x30 label with
    // preferredWidth 200 and height -1 gives 200x30.
    if (auto* le = FastGet<LayoutElement>(n); le && le->enabled()) {
        if (le->preferredWidth >= 0) size.x = le->preferredWidth;
        if (le->preferredHeight >= 0) size.y = le->preferredHeight;
    }
    return size;
}

// Needs a RectTransform on the node; Arrange checks this first. Label text and nested groups'
// signatures are mixed in, so an edited text or a rearranged inner group makes this group arrange
// again.
uint64_t LayoutGroup::Signature(const std::vector<RectTransform*>& kids) const {
    auto* self = FastGet<RectTransform>(node());
    uint64_t h = Mix(ParamHash(), self->layoutVersion());
    h = Mix(h, Bits(self->size().x));
    h = Mix(h, Bits(self->size().y));
    for (auto* k : kids) {
        h = Mix(h, k->handle().index);
        h = Mix(h, k->handle().generation);
        h = Mix(h, k->layoutVersion());
        Node* kn = k->node();
        for (auto& c : kn->components()) {
            if (auto* lab = FastCast<Label>(c.get()))
                h = Mix(h, std::hash<std::string>{}(lab->text) + static_cast<uint64_t>(lab->fontSize));
            else if (auto* le = FastCast<LayoutElement>(c.get()))
                h = Mix(h, Bits(le->preferredWidth) * 31 + Bits(le->preferredHeight) + le->ignoreLayout);
            else if (auto* g = FastCast<LayoutGroup>(c.get()))
                h = Mix(h, g->signature_);
        }
    }
    return Mix(h, kids.size());
}

bool LayoutGroup::Arrange() {
    if (!FastGet<RectTransform>(node())) return false;
    auto kids = Children();
    if (Signature(kids) == signature_) return false;
    DoArrange(kids);
    ++arranges_;
    // Sizes the arrangement set are part of the state compared next time.
    signature_ = Signature(kids);
    return true;
}

// Both anchors sit at the parent's top left, so the size delta is the size itself. y turns
// negative because it counts downwards here: size 100x40 with a centred pivot at (10, 20) gives
// position (60, -40).
void LayoutGroup::Place(RectTransform* child, float x, float y, glm::vec2 size) {
    child->SetAnchors({0, 1}, {0, 1});
    child->SetSizeDelta(size);
    child->SetAnchoredPosition({x + child->pivot.x * size.x, -(y + (1 - child->pivot.y) * size.y)});
}

}  // namespace tl
