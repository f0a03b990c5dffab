#pragma once
// Camera: orthographic view of the world. orthographicSize is half the view height in world units; the
// view is centred on the camera's node and looks along +z. Several cameras draw in depth order (lowest
// first) into their viewport rectangle of the screen, or into targetTexture when set.
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace tl {

enum class CameraClearFlags { Skybox = 1, SolidColor = 2, Depth = 3, Nothing = 4 };

class Camera : public Component {
    TL_COMPONENT_TYPE(Camera)
    float orthographicSize = 5;
    float depth = 0;
    int cullingMask = -1;  // bit per node layer
    CameraClearFlags clearFlags = CameraClearFlags::SolidColor;
    Color backgroundColor{0.19f, 0.30f, 0.47f, 1};
    glm::vec4 rect{0, 0, 1, 1};  // viewport: x, y, width, height as fractions of the screen
    TexturePtr targetTexture;

    // The enabled camera on a node tagged "MainCamera", else the first enabled camera; nullptr when none.
    static Camera* main();
    // Enabled cameras, lowest depth first.
    static std::vector<Camera*> allCameras();

    float aspect() const;
    // Viewport in logical screen pixels (or target texture pixels): x, y, width, height.
    glm::vec4 pixelRect() const;
    // Screen points are logical screen pixels, origin bottom-left; z is the distance along the view.
    glm::vec3 ScreenToWorldPoint(const glm::vec3& screen) const;
    glm::vec3 WorldToScreenPoint(const glm::vec3& world) const;
    glm::vec3 ViewportToWorldPoint(const glm::vec3& viewport) const;
    glm::vec3 WorldToViewportPoint(const glm::vec3& world) const;

    // Draws the camera's renderers (Graphics::RenderFrame calls this).
    void Render();

    void OnEnable() override;
    void OnDisable() override;
    void Reflect(Reflector& r) override {
        r("orthographicSize", orthographicSize);
        r("depth", depth);
        r("cullingMask", cullingMask);
        r("clearFlags", clearFlags);
        r("backgroundColor", backgroundColor);
        r("rect", rect);
        r("targetTexture", targetTexture);
    }

private:
    glm::mat4 ViewMatrix() const;  // world -> camera space
    glm::vec2 TargetSize() const;
    std::vector<uint32_t> lastOrder_;  // the last frame's drawing order, as positions in its gathering
};

}  // namespace tl
