#pragma once
// LineRenderer: a polyline of points (world or local space) drawn as a strip of the given width, its
// colour blending from start to end along the length.
#include <glm/vec3.hpp>
#include <vector>

#include "engine/render/Renderer.h"

namespace tl {

class LineRenderer : public Renderer {
    TL_COMPONENT_TYPE(LineRenderer)
    std::vector<glm::vec3> positions;
    bool useWorldSpace = true;
    bool loop = false;
    float startWidth = 0.1f, endWidth = 0.1f;
    float widthMultiplier = 1;
    Color startColor = Color::White(), endColor = Color::White();

    int positionCount() const { return static_cast<int>(positions.size()); }
    void SetPositionCount(int n) { positions.resize(n > 0 ? n : 0); }
    void SetPosition(int i, const glm::vec3& p) {
        if (i >= 0 && i < positionCount()) positions[i] = p;
    }
    glm::vec3 GetPosition(int i) const { return i >= 0 && i < positionCount() ? positions[i] : glm::vec3(0); }
    void SetPositions(std::vector<glm::vec3> p) { positions = std::move(p); }
    void SetWidth(float w) { startWidth = endWidth = w; }
    void SetColor(Color c) { startColor = endColor = c; }

    void Render(const RenderContext& ctx) override;
    void Reflect(Reflector& r) override {
        Renderer::Reflect(r);
        r("positions", positions);
        r("useWorldSpace", useWorldSpace);
        r("loop", loop);
        r("startWidth", startWidth);
        r("endWidth", endWidth);
        r("widthMultiplier", widthMultiplier);
        r("startColor", startColor);
        r("endColor", endColor);
    }
};

// A strip through world points with a width and colour per point (lines and trails share it).
void DrawStrip(const RenderContext& ctx, const std::vector<glm::vec3>& points,
               const std::vector<float>& widths, const std::vector<Color>& colors, bool closed = false);

}  // namespace tl
