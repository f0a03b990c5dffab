#pragma once
// RectTransform: a UI node's rectangle, laid out inside its parent's rectangle.
//
// size = parentSize * (anchorMax - anchorMin) + sizeDelta; the pivot (0..1 over the rectangle) sits at
// the anchor point plus anchoredPosition. The node's local position is kept in step with it, so node
// tweens and anchored-position tweens move the same thing. Units are canvas pixels.
//
// Prefab: "rect": {"anchorMin": [0, 1], "anchorMax": [0, 1], "pivot": [0, 1], "anchoredPosition": [20, -20],
// "sizeDelta": [300, 80]} or with a preset: "anchors": "top-left" | "top" | "top-right" | "left" | "center"
// | "right" | "bottom-left" | "bottom" | "bottom-right" | "stretch" | "stretch-top" | "stretch-bottom" |
// "stretch-left" | "stretch-right" | "stretch-h" | "stretch-v" (anchors only; set "pivot" yourself).
// "z" is the anchored position's depth.
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <string>

#include "engine/ui/UIBehaviour.h"

namespace tl {

class Camera;

class RectTransform : public UIBehaviour {
    TL_COMPONENT_TYPE(RectTransform)
public:
    RectTransform() { uiKind = kRect; }
    glm::vec2 anchorMin{0.5f}, anchorMax{0.5f}, pivot{0.5f};
    glm::vec2 sizeDelta{100, 100};

    void Reflect(Reflector& r) override;
    void Awake() override;

    glm::vec2 anchoredPosition() const;
    void SetAnchoredPosition(glm::vec2 p);
    glm::vec3 anchoredPosition3D() const;
    void SetAnchoredPosition3D(glm::vec3 p);
    void SetSizeDelta(glm::vec2 s);
    void SetAnchors(glm::vec2 min, glm::vec2 max);
    void SetPivot(glm::vec2 p);
    // Sets the size along one axis (0 x, 1 y) whatever the anchors.
    void SetSize(int axis, float size);
    void SetSize(glm::vec2 size) {
        SetSize(0, size.x);
        SetSize(1, size.y);
    }
    // Applies a preset name (see above); false for an unknown one.
    bool SetAnchorPreset(const std::string& preset);

    // (x, y, width, height) in the node's local space, relative to the pivot.
    glm::vec4 rect() const;
    glm::vec2 size() const { return glm::vec2(rect().z, rect().w); }
    // Bottom-left, top-left, top-right, bottom-right in world (screen-space canvas: screen pixels).
    void GetWorldCorners(glm::vec3 out[4]) const;
    // Axis-aligned screen box (x, y, w, h) of the world corners.
    glm::vec4 ScreenRect() const;
    glm::vec2 ScreenCenter() const;
    // A screen point in this rectangle's local space (pivot at the origin); false when the rectangle's
    // plane is seen edge-on. camera nullptr: a screen-space canvas.
    static bool ScreenPointToLocalPointInRectangle(const RectTransform* rt, glm::vec2 screen,
                                                   const Camera* camera, glm::vec2& local);
    bool ContainsScreenPoint(glm::vec2 screen, const Camera* camera = nullptr) const;

    // ---- layout plumbing
    // Lays this rectangle out in the parent's rectangle (the parent's rect()); cheap when nothing
    // changed. Returns true when the size or position changed.
    bool Sync() const;
    // Increases whenever the size changes (layout groups and labels cache against it).
    uint64_t layoutVersion() const { return layoutVersion_; }
    RectTransform* parentRect() const;
    // During the canvas walk parents are laid out before their children, so a rectangle synced in this
    // pass need not ask its parents again (BeginPass/EndPass bracket the walk).
    static void BeginPass();
    static void EndPass();

private:
    void Place() const;
    glm::vec2 anchoredPosition_{0};
    float z_ = 0;
    std::string anchors_;

    mutable bool placed_ = false;
    mutable glm::vec4 parentRect_{0};
    mutable glm::vec2 anchorRef_{0};
    mutable glm::vec2 size_{0};
    mutable uint64_t layoutVersion_ = 1;
    mutable Node* parentNode_ = nullptr;
    mutable uint64_t syncedPass_ = 0;
    mutable uint64_t parentVersion_ = 0;
    static inline uint64_t pass_ = 0;
    static inline bool inPass_ = false;
    mutable Ref<RectTransform> parentRT_;
};

}  // namespace tl
