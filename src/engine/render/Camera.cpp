/*
 * Maps between world, viewport and screen space for an orthographic camera and draws the renderers
 * it sees. Enabled cameras sit in a shared list that main and allCameras read. Render picks the
 * output, clips and clears it, builds one world-to-pixel matrix, then culls, sorts and draws, and
 * finally resets the clip and target on the shared draw list. The conversions and Render share
 * pixelRect, aspect and ViewMatrix, so they agree on where a point lands.
 */
#include "engine/render/Camera.h"

#include <SDL.h>

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/Node.h"
#include "engine/core/Registry.h"
#include "engine/render/DrawList.h"
#include "engine/render/Graphics.h"

namespace tl {
TL_REGISTER_COMPONENT(Camera);

namespace {
std::vector<Camera*>& List() {
    static std::vector<Camera*> l;
    return l;
}

// The sort keys are copied here once per Render, so comparisons need not go back to the nodes.
struct Item {
    Renderer* r;
    int layer;
    int order;
    float z;
    uint64_t seq;
    uint32_t index;  // in the list as gathered
};
}  // namespace

void Camera::OnEnable() { List().push_back(this); }
void Camera::OnDisable() { std::erase(List(), this); }

Camera* Camera::main() {
    // The tagged camera enabled first wins; without a tagged one the first enabled camera serves,
    // and with none enabled the result is null.
    for (Camera* c : List())
        if (c->node()->CompareTag("MainCamera")) return c;
    return List().empty() ? nullptr : List().front();
}

std::vector<Camera*> Camera::allCameras() {
    auto v = List();
    // Stable, so cameras of equal depth keep the order in which they were enabled.
    std::stable_sort(v.begin(), v.end(), [](Camera* a, Camera* b) { return a->depth < b->depth; });
    return v;
}

glm::vec2 Camera::TargetSize() const {
    if (targetTexture) return {float(targetTexture->width()), float(targetTexture->height())};
    return {float(Screen::width()), float(Screen::height())};
}

glm::vec4 Camera::pixelRect() const {
    glm::vec2 s = TargetSize();
    return {rect.x * s.x, rect.y * s.y, rect.z * s.x, rect.w * s.y};
}

float Camera::aspect() const {
    glm::vec4 p = pixelRect();
    // A rect without height gives 1 instead of a division by zero.
    return p.w > 0 ? p.z / p.w : 1.f;
}

glm::mat4 Camera::ViewMatrix() const {
    // Built from position and rotation alone, so scale on the node or its parents does not zoom
    // the view.
    glm::mat4 rt = glm::translate(glm::mat4(1), node()->position()) * glm::mat4_cast(node()->rotation());
    return glm::inverse(rt);
}

glm::vec3 Camera::WorldToViewportPoint(const glm::vec3& w) const {
    // orthographicSize is half the view's height. With size 5 and aspect 2, a view x of 5 gives (5
    // / 10 + 1) * 0.5 = 0.75. The view-space z passes through unchanged, which lets
    // ViewportToWorldPoint undo this exactly.
    glm::vec4 v = ViewMatrix() * glm::vec4(w, 1);
    float h = orthographicSize, wd = orthographicSize * aspect();
    return {(v.x / wd + 1) * 0.5f, (v.y / h + 1) * 0.5f, v.z};
}

glm::vec3 Camera::ViewportToWorldPoint(const glm::vec3& vp) const {
    float h = orthographicSize, wd = orthographicSize * aspect();
    glm::vec4 v{(vp.x * 2 - 1) * wd, (vp.y * 2 - 1) * h, vp.z, 1};
    return glm::vec3(glm::inverse(ViewMatrix()) * v);
}

glm::vec3 Camera::WorldToScreenPoint(const glm::vec3& w) const {
    glm::vec3 vp = WorldToViewportPoint(w);
    glm::vec4 p = pixelRect();
    return {p.x + vp.x * p.z, p.y + vp.y * p.w, vp.z};
}

glm::vec3 Camera::ScreenToWorldPoint(const glm::vec3& s) const {
    glm::vec4 p = pixelRect();
    return ViewportToWorldPoint({p.z > 0 ? (s.x - p.x) / p.z : 0, p.w > 0 ? (s.y - p.y) / p.w : 0, s.z});
}

void Camera::Render() {
    SDL_Renderer* sdl = Graphics::renderer();
    if (!sdl) return;
    auto& dl = DrawList::Single();
    dl.Flush();

    // Output space: the target texture's pixels, or the window's (logical screen scaled, y down).
    float scale = 1, outH;
    if (targetTexture && targetTexture->isRenderTarget()) {
        SDL_Texture* t = targetTexture->Native(sdl, Graphics::generation());
        // Leaves before a target or clip is set, so there is nothing to restore.
        if (!t) return;
        dl.SetTarget(t);
        outH = float(targetTexture->height());
    } else {
        scale = Graphics::pixelScale();
        outH = float(Graphics::outputHeight());
    }
    glm::vec4 pr = pixelRect();
    // pixelRect counts y from the bottom and SDL from the top, so the clip starts at the rect's
    // upper edge: in a 600 pixel high output at scale 1, a rect with y 0 and height 300 starts at
    // 300.
    SDL_Rect clip{int(std::lround(pr.x * scale)), int(std::lround(outH - (pr.y + pr.w) * scale)),
                  int(std::lround(pr.z * scale)), int(std::lround(pr.w * scale))};
    dl.SetClip(&clip);
    if (clearFlags == CameraClearFlags::SolidColor || clearFlags == CameraClearFlags::Skybox) {
        dl.Fill(clip,
                {backgroundColor.R8(), backgroundColor.G8(), backgroundColor.B8(), backgroundColor.A8()});
    }

    // world -> viewport (-1..1) -> output pixels, one matrix.
    float hh = orthographicSize, hw = orthographicSize * aspect();
    glm::mat4 toNdc = glm::scale(glm::mat4(1), glm::vec3(1 / hw, 1 / hh, 1)) * ViewMatrix();
    glm::mat4 toPx(1);
    // Scales -1..1 to half the rect's size and moves it to the rect's centre; the minus flips y.
    // For an 800 x 600 rect filling the output at scale 1, x = 1 lands on 800 and y = 1 on 0.
    toPx[0][0] = pr.z * 0.5f * scale;
    toPx[1][1] = -pr.w * 0.5f * scale;
    toPx[3][0] = (pr.x + pr.z * 0.5f) * scale;
    toPx[3][1] = outH - (pr.y + pr.w * 0.5f) * scale;
    RenderContext ctx;
    ctx.camera = this;
    ctx.worldToPixel = toPx * toNdc;
    // Output pixels over world height: 600 high at scale 2 with size 5 gives 1200 / 10 = 120.
    ctx.pixelsPerUnit = pr.w * scale / (2 * hh);
    // Starts inside out so that the first corner sets all four bounds. Taking min and max over the
    // four corners keeps the box enclosing the view when the camera is turned.
    ctx.viewWorld = {1e30f, 1e30f, -1e30f, -1e30f};
    for (glm::vec3 vp : {glm::vec3(0, 0, 0), glm::vec3(1, 0, 0), glm::vec3(0, 1, 0), glm::vec3(1, 1, 0)}) {
        glm::vec3 w = ViewportToWorldPoint(vp);
        ctx.viewWorld = {std::min(ctx.viewWorld.x, w.x), std::min(ctx.viewWorld.y, w.y),
                         std::max(ctx.viewWorld.z, w.x), std::max(ctx.viewWorld.w, w.y)};
    }
    const glm::vec4& view = ctx.viewWorld;

    static std::vector<Item> items;
    items.clear();
    uint64_t culled = 0;
    for (Renderer* r : Renderer::All()) {
        Node* n = r->node();
        // The mask keeps the shift within 0..31; layer 33 would test bit 1.
        if (!(cullingMask & (1 << (n->layer & 31)))) continue;
        // The sea below the dock holds hundreds of swimmers; only those in view are drawn.
        if (glm::vec4 b; r->CullBounds(b) && (b.z < view.x || b.x > view.z || b.w < view.y || b.y > view.w)) {
            ++culled;
            continue;
        }
        items.push_back({r, r->sortingLayerID(), r->sortingOrder, n->worldMatrix()[3].z, r->enableSequence(),
                         uint32_t(items.size())});
    }
    // Draw order: lower layer, then lower order, then larger z first, then the renderer enabled
    // earlier. Layer 0 with order 5 thus draws before layer 1 with order 0.
    auto before = [](const Item& x, const Item& y) {
        if (x.layer != y.layer) return x.layer < y.layer;
        if (x.order != y.order) return x.order < y.order;
        if (x.z != y.z) return x.z > y.z;
        return x.seq < y.seq;
    };
    // The order seldom changes from frame to frame: try the last frame's permutation first and sort
    // only when it no longer holds (the sequence numbers make the order total, so the check is exact).
    static std::vector<Item> laid;
    // Equal sizes keep the saved indices in range. The check runs on the current keys, so a
    // renderer swapped for another is still placed correctly or triggers a sort.
    if (lastOrder_.size() == items.size()) {
        laid.resize(items.size());
        for (size_t i = 0; i < items.size(); ++i) laid[i] = items[lastOrder_[i]];
        if (std::is_sorted(laid.begin(), laid.end(), before)) {
            items.swap(laid);
        } else {
            // The emptied list no longer matches the item count, which sends control into the full
            // sort below.
            lastOrder_.clear();
        }
    }
    if (lastOrder_.size() != items.size()) {
        for (size_t i = 0; i < items.size(); ++i) items[i].index = uint32_t(i);
        std::sort(items.begin(), items.end(), before);
        lastOrder_.resize(items.size());
        // Saves positions in the gathered list, not pointers, so nothing here outlives a destroyed
        // renderer.
        for (size_t i = 0; i < items.size(); ++i) lastOrder_[i] = items[i].index;
    }
    for (auto& it : items) it.r->Render(ctx);
    dl.CountRenderers(items.size(), culled);
    dl.SetClip(nullptr);
    if (targetTexture && targetTexture->isRenderTarget()) dl.SetTarget(nullptr);
}

}  // namespace tl
