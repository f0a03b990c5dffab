/*
 * Moves a content rectangle behind a view by drag, wheel, inertia or a normalized position. Each
 * source works out a wanted position, asks Offset how far that leaves the edges, and hands the
 * result to SetContentPosition, which applies the axis locks and fires onValueChanged. While a
 * drag lasts, LateUpdate measures velocity_; after it, LateUpdate uses that velocity to coast and
 * springs elastic content back. Bounds does the measuring for all of them in the view's local
 * space.
 */
#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include "engine/core/NamedEnum.h"
#include "engine/core/Node.h"
#include "engine/core/Registry.h"
#include "engine/core/Time.h"
#include "engine/ui/MethodRegistry.h"

namespace tl {

TL_REGISTER_COMPONENT(ScrollRect);
TL_REGISTER_METHOD(ScrollRect, ScrollToTop);

namespace {

const char* const kMovement[] = {"Unrestricted", "Elastic", "Clamped"};

// Rubber band: the further past the edge, the less the content follows.
float RubberDelta(float over, float viewSize) {
    if (viewSize <= 0) return 0;
    // The result approaches viewSize but never reaches it: 100 past the edge of a 400 view gives
    // about 48. The sign follows over.
    return (1 - 1 / (std::abs(over) * 0.55f / viewSize + 1)) * viewSize * (over < 0 ? -1.f : 1.f);
}

// Critically damped spring toward target (Unity's SmoothDamp without a speed cap).
float SmoothDamp(float current, float target, float& vel, float smoothTime, float dt) {
    // Keeps an elasticity of zero from dividing by zero.
    smoothTime = std::max(0.0001f, smoothTime);
    float omega = 2 / smoothTime, x = omega * dt;
    float exp = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - target;
    float temp = (vel + omega * change) * dt;
    vel = (vel - omega * temp) * exp;
    float out = target + (change + temp) * exp;
    // True when this step reached or passed the target. Landing on it with no velocity stops the
    // spring from swinging back.
    if ((target - current > 0) == (out > target)) {
        out = target;
        vel = (out - target) / std::max(dt, 1e-6f);
        vel = 0;
    }
    return out;
}

}  // namespace

void FieldIO<MovementType>::Read(const Json& j, MovementType& v, LoadContext& ctx) {
    ReadNamed(j, v, ctx, kMovement, "movement type");
}
void FieldIO<MovementType>::Write(Json& j, const MovementType& v) { WriteNamed(j, v, kMovement); }

void ScrollRect::Reflect(Reflector& r) {
    r("content", content);
    r("viewport", viewport);
    r("horizontal", horizontal);
    r("vertical", vertical);
    r("movementType", movementType);
    r("elasticity", elasticity);
    r("inertia", inertia);
    r("decelerationRate", decelerationRate);
    r("scrollSensitivity", scrollSensitivity);
    r("onValueChanged", onValueChanged);
}

void ScrollRect::OnDisable() {
    // Without this, a drag or coasting cut short by disabling would go on after enabling.
    dragging_ = false;
    velocity_ = springVelocity_ = glm::vec2(0);
}

RectTransform* ScrollRect::View() const {
    if (RectTransform* v = viewport.get()) return v;
    return node()->GetComponent<RectTransform>();
}

bool ScrollRect::LocalPointer(glm::vec2 screen, glm::vec2& out) const {
    return RectTransform::ScreenPointToLocalPointInRectangle(View(), screen, nullptr, out);
}

glm::vec2 ScrollRect::ContentPos() const { return content ? content->anchoredPosition() : glm::vec2(0); }

void ScrollRect::SetContentPosition(glm::vec2 p) {
    RectTransform* c = content.get();
    if (!c) return;
    glm::vec2 cur = c->anchoredPosition();
    // A locked axis keeps its present value, so callers can pass both axes without checking.
    if (!horizontal) p.x = cur.x;
    if (!vertical) p.y = cur.y;
    // Listeners hear real changes only, although LateUpdate may call this frame after frame.
    if (p != cur) {
        c->SetAnchoredPosition(p);
        onValueChanged.Invoke();
    }
}

void ScrollRect::Bounds(glm::vec2& cmin, glm::vec2& cmax, glm::vec2& vmin, glm::vec2& vmax) const {
    RectTransform* v = View();
    glm::vec4 vr = v->rect();
    vmin = {vr.x, vr.y};
    vmax = {vr.x + vr.z, vr.y + vr.w};
    // Without content the two boxes are equal, so Offset returns zero and nothing counts as
    // hidden.
    cmin = vmin;
    cmax = vmax;
    RectTransform* c = content.get();
    if (!c) return;
    glm::vec3 corners[4];
    // Going through world space takes in the content's scale and any nodes between it and the
    // view.
    c->GetWorldCorners(corners);
    cmin = glm::vec2(1e30f);
    cmax = glm::vec2(-1e30f);
    for (auto& w : corners) {
        glm::vec2 l(v->node()->InverseTransformPoint(w));
        cmin = glm::min(cmin, l);
        cmax = glm::max(cmax, l);
    }
    // Content smaller than the view keeps to its pivot's side (the top for a top-anchored list).
    glm::vec2 csize = cmax - cmin, vsize = vmax - vmin;
    for (int a = 0; a < 2; ++a)
        if (csize[a] < vsize[a]) {
            // View 400 high, content 100, pivot y 1: the box grows 300 downward and nothing
            // upward, so the content counts as filling the view while it sits at the top.
            float extra = vsize[a] - csize[a];
            cmin[a] -= extra * c->pivot[a];
            cmax[a] += extra * (1 - c->pivot[a]);
        }
}

// Returns the correction to add to a position already moved by delta so that no gap shows. With
// the view's min at 0 and the content's min at 30 it is -30. Locked axes give 0.
glm::vec2 ScrollRect::Offset(glm::vec2 delta) const {
    glm::vec2 cmin, cmax, vmin, vmax;
    Bounds(cmin, cmax, vmin, vmax);
    cmin += delta;
    cmax += delta;
    glm::vec2 off(0);
    for (int a = 0; a < 2; ++a) {
        if (a == 0 ? !horizontal : !vertical) continue;
        if (cmin[a] > vmin[a])
            off[a] = vmin[a] - cmin[a];
        else if (cmax[a] < vmax[a])
            off[a] = vmax[a] - cmax[a];
    }
    return off;
}

// A press stops content that is coasting.
void ScrollRect::OnPointerDown(PointerEventData&) { velocity_ = glm::vec2(0); }

void ScrollRect::OnBeginDrag(PointerEventData& e) {
    // From where the finger went down, so the content stays under it past the drag threshold.
    if (!LocalPointer(e.pressPosition, pointerStart_)) return;
    // OnDrag measures from these two starting points and does not add up deltas, so clamping and
    // rubber banding leave no error behind when the pointer comes back.
    contentStart_ = ContentPos();
    dragging_ = true;
    velocity_ = glm::vec2(0);
}

void ScrollRect::OnDrag(PointerEventData& e) {
    if (!dragging_) return;
    glm::vec2 local;
    if (!LocalPointer(e.position, local)) return;
    glm::vec2 pos = contentStart_ + (local - pointerStart_);
    glm::vec2 off = Offset(pos - ContentPos());
    // First clamps to the edge; the other modes then put some of the excess back. Dragged 100 too
    // far in a 400 view, off is -100 and Elastic ends about 48 past the edge, Unrestricted the
    // full 100.
    pos += off;
    if (movementType == MovementType::Elastic) {
        glm::vec4 vr = View()->rect();
        if (off.x != 0) pos.x -= RubberDelta(off.x, vr.z);
        if (off.y != 0) pos.y -= RubberDelta(off.y, vr.w);
    } else if (movementType == MovementType::Unrestricted) {
        pos -= off;
    }
    SetContentPosition(pos);
}

// velocity_ is left as it is, for LateUpdate to coast on.
void ScrollRect::OnEndDrag(PointerEventData&) { dragging_ = false; }

void ScrollRect::OnScroll(PointerEventData& e) {
    glm::vec2 d = e.scrollDelta * scrollSensitivity;
    d.y = -d.y;  // wheel up shows what is above
    // With vertical scrolling off, the plain wheel moves the content sideways.
    if (!vertical) d = {d.y, 0};
    glm::vec2 pos = ContentPos() + d;
    // Elastic content may pass the edge here; LateUpdate pulls it back.
    if (movementType == MovementType::Clamped) pos += Offset(pos - ContentPos());
    SetContentPosition(pos);
}

void ScrollRect::LateUpdate() {
    if (!content) return;
    float dt = Time::unscaledDeltaTime();
    // dt is a divisor below.
    if (dt <= 0) return;
    glm::vec2 pos = ContentPos();
    glm::vec2 off = Offset(glm::vec2(0));
    if (!dragging_ && (off != glm::vec2(0) || velocity_ != glm::vec2(0))) {
        glm::vec2 p = pos;
        for (int a = 0; a < 2; ++a) {
            // Past an edge the spring takes over from inertia on that axis and starts with the
            // speed the content already has.
            if (movementType == MovementType::Elastic && off[a] != 0) {
                float v = velocity_[a];
                p[a] = SmoothDamp(p[a], p[a] + off[a], v, elasticity, dt);
                // Less than half a unit from the edge it snaps there, so the spring comes to rest.
                velocity_[a] = std::abs(p[a] - (pos[a] + off[a])) < 0.5f ? 0 : v;
                if (velocity_[a] == 0) p[a] = pos[a] + off[a];
            } else if (inertia) {
                // decelerationRate is the share of speed left after one second, whatever the frame
                // rate: with 0.25, half the speed is left after half a second.
                velocity_[a] *= std::pow(decelerationRate, dt);
                if (std::abs(velocity_[a]) < 1) velocity_[a] = 0;
                p[a] += velocity_[a] * dt;
            } else {
                velocity_[a] = 0;
            }
        }
        // Measured again after the move, as off describes the position before it.
        if (movementType == MovementType::Clamped) p += Offset(p - pos);
        SetContentPosition(p);
    }
    if (dragging_ && inertia && hasPrev_) {
        glm::vec2 v = (pos - prevPos_) / dt;
        // Blends over several frames: a dt of 0.02 takes 20% of the new speed. Holding still
        // before release therefore lets the velocity fade, and one jerky frame does not decide the
        // throw.
        velocity_ = velocity_ + (v - velocity_) * std::min(1.f, dt * 10);
    }
    prevPos_ = ContentPos();
    hasPrev_ = true;
}

void ScrollRect::SetNormalizedPosition(glm::vec2 n) {
    glm::vec2 cmin, cmax, vmin, vmax;
    Bounds(cmin, cmax, vmin, vmax);
    glm::vec2 pos = ContentPos();
    for (int a = 0; a < 2; ++a) {
        // How much of the content does not fit. With a view of 0..400 and content 1000 high,
        // hidden is 600; n = 1 wants the content's min at -600, which shows its top, and n = 0
        // wants it at 0, its bottom.
        float hidden = (cmax[a] - cmin[a]) - (vmax[a] - vmin[a]);
        if (hidden <= 0) continue;
        float want = vmin[a] - std::clamp(n[a], 0.f, 1.f) * hidden;  // content min wanted
        pos[a] += want - cmin[a];
    }
    // Leftover speed would carry the content away from the position just set.
    velocity_ = glm::vec2(0);
    bool h = horizontal, v = vertical;
    // Lifts the axis locks for this one call, so code can place an axis the user cannot scroll.
    horizontal = vertical = true;
    SetContentPosition(pos);
    horizontal = h;
    vertical = v;
}

glm::vec2 ScrollRect::normalizedPosition() const {
    glm::vec2 cmin, cmax, vmin, vmax;
    Bounds(cmin, cmax, vmin, vmax);
    glm::vec2 out(0);
    for (int a = 0; a < 2; ++a) {
        float hidden = (cmax[a] - cmin[a]) - (vmax[a] - vmin[a]);
        // The inverse of SetNormalizedPosition. When nothing is hidden there is no range to divide
        // by, so the answer is 0 or 1 by the side the content sits on.
        out[a] =
            hidden > 0 ? std::clamp((vmin[a] - cmin[a]) / hidden, 0.f, 1.f) : (cmin[a] > vmin[a] ? 1.f : 0.f);
    }
    return out;
}

void ScrollRect::SetVerticalNormalizedPosition(float y) {
    // Passes the current x back in, so x stays put unless it was past an edge, where the clamp
    // brings it in.
    SetNormalizedPosition({normalizedPosition().x, y});
}
void ScrollRect::SetHorizontalNormalizedPosition(float x) {
    SetNormalizedPosition({x, normalizedPosition().y});
}

}  // namespace tl
