/*
 * Lays children out in one line, for the horizontal and vertical groups alike. axis_ picks the
 * vector component that runs along the line (a); the other runs across it (b), so the same code
 * serves both. ContentSize adds up the room the children need, and DoArrange shares out the room
 * there is.
 */
#include "engine/ui/LinearLayoutGroup.h"

#include <algorithm>

#include "engine/core/Node.h"
#include "engine/core/Registry.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace tl {

TL_REGISTER_COMPONENT(HorizontalLayoutGroup);
TL_REGISTER_COMPONENT(VerticalLayoutGroup);

void LinearLayoutGroup::Reflect(Reflector& r) {
    LayoutGroup::Reflect(r);
    r("spacing", spacing);
    r("controlChildWidth", controlChildWidth);
    r("controlChildHeight", controlChildHeight);
    r("childForceExpandWidth", childForceExpandWidth);
    r("childForceExpandHeight", childForceExpandHeight);
    r("reverseArrangement", reverseArrangement);
}

uint64_t LinearLayoutGroup::ParamHash() const {
    uint64_t h = LayoutGroup::ParamHash();
    // Spacing counts in steps of 1/1024, so 0.5 becomes 512 and fractions still matter.
    h = h * 1099511628211ull + static_cast<uint64_t>(spacing * 1024);
    // One bit for each switch: controlChildWidth and reverseArrangement alone give 17.
    h = h * 1099511628211ull + (controlChildWidth | controlChildHeight << 1 | childForceExpandWidth << 2 |
                                childForceExpandHeight << 3 | reverseArrangement << 4);
    return h;
}

glm::vec2 LinearLayoutGroup::ContentSize() {
    auto kids = Children();
    int a = axis_, b = 1 - axis_;
    bool control[2] = {controlChildWidth, controlChildHeight};
    glm::vec2 out(padding.x + padding.y, padding.z + padding.w);
    float along = 0, across = 0;
    for (auto* k : kids) {
        glm::vec2 p = PreferredOf(k, control[a] || control[b]);
        glm::vec2 cur = k->size();
        along += control[a] ? p[a] : cur[a];
        across = std::max(across, control[b] ? p[b] : cur[b]);
    }
    // The check matters: the count is unsigned, and 0 - 1 would wrap. Three children of 50 with
    // spacing 10 take 170, before padding.
    if (!kids.empty()) along += spacing * (kids.size() - 1);
    out[a] += along;
    out[b] += across;
    return out;
}

void LinearLayoutGroup::DoArrange(const std::vector<RectTransform*>& kidsIn) {
    auto* self = node()->GetComponent<RectTransform>();
    glm::vec2 size = self->size();
    int a = axis_, b = 1 - axis_;
    bool control[2] = {controlChildWidth, controlChildHeight};
    bool expand[2] = {childForceExpandWidth, childForceExpandHeight};
    glm::vec2 inner(size.x - padding.x - padding.y, size.y - padding.z - padding.w);
    // A copy, so reversing leaves the list Arrange hashes afterwards in its order.
    std::vector<RectTransform*> kids = kidsIn;
    if (reverseArrangement) std::reverse(kids.begin(), kids.end());
    size_t n = kids.size();
    // Must come before n - 1 and the division by n.
    if (n == 0) return;

    std::vector<glm::vec2> sizes(n);
    float total = spacing * (n - 1);
    for (size_t i = 0; i < n; ++i) {
        glm::vec2 p = (control[0] || control[1]) ? PreferredOf(kids[i], true) : kids[i]->size();
        glm::vec2 cur = kids[i]->size();
        sizes[i] = {control[0] ? p.x : cur.x, control[1] ? p.y : cur.y};
        // Stretching across the line replaces the preferred size, but only where the group
        // controls it.
        if (control[b] && expand[b]) sizes[i][b] = inner[b];
        total += sizes[i][a];
    }
    // Never negative: children too long for the group run past its end and are not shrunk.
    float extra = std::max(0.f, inner[a] - total);
    float slotExtra = expand[a] ? extra / n : 0;
    // Controlled children grow by their share; others keep their size and get a wider slot in the
    // loop below. With 300 inside, two children of 100 and spacing 20, each share is 40:
    // controlled children become 140, others sit in slots of 140.
    if (expand[a] && control[a])
        for (auto& s : sizes) s[a] += slotExtra;
    // Alignment: 0 start, 0.5 middle, 1 end along each axis (y counted downwards).
    int an = static_cast<int>(childAlignment);
    float align[2] = {(an % 3) * 0.5f, (an / 3) * 0.5f};
    // Without expansion the spare room goes in front of the first child, moving the whole line by
    // the alignment.
    float pos = (a == 0 ? padding.x : padding.z) + (expand[a] ? 0 : extra * align[a]);
    for (size_t i = 0; i < n; ++i) {
        float slot = sizes[i][a] + (expand[a] && !control[a] ? slotExtra : 0);
        float inSlot = (slot - sizes[i][a]) * align[a];
        // Each child is aligned across the line on its own; one larger than the inner size gives a
        // negative offset when centred and overhangs both sides.
        float cross = (b == 0 ? padding.x : padding.z) + (inner[b] - sizes[i][b]) * align[b];
        glm::vec2 at;
        at[a] = pos + inSlot;
        at[b] = cross;
        Place(kids[i], at.x, at.y, sizes[i]);
        pos += slot + spacing;
    }
}

}  // namespace tl
