/*
 * Records where a node has been and draws a strip through those places that changes width and
 * colour with age. LateUpdate maintains points_, oldest first; Render turns them into the parallel
 * lists that DrawStrip takes.
 */
#include "engine/render/TrailRenderer.h"

#include <glm/geometric.hpp>

#include "engine/core/Node.h"
#include "engine/core/Registry.h"
#include "engine/core/Time.h"
#include "engine/render/LineRenderer.h"

namespace tl {
TL_REGISTER_COMPONENT(TrailRenderer);

void TrailRenderer::OnEnable() {
    Renderer::OnEnable();
    points_.clear();
}

void TrailRenderer::LateUpdate() {
    double now = Time::time();
    // Expiry runs before the emitting test, so a trail that stopped emitting still drains away.
    std::erase_if(points_, [&](const Point& p) { return now - p.born > time; });
    if (!emitting) return;
    glm::vec3 pos = node()->position();
    if (points_.empty() || glm::length(pos - points_.back().pos) >= minVertexDistance)
        points_.push_back({pos, now});
}

void TrailRenderer::Render(const RenderContext& ctx) {
    if (points_.empty()) return;
    double now = Time::time();
    std::vector<glm::vec3> pts;
    std::vector<float> w;
    std::vector<Color> c;
    auto add = [&](glm::vec3 p, double born) {
        // With time 1 and the default widths, a point 0.25 s old has width 0.15.
        float age = time > 0 ? std::min(1.f, float((now - born) / time)) : 1.f;  // 0 at the head
        pts.push_back(p);
        w.push_back((startWidth + (endWidth - startWidth) * age) * widthMultiplier);
        c.push_back(Lerp(startColor, endColor, age));
    };
    // Oldest first, then the node's current place as the head.
    for (auto& p : points_) add(p.pos, p.born);
    // The distance test avoids a zero-length last segment.
    if (emitting && glm::length(node()->position() - points_.back().pos) > 1e-5f)
        add(node()->position(), now);
    DrawStrip(ctx, pts, w, c);
}

}  // namespace tl
