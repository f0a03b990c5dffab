#include "engine/physics/PolygonCollider2D.h"

#include <algorithm>

#include "engine/core/Registry.h"

namespace tl {

void PolygonCollider2D::Reflect(Reflector& r) {
    Collider2D::Reflect(r);
    r("points", points);
}

void PolygonCollider2D::BuildShape(const Placement2D& p, ShapeSink& sink) const {
    std::vector<glm::vec2> world(points.size());
    for (size_t i = 0; i < points.size(); ++i) world[i] = p.Apply(offset + points[i]);
    sink.Polygon(world.data(), static_cast<int>(world.size()));
}

int PolygonCollider2D::WriteParams(float* out) const {
    // The count, then the points that can matter (more than kMaxPoints is refused whatever they are).
    out[0] = static_cast<float>(points.size());
    int n = static_cast<int>(std::min<size_t>(points.size(), kMaxPoints));
    for (int i = 0; i < n; ++i) {
        out[1 + 2 * i] = points[i].x;
        out[2 + 2 * i] = points[i].y;
    }
    return 1 + 2 * n;
}

}  // namespace tl
