/*
 * Turns anchors, pivot and sizeDelta into a size and a local position for the node. Reading rect()
 * calls Sync, which asks the parent's rect() first and so works its way up the tree, then runs
 * Place if the parent's rectangle changed. The first Place puts the node at anchoredPosition_;
 * from then on the node's own position is the truth and the anchored position is derived as its
 * distance from anchorRef_. layoutVersion_ tells children and caches that the rectangle changed.
 */
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/mat4x4.hpp>

#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/Registry.h"
#include "engine/ui/FastCast.h"

namespace tl {

TL_REGISTER_COMPONENT(RectTransform);

namespace {

struct Preset {
    const char* name;
    glm::vec2 min, max;
};

// Y grows upward, so the top presets have y = 1. Equal min and max pin the rectangle to a point;
// where they differ, it stretches with the parent on that axis.
const Preset kPresets[] = {
    {"top-left", {0, 1}, {0, 1}},           {"top", {0.5f, 1}, {0.5f, 1}},
    {"top-right", {1, 1}, {1, 1}},          {"left", {0, 0.5f}, {0, 0.5f}},
    {"center", {0.5f, 0.5f}, {0.5f, 0.5f}}, {"right", {1, 0.5f}, {1, 0.5f}},
    {"bottom-left", {0, 0}, {0, 0}},        {"bottom", {0.5f, 0}, {0.5f, 0}},
    {"bottom-right", {1, 0}, {1, 0}},       {"stretch", {0, 0}, {1, 1}},
    {"stretch-top", {0, 1}, {1, 1}},        {"stretch-bottom", {0, 0}, {1, 0}},
    {"stretch-left", {0, 0}, {0, 1}},       {"stretch-right", {1, 0}, {1, 1}},
    {"stretch-h", {0, 0.5f}, {1, 0.5f}},    {"stretch-v", {0.5f, 0}, {0.5f, 1}},
};

}  // namespace

void RectTransform::Reflect(Reflector& r) {
    r("anchorMin", anchorMin);
    r("anchorMax", anchorMax);
    r("pivot", pivot);
    r("sizeDelta", sizeDelta);
    // Reading the field keeps the copy (Instantiate) in step with where the node stands now.
    if (placed_) anchoredPosition_ = anchoredPosition();
    r("anchoredPosition", anchoredPosition_);
    r("z", z_);
    r("anchors", anchors_);
}

void RectTransform::Awake() {
    // A preset wins over anchorMin and anchorMax read from the same data. The name is then
    // cleared, so it cannot override anchors that are set later.
    if (!anchors_.empty()) {
        if (!SetAnchorPreset(anchors_))
            LogError("RectTransform on '" + node()->Path() + "': unknown anchors preset \"" + anchors_ +
                     "\"");
        anchors_.clear();
    }
    // Makes the next Sync place the node afresh from anchoredPosition_ and z_.
    placed_ = false;
}

bool RectTransform::SetAnchorPreset(const std::string& preset) {
    for (auto& p : kPresets)
        if (preset == p.name) {
            SetAnchors(p.min, p.max);
            return true;
        }
    return false;
}

RectTransform* RectTransform::parentRect() const {
    Node* p = node() ? node()->parent() : nullptr;
    // Remembered per parent node: looking it up among the parent's components every call was costly.
    // A parent without one yet may get one later (a canvas adds its own when first fitted).
    if (p != parentNode_ || !parentRT_) {
        parentNode_ = p;
        parentRT_ = p ? FastGet<RectTransform>(p) : nullptr;
    }
    return parentRT_.get();
}

void RectTransform::Place() const {
    glm::vec2 pmin(parentRect_.x, parentRect_.y), psize(parentRect_.z, parentRect_.w);
    // In a parent rectangle of (-400, -300, 800, 600), anchors 0..1 with pivot 0.5 put ref at (0,
    // 0), and a sizeDelta of -40 gives a size of 760 by 560.
    glm::vec2 ref = pmin + psize * (anchorMin + (anchorMax - anchorMin) * pivot);
    glm::vec2 size = psize * (anchorMax - anchorMin) + sizeDelta;
    Node* n = node();
    if (!placed_) {
        placed_ = true;
        anchorRef_ = ref;
        if (n) n->SetLocalPosition({ref + anchoredPosition_, z_});
    } else if (ref != anchorRef_) {
        // Works from the node's position and not the stored field, so a move made by a tween
        // survives. If the anchor point goes from 100 to 150, a node at 120 goes to 170.
        glm::vec3 lp = n ? n->localPosition() : glm::vec3(0);
        glm::vec2 ap = glm::vec2(lp) - anchorRef_;
        anchorRef_ = ref;
        if (n) n->SetLocalPosition({ref + ap, lp.z});
    }
    if (size != size_) {
        size_ = size;
        ++layoutVersion_;
    }
}

void RectTransform::BeginPass() {
    // A new number outdates the syncedPass_ of all rectangles at once, without visiting them.
    ++pass_;
    inPass_ = true;
}

void RectTransform::EndPass() { inPass_ = false; }

bool RectTransform::Sync() const {
    RectTransform* p = parentRect();
    uint64_t pv = p ? p->layoutVersion_ : 0;
    // The shortcut holds only inside a pass, and falls away when the parent's version has moved
    // since the last sync. Outside a pass the parent chain is asked each time.
    if (inPass_ && syncedPass_ == pass_ && placed_ && pv == parentVersion_) return false;
    // Without a parent rectangle this stays zero, so the size is sizeDelta and the anchor point is
    // the origin.
    glm::vec4 pr(0);
    if (p) {
        pr = p->rect();
        // Read again, because rect() may have synced the parent and raised its version; the older
        // number would defeat the shortcut next time.
        pv = p->layoutVersion_;
    }
    parentVersion_ = pv;
    uint64_t before = layoutVersion_;
    glm::vec2 refBefore = anchorRef_;
    if (!placed_ || pr != parentRect_) {
        parentRect_ = pr;
        Place();
    }
    if (inPass_) syncedPass_ = pass_;
    return before != layoutVersion_ || refBefore != anchorRef_;
}

glm::vec4 RectTransform::rect() const {
    Sync();
    return {-pivot.x * size_.x, -pivot.y * size_.y, size_.x, size_.y};
}

glm::vec2 RectTransform::anchoredPosition() const {
    // Before the first placement the node's position means nothing yet, so the stored field
    // answers.
    if (!placed_ || !node()) return anchoredPosition_;
    return glm::vec2(node()->localPosition()) - anchorRef_;
}

void RectTransform::SetAnchoredPosition(glm::vec2 p) {
    anchoredPosition_ = p;
    if (placed_ && node()) node()->SetLocalPosition({anchorRef_ + p, node()->localPosition().z});
}

glm::vec3 RectTransform::anchoredPosition3D() const {
    float z = placed_ && node() ? node()->localPosition().z : z_;
    return {anchoredPosition(), z};
}

void RectTransform::SetAnchoredPosition3D(glm::vec3 p) {
    anchoredPosition_ = glm::vec2(p);
    z_ = p.z;
    if (placed_ && node()) node()->SetLocalPosition({anchorRef_ + glm::vec2(p), p.z});
}

void RectTransform::SetSizeDelta(glm::vec2 s) {
    if (s == sizeDelta) return;
    sizeDelta = s;
    // Before the first placement, storing the value is enough, as Place will read it.
    if (placed_) Place();
}

void RectTransform::SetAnchors(glm::vec2 min, glm::vec2 max) {
    if (min == anchorMin && max == anchorMax) return;
    // Must be read before Place, which moves anchorRef_. Setting it again afterwards keeps the
    // anchored position the same relative to the new anchor point.
    glm::vec2 ap = anchoredPosition();
    anchorMin = min;
    anchorMax = max;
    if (placed_) {
        Place();
        SetAnchoredPosition(ap);
    }
}

void RectTransform::SetPivot(glm::vec2 p) {
    if (p == pivot) return;
    glm::vec2 ap = anchoredPosition();
    pivot = p;
    if (placed_) {
        Place();
        SetAnchoredPosition(ap);
        // Place counts only size changes, but rect() starts at -pivot * size, so children already
        // synced in this pass would otherwise keep the old origin.
        ++layoutVersion_;  // the rectangle moved relative to the node
    }
}

void RectTransform::SetSize(int axis, float size) {
    axis = std::clamp(axis, 0, 1);
    // Brings parentRect_ up to date, since the line below relies on it.
    Sync();
    float parent = axis == 0 ? parentRect_.z : parentRect_.w;
    glm::vec2 sd = sizeDelta;
    // The size formula solved for sizeDelta: 300 wide in a parent of 800 with anchors 0..1 gives
    // -500.
    sd[axis] = size - parent * (anchorMax[axis] - anchorMin[axis]);
    SetSizeDelta(sd);
}

void RectTransform::GetWorldCorners(glm::vec3 out[4]) const {
    glm::vec4 r = rect();
    const glm::mat4& m = node() ? node()->worldMatrix() : glm::mat4(1);
    glm::vec2 c[4] = {{r.x, r.y}, {r.x, r.y + r.w}, {r.x + r.z, r.y + r.w}, {r.x + r.z, r.y}};
    for (int i = 0; i < 4; ++i) out[i] = glm::vec3(m * glm::vec4(c[i], 0, 1));
}

glm::vec4 RectTransform::ScreenRect() const {
    glm::vec3 c[4];
    GetWorldCorners(c);
    // Starting from a real corner and widening over all four also gives the right box when the
    // node is rotated or mirrored.
    glm::vec2 lo(c[0]), hi(c[0]);
    for (auto& p : c) {
        lo = glm::min(lo, glm::vec2(p));
        hi = glm::max(hi, glm::vec2(p));
    }
    return {lo, hi - lo};
}

glm::vec2 RectTransform::ScreenCenter() const {
    glm::vec4 r = ScreenRect();
    return {r.x + r.z / 2, r.y + r.w / 2};
}

bool RectTransform::ScreenPointToLocalPointInRectangle(const RectTransform* rt, glm::vec2 screen,
                                                       const Camera*, glm::vec2& local) {
    // Callers get a zero point on failure, not an unset one.
    local = {0, 0};
    if (!rt || !rt->node()) return false;
    const glm::mat4& m = rt->node()->worldMatrix();
    glm::vec3 origin(m[3]);
    glm::vec3 normal = glm::vec3(m[2]);
    // The pointer is a ray straight into the screen; meet it with the rectangle's plane.
    if (std::abs(normal.z) < 1e-6f) return false;
    // The plane through origin, normal * (p - origin) = 0, solved for z at the pointer's x and y.
    // The edge-on test above keeps normal.z from being a zero divisor.
    float z = origin.z - (normal.x * (screen.x - origin.x) + normal.y * (screen.y - origin.y)) / normal.z;
    glm::vec3 p = rt->node()->InverseTransformPoint({screen, z});
    local = glm::vec2(p);
    return true;
}

bool RectTransform::ContainsScreenPoint(glm::vec2 screen, const Camera* camera) const {
    glm::vec2 l;
    if (!ScreenPointToLocalPointInRectangle(this, screen, camera, l)) return false;
    glm::vec4 r = rect();
    // Edges count as inside, so a point on a shared border is in both neighbours.
    return l.x >= r.x && l.y >= r.y && l.x <= r.x + r.z && l.y <= r.y + r.w;
}

}  // namespace tl
