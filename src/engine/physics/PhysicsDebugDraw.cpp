/*
 * Draws colliders as closed line strips over the scene. Update flips the visibility flag on a key
 * press; Render walks the physics world's colliders, drops those outside the view, turns the rest
 * into outline points and picks a colour by state. The shapes are read as the world last stored
 * them, without a sync first.
 */
#include "engine/physics/PhysicsDebugDraw.h"

#include <cmath>
#include <vector>

#include "engine/core/Registry.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/LineRenderer.h"

namespace tl {

namespace {

constexpr int kArcSegments = 12;  // per half circle

void Arc(std::vector<glm::vec3>& out, b2Vec2 c, float r, float from, int segments) {
    for (int i = 0; i <= segments; ++i) {
        float a = from + 3.14159265f * i / kArcSegments;
        out.push_back({c.x + r * std::cos(a), c.y + r * std::sin(a), 0});
    }
}

// The closed outline of a shape in world space.
void Outline(const PhysicsWorld::WorldShape& s, std::vector<glm::vec3>& out) {
    out.clear();
    switch (s.kind) {
        case PhysicsWorld::ShapeKind::Circle:
            // Gives 24 points 15 degrees apart. The last sits at 345 degrees, because one at 360
            // would repeat the first in a closed outline.
            Arc(out, s.circle.m_p, s.circle.m_radius, 0, 2 * kArcSegments - 1);
            break;
        case PhysicsWorld::ShapeKind::Polygon:
            for (int i = 0; i < s.polygon.m_count; ++i)
                out.push_back({s.polygon.m_vertices[i].x, s.polygon.m_vertices[i].y, 0});
            break;
        case PhysicsWorld::ShapeKind::Capsule: {
            b2Vec2 d = s.edge.m_vertex2 - s.edge.m_vertex1;
            float a = std::atan2(d.y, d.x) - 3.14159265f / 2;
            // Starts a quarter turn before the core's direction. For a core along +x this arc runs
            // from the bottom of the second end over its tip to the top, and the next goes on from
            // the top of the first end, so the straight sides come from joining the arcs.
            Arc(out, s.edge.m_vertex2, s.edge.m_radius, a, kArcSegments);
            Arc(out, s.edge.m_vertex1, s.edge.m_radius, a + 3.14159265f, kArcSegments);
            break;
        }
        default:
            break;
    }
}

// The view holds its minimum corner in x, y and its maximum in z, w. Boxes that just touch the
// edge count as visible.
bool Visible(const b2AABB& box, const glm::vec4& view) {
    return box.upperBound.x >= view.x && box.lowerBound.x <= view.z && box.upperBound.y >= view.y &&
           box.lowerBound.y <= view.w;
}

}  // namespace

void PhysicsDebugDraw::Update() {
    if (Input::GetKeyDown(toggleKey)) visible = !visible;
}

void PhysicsDebugDraw::Render(const RenderContext& ctx) {
    if (!visible) return;
    // Kept outside the lambda so their storage is reused from one collider to the next.
    std::vector<glm::vec3> points;
    std::vector<float> widths;
    std::vector<Color> colors;
    PhysicsWorld::Get().ForEach([&](const Collider2D& c, const PhysicsWorld::WorldShape& s, bool touching) {
        if (!Visible(s.aabb, ctx.viewWorld)) return;
        Outline(s, points);
        if (points.size() < 2) return;
        // A reported contact outranks the trigger colour, so a touched trigger shows as touching.
        Color color = touching ? touchingColor : c.isTrigger ? triggerColor : solidColor;
        widths.assign(points.size(), lineWidth);
        colors.assign(points.size(), color);
        DrawStrip(ctx, points, widths, colors, true);
    });
}

void PhysicsDebugDraw::Reflect(Reflector& r) {
    Renderer::Reflect(r);
    r("visible", visible);
    r("toggleKey", toggleKey);
    r("lineWidth", lineWidth);
    r("solidColor", solidColor);
    r("triggerColor", triggerColor);
    r("touchingColor", touchingColor);
}

}  // namespace tl
