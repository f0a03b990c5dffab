#pragma once
// PhysicsDebugDraw: outlines of every registered collider, drawn by the cameras that see this node's layer.
// Solid colliders, triggers and colliders with a reported contact get their own colours; a key (F3 by
// default) shows and hides the outlines. Put one on any node of a scene.
#include "engine/input/KeyCode.h"
#include "engine/render/Renderer.h"

namespace tl {

class PhysicsDebugDraw : public Renderer {
    TL_COMPONENT_TYPE(PhysicsDebugDraw)
public:
    PhysicsDebugDraw() { sortingOrder = 1000; }

    bool visible = true;
    KeyCode toggleKey = KeyCode::F3;
    float lineWidth = 0.03f;  // world units
    Color solidColor{0.35f, 0.65f, 1, 1};
    Color triggerColor{0.3f, 0.95f, 0.4f, 1};
    Color touchingColor{1, 0.85f, 0.2f, 1};

    void Update() override;
    void Render(const RenderContext& ctx) override;
    void Reflect(Reflector& r) override;
};

}  // namespace tl
