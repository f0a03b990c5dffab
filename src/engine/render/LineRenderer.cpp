/*
 * Turns a list of points into a ribbon of triangles for the DrawList. Render brings the points to
 * world space, gives each a width and colour by its share of the total length, and hands them to
 * DrawStrip, which widens the line sideways, converts to pixels and joins consecutive points with
 * quads. Widths are world units and do not follow the node's scale.
 */
#include "engine/render/LineRenderer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>

#include "engine/core/Node.h"
#include "engine/core/Registry.h"
#include "engine/render/DrawList.h"

namespace tl {
TL_REGISTER_COMPONENT(LineRenderer);

// widths and colors are indexed by point, so both need at least as many entries as pts.
void DrawStrip(const RenderContext& ctx, const std::vector<glm::vec3>& pts, const std::vector<float>& widths,
               const std::vector<Color>& colors, bool closed) {
    size_t n = pts.size();
    if (n < 2) return;
    static std::vector<SDL_Vertex> v;
    static std::vector<int> idx;
    v.clear();
    idx.clear();
    const glm::mat4& m = ctx.worldToPixel;
    auto px = [&](glm::vec2 p) -> SDL_FPoint {
        return {m[0][0] * p.x + m[1][0] * p.y + m[3][0], m[0][1] * p.x + m[1][1] * p.y + m[3][1]};
    };
    // A closed strip visits point 0 again at the end: 4 distinct points give 5 visits and 4 quads,
    // the last joining point 3 to point 0.
    size_t count = closed ? n + 1 : n;
    SDL_FPoint prevL{}, prevR{};
    Color prevColor;
    bool havePrev = false;
    for (size_t k = 0; k < count; ++k) {
        size_t i = k % n;
        glm::vec2 p(pts[i]);
        auto at = [&](long j) -> glm::vec2 {
            if (closed) return glm::vec2(pts[(j % long(n) + long(n)) % long(n)]);
            return glm::vec2(pts[std::clamp<long>(j, 0, long(n) - 1)]);
        };
        glm::vec2 a = at(long(i) - 1), b = at(long(i) + 1);
        glm::vec2 d1 = p - a, d2 = b - p;
        // The end of an open strip clamps to itself and repeated points give a zero step, so the
        // other side's direction stands in; with neither, the point is skipped and the next quad
        // spans over it.
        if (glm::length(d1) < 1e-6f) d1 = d2;
        if (glm::length(d2) < 1e-6f) d2 = d1;
        if (glm::length(d1) < 1e-6f) continue;
        d1 = glm::normalize(d1);
        d2 = glm::normalize(d2);
        glm::vec2 t = d1 + d2;
        // A full reversal makes the two directions cancel, and normalizing zero would give NaN.
        t = glm::length(t) < 1e-6f ? d2 : glm::normalize(t);
        glm::vec2 nrm(-t.y, t.x);
        glm::vec2 segN(-d2.y, d2.x);
        // A 90 degree turn has a dot of 0.707 and widens the joint 1.41 times; the floor of 0.5
        // caps it at twice the width.
        float mitre = 1 / std::max(0.5f, std::abs(glm::dot(nrm, segN)));  // sharp turns stay bounded
        float hw = widths[i] * 0.5f * mitre;
        Color c = colors[i];
        int base = static_cast<int>(v.size());
        // The software renderer fills a triangle with one colour, so each segment gets its own vertices
        // with the mean colour of its two ends; short segments read as a smooth blend.
        if (havePrev) {
            Color mid = Lerp(prevColor, c, 0.5f);
            SDL_Color c8{mid.R8(), mid.G8(), mid.B8(), mid.A8()};
            v.push_back({prevL, c8, {0, 0}});
            v.push_back({prevR, c8, {0, 0}});
            v.push_back({px(p + nrm * hw), c8, {0, 0}});
            v.push_back({px(p - nrm * hw), c8, {0, 0}});
            int q[6] = {base, base + 1, base + 2, base + 1, base + 3, base + 2};
            idx.insert(idx.end(), q, q + 6);
        }
        prevL = px(p + nrm * hw);
        prevR = px(p - nrm * hw);
        prevColor = c;
        havePrev = true;
    }
    DrawList::Single().Add(nullptr, v.data(), static_cast<int>(v.size()), idx.data(),
                           static_cast<int>(idx.size()));
}

void LineRenderer::Render(const RenderContext& ctx) {
    size_t n = positions.size();
    if (n < 2) return;
    std::vector<glm::vec3> pts(n);
    for (size_t i = 0; i < n; ++i)
        pts[i] = useWorldSpace ? positions[i] : node()->TransformPoint(positions[i]);
    // Width and colour follow the distance along the line.
    std::vector<float> along(n, 0);
    for (size_t i = 1; i < n; ++i) along[i] = along[i - 1] + glm::length(pts[i] - pts[i - 1]);
    // Points that all coincide have no length; dividing by 1 keeps f at 0, the start values.
    float total = along.back() > 0 ? along.back() : 1;
    std::vector<float> w(n);
    std::vector<Color> c(n);
    for (size_t i = 0; i < n; ++i) {
        float f = along[i] / total;
        // Points at 0, 1 and 4 along the line get f 0, 0.25 and 1; widths from 0.1 to 0.5 then
        // give 0.2 at the second.
        w[i] = (startWidth + (endWidth - startWidth) * f) * widthMultiplier;
        c[i] = Lerp(startColor, endColor, f);
        if (sharedMaterial) c[i] = c[i] * sharedMaterial->GetColor("_Color");
    }
    DrawStrip(ctx, pts, w, c, loop);
}

}  // namespace tl
