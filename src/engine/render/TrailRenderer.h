#pragma once
// TrailRenderer: a fading strip behind a moving node. Points older than `time` seconds drop off; while
// emitting, a point is added when the node has moved minVertexDistance from the last one.
#include <glm/vec3.hpp>
#include <vector>

#include "engine/render/Renderer.h"

namespace tl {

class TrailRenderer : public Renderer {
    TL_COMPONENT_TYPE(TrailRenderer)
    float time = 1;
    float startWidth = 0.2f, endWidth = 0;
    float widthMultiplier = 1;
    Color startColor = Color::White(), endColor{1, 1, 1, 0};
    bool emitting = true;
    float minVertexDistance = 0.1f;

    void Clear() { points_.clear(); }
    int positionCount() const { return static_cast<int>(points_.size()); }

    void OnEnable() override;
    void LateUpdate() override;
    void Render(const RenderContext& ctx) override;
    void Reflect(Reflector& r) override {
        Renderer::Reflect(r);
        r("time", time);
        r("startWidth", startWidth);
        r("endWidth", endWidth);
        r("widthMultiplier", widthMultiplier);
        r("startColor", startColor);
        r("endColor", endColor);
        r("emitting", emitting);
        r("minVertexDistance", minVertexDistance);
    }

private:
    struct Point {
        glm::vec3 pos;
        double born;
    };
    std::vector<Point> points_;
};

}  // namespace tl
