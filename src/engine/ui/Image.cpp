/*
 * Draws a sprite, or a plain colour block when there is none, and answers which part of it can be
 * hit. Paint folds the alpha into the colour, lets DrawRect narrow the rectangle, then hands one
 * quad to Painter or goes to PaintFilled, which builds triangles for the visible share. Painting
 * and HitTest read the same fill fields, so a change to the linear fill rules has to be made in
 * both. Rectangles are (x, y, width, height) with y going up, while sprite rows count down from
 * the top.
 */
#include "engine/ui/Image.h"
#include "engine/core/Node.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>
#include <numbers>
#include <vector>

#include "engine/core/NamedEnum.h"
#include "engine/core/Registry.h"
#include "engine/render/Painter.h"
#include "engine/render/Texture.h"
#include "engine/ui/MethodRegistry.h"
#include "engine/ui/RectTransform.h"

namespace tl {

TL_REGISTER_COMPONENT(Image);
TL_REGISTER_METHOD(Image, SetFillAmount);

namespace {

// Names stand in the order of the enumerators; keep both lists in step.
const char* const kImageTypes[] = {"Simple", "Sliced", "Filled"};
const char* const kFillMethods[] = {"Horizontal", "Vertical", "Radial360"};

// The fourth component is 1 so that the matrix's translation applies.
glm::vec2 Xform(const glm::mat4& m, glm::vec2 p) { return glm::vec2(m * glm::vec4(p, 0, 1)); }

}  // namespace

void FieldIO<ImageType>::Read(const Json& j, ImageType& v, LoadContext& ctx) {
    ReadNamed(j, v, ctx, kImageTypes, "image type");
}
void FieldIO<ImageType>::Write(Json& j, const ImageType& v) { WriteNamed(j, v, kImageTypes); }
void FieldIO<FillMethod>::Read(const Json& j, FillMethod& v, LoadContext& ctx) {
    ReadNamed(j, v, ctx, kFillMethods, "fill method");
}
void FieldIO<FillMethod>::Write(Json& j, const FillMethod& v) { WriteNamed(j, v, kFillMethods); }

void Image::Reflect(Reflector& r) {
    Graphic::Reflect(r);
    r("sprite", sprite);
    r("imageType", imageType);
    r("fillMethod", fillMethod);
    r("fillOrigin", fillOrigin);
    r("fillAmount", fillAmount);
    r("fillClockwise", fillClockwise);
    r("preserveAspect", preserveAspect);
    r("material", material);
}

// The field is public and Reflect hands it out directly, so values can arrive without this clamp;
// PaintFilled clamps again.
void Image::SetFillAmount(float f) { fillAmount = std::clamp(f, 0.f, 1.f); }

void Image::SetNativeSize() {
    if (auto* rt = rectTransform(); rt && sprite) rt->SetSize(glm::vec2(sprite->rect.z, sprite->rect.w));
}

glm::vec2 Image::PreferredSize() const {
    if (sprite) return {sprite->rect.z, sprite->rect.w};
    return Graphic::PreferredSize();
}

// Fits the sprite's proportions inside r and centres the result. A square sprite in a 200x100
// rectangle has aspect 1, below 2, so the width becomes 100 and x moves by 50; in 100x200 the
// height is cut instead. Zero heights return r unchanged, which avoids dividing by them.
glm::vec4 Image::DrawRect(const glm::vec4& r) const {
    if (!preserveAspect || !sprite || sprite->rect.w <= 0 || r.w <= 0) return r;
    float aspect = sprite->rect.z / sprite->rect.w;
    glm::vec4 out = r;
    if (r.z / r.w > aspect) {
        out.z = r.w * aspect;
        out.x = r.x + (r.z - out.z) / 2;
    } else {
        out.w = r.z / aspect;
        out.y = r.y + (r.w - out.w) / 2;
    }
    return out;
}

void Image::Paint(const glm::mat4& m, const glm::vec4& rect, float alpha) {
    Color c = drawColor();
    c.a *= alpha;
    if (c.a <= 0) return;
    glm::vec4 r = DrawRect(rect);
    // Filled comes before the texture check because PaintFilled copes with a missing texture
    // itself, so a colour block can serve as a bar.
    if (imageType == ImageType::Filled) return PaintFilled(m, r, c);
    if (!sprite || !sprite->texture) {
        glm::vec2 q[4] = {Xform(m, {r.x, r.y}), Xform(m, {r.x + r.z, r.y}), Xform(m, {r.x + r.z, r.y + r.w}),
                          Xform(m, {r.x, r.y + r.w})};
        Painter::Quad(nullptr, q, c);
        return;
    }
    Painter::Sprite(*sprite, m, r, c, imageType == ImageType::Sliced && sprite->hasBorder(), material.get());
}

void Image::PaintFilled(const glm::mat4& m, const glm::vec4& r, Color c) {
    float f = std::clamp(fillAmount, 0.f, 1.f);
    if (f <= 0) return;
    const Texture* tex = sprite && sprite->texture ? sprite->texture.get() : nullptr;
    glm::vec4 uvr(0, 0, 1, 1);  // u0, v0 (top), u1, v1 (bottom)
    if (tex && tex->width() > 0 && tex->height() > 0) {
        const glm::vec4& sr = sprite->rect;
        // Pixels become texture shares: a 64x64 sprite at (128, 0) in a 256x256 texture gives
        // (0.5, 0, 0.75, 0.25).
        uvr = {sr.x / tex->width(), sr.y / tex->height(), (sr.x + sr.z) / tex->width(),
               (sr.y + sr.w) / tex->height()};
    }
    // Local point -> vertex; uv from where the point lies in the rectangle.
    auto vert = [&](glm::vec2 p) {
        float fx = r.z > 0 ? (p.x - r.x) / r.z : 0, fy = r.w > 0 ? (p.y - r.y) / r.w : 0;
        PaintVertex v;
        v.position = Xform(m, p);
        v.color = c;
        // v runs against y: fy 0, the bottom edge, takes uvr.w. As uv follows position, a partial
        // fill cuts the sprite instead of squeezing it.
        v.uv = {uvr.x + (uvr.z - uvr.x) * fx, uvr.w + (uvr.y - uvr.w) * fy};
        return v;
    };
    std::vector<PaintVertex> vs;
    std::vector<int> idx;
    if (fillMethod == FillMethod::Radial360) {
        glm::vec2 ctr(r.x + r.z / 2, r.y + r.w / 2);
        float hw = r.z / 2, hh = r.w / 2;
        const float pi = std::numbers::pi_v<float>;
        // Angle from straight up to the top right corner; pi/4 for a square.
        float corner = std::atan2(hw, hh);
        std::vector<float> angles{0};  // clockwise from the top
        // Corners the sweep has passed become vertices, or the outline would cut across them. A
        // square at f 0.5 gets the angles 0, pi/4, 3pi/4 and pi, hence three triangles around the
        // centre.
        for (float a : {corner, pi - corner, pi + corner, 2 * pi - corner})
            if (a < f * 2 * pi) angles.push_back(a);
        angles.push_back(f * 2 * pi);
        vs.push_back(vert(ctr));
        for (float a : angles) {
            glm::vec2 d(std::sin(a), std::cos(a));
            if (!fillClockwise) d.x = -d.x;
            // Distance from the centre to the nearer edge line in direction d. 1e9 stands in for
            // an edge parallel to d, so the other edge decides.
            float t = std::min(std::abs(d.x) > 1e-6f ? hw / std::abs(d.x) : 1e9f,
                               std::abs(d.y) > 1e-6f ? hh / std::abs(d.y) : 1e9f);
            vs.push_back(vert(ctr + d * t));
        }
        for (int i = 1; i + 1 < static_cast<int>(vs.size()); ++i) idx.insert(idx.end(), {0, i, i + 1});
    } else {
        glm::vec4 q = r;
        if (fillMethod == FillMethod::Horizontal) {
            // With width 200 and f 0.25 the strip is 50 wide; origin 1 starts it at r.x + 150.
            q.z = r.z * f;
            if (fillOrigin == 1) q.x = r.x + r.z - q.z;
        } else {
            q.w = r.w * f;
            if (fillOrigin == 1) q.y = r.y + r.w - q.w;
        }
        for (glm::vec2 p : {glm::vec2(q.x, q.y), glm::vec2(q.x + q.z, q.y), glm::vec2(q.x + q.z, q.y + q.w),
                            glm::vec2(q.x, q.y + q.w)})
            vs.push_back(vert(p));
        idx = {0, 1, 2, 0, 2, 3};
    }
    Painter::Triangles(tex, vs.data(), static_cast<int>(vs.size()), idx.data(), static_cast<int>(idx.size()));
}

// Linear fills accept only points in the visible strip: at fillAmount 0.25 from the right, x must
// be at least 0.75 of the width. Radial fills accept the whole rectangle.
bool Image::HitTest(glm::vec2 local) const {
    if (imageType != ImageType::Filled || fillAmount >= 1) return true;
    auto* rt = rectTransform();
    if (!rt) return true;
    glm::vec4 r = rt->rect();
    if (fillMethod == FillMethod::Horizontal) {
        float x = r.z > 0 ? (local.x - r.x) / r.z : 0;
        return fillOrigin == 1 ? x >= 1 - fillAmount : x <= fillAmount;
    }
    if (fillMethod == FillMethod::Vertical) {
        float y = r.w > 0 ? (local.y - r.y) / r.w : 0;
        return fillOrigin == 1 ? y >= 1 - fillAmount : y <= fillAmount;
    }
    return true;
}

}  // namespace tl
