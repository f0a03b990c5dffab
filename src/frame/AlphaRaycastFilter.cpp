#include "frame/AlphaRaycastFilter.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Node.h"
#include "engine/core/Registry.h"
#include "engine/render/Texture.h"
#include "engine/ui/RectTransform.h"

namespace tl {

TL_REGISTER_COMPONENT(AlphaRaycastFilter);

void AlphaRaycastFilter::Awake() {
    _image = node()->GetComponent<Image>();
    if (_image && _image->sprite) _texture = _image->sprite->texture;
}

bool AlphaRaycastFilter::IsRaycastLocationValid(glm::vec2 screenPoint, const Camera* eventCamera) {
    Image* img = _image.get();
    if (!img || !_texture || !img->sprite) return true;
    RectTransform* rt = img->rectTransform();
    glm::vec2 local(0);
    RectTransform::ScreenPointToLocalPointInRectangle(rt, screenPoint, eventCamera, local);
    glm::vec4 r = rt->rect();
    float w = r.z, h = r.w;
    if (w <= 0 || h <= 0) return true;
    float u = std::clamp((local.x + w * rt->pivot.x) / w, 0.f, 1.f);
    float v = std::clamp((local.y + h * rt->pivot.y) / h, 0.f, 1.f);
    const glm::vec4& sr = img->sprite->rect;  // texture pixels from the top-left
    // v runs up from the bottom; texture rows run down from the top. The edge pixel answers for a point
    // on or past the edge.
    int col = static_cast<int>(std::floor(sr.x + u * sr.z));
    int row = static_cast<int>(std::floor(sr.y + (1 - v) * sr.w));
    col = std::clamp(col, static_cast<int>(sr.x), static_cast<int>(sr.x + sr.z) - 1);
    row = std::clamp(row, static_cast<int>(sr.y), static_cast<int>(sr.y + sr.w) - 1);
    return _texture->GetPixel(col, row).a >= alphaThreshold;
}

}  // namespace tl
