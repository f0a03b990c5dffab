#pragma once
// Sprite: a rectangle of a texture with a pivot and a scale (pixels per world unit, 100 by default).
//
// Loading "Image/x/name" reads name.png, name.svg or name.jpg; an optional JSON sidecar beside it,
// "name.png.meta" (or "name.meta"), may set {"pivot": [0.5, 0], "pixelsPerUnit": 100,
// "border": [left, bottom, right, top]} (border in pixels, for sliced drawing). Otherwise the pivot is
// the centre. The loaders for Sprite and Texture are registered with AssetStore at start-up, so
// AssetStore::Load<Sprite>(path) and prefab fields ("sprite": "Image/x/name") both work.
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Reflect.h"
#include "engine/render/Texture.h"

namespace tl {

class Sprite : public Asset {
public:
    // rect in texture pixels from the top-left; an empty rect is the whole texture. pivot is normalised
    // from the sprite's bottom-left.
    static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture> texture, glm::vec4 rect = {},
                                          glm::vec2 pivot = {0.5f, 0.5f}, float pixelsPerUnit = 100,
                                          glm::vec4 border = {});
    // Cached while anyone holds it; nullptr when no picture exists under the path.
    static std::shared_ptr<Sprite> Load(std::string_view path);

    std::string name;
    std::shared_ptr<Texture> texture;
    glm::vec4 rect{0};  // x, y, width, height in texture pixels (from the top-left)
    glm::vec2 pivot{0.5f, 0.5f};
    float pixelsPerUnit = 100;
    glm::vec4 border{0};  // left, bottom, right, top in pixels

    // Size in world units.
    glm::vec2 size() const { return {rect.z / pixelsPerUnit, rect.w / pixelsPerUnit}; }
    bool hasBorder() const { return border.x > 0 || border.y > 0 || border.z > 0 || border.w > 0; }
};

using SpritePtr = std::shared_ptr<Sprite>;
using TexturePtr = std::shared_ptr<Texture>;

// Prefab fields: a resource path string ("" or null for none).
TL_DECLARE_FIELD_IO(SpritePtr);
TL_DECLARE_FIELD_IO(TexturePtr);

}  // namespace tl
