/*
 * Turns the live canvases into a layout, a draw list and a hit list, then serves painting and
 * pointer queries from those lists. Update sorts the canvases that draw alone and walks each node
 * tree once, and that walk does layout, collects draws and hits, and adds the mask rectangles to a
 * shared clip list. Paint consumes the draw list, while Raycast and RaycastAll read the hit list
 * backwards. Everything lives in one static State, and clip indices in both lists are valid only
 * until the next Update clears the clips.
 */
#include "engine/ui/CanvasSystem.h"

#include <algorithm>

#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "engine/render/Graphics.h"
#include "engine/render/NodeQuery.h"
#include "engine/render/Painter.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/FastCast.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Mask.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/RectTransform.h"

namespace tl {
namespace {

struct DrawItem {
    Graphic* graphic;
    glm::mat4 matrix;
    glm::vec4 rect;
    float alpha;
    int clip;  // index into clips, -1 none
};

// Holds a Ref rather than a raw pointer because pointer queries come after the walk, when the
// graphic may already be gone; HitsItem then finds it null and skips it.
struct HitItem {
    Ref<Graphic> graphic;
    int clip;
};

struct State {
    std::vector<Ref<Canvas>> canvases;
    std::vector<DrawItem> draws;
    std::vector<HitItem> hits;  // in drawing order: topmost last
    std::vector<glm::vec4> clips;
    uint64_t layoutWork = 0;
    Canvas* walking = nullptr;
    // The draw list holds raw pointers: once the frame's destroys have run it may point at freed
    // graphics, so a paint after the frame (a headless capture) lays out again first.
    bool stale = false;
};

State& St() {
    static State s;
    return s;
}

// Rectangles are x, y, width, height. With no overlap the size clamps to zero instead of going
// negative: {0,0,10,10} and {20,0,5,5} give x0 = 20, x1 = 10 and so a width of 0.
glm::vec4 Intersect(const glm::vec4& a, const glm::vec4& b) {
    float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    float x1 = std::min(a.x + a.z, b.x + b.z), y1 = std::min(a.y + a.w, b.y + b.w);
    return {x0, y0, std::max(0.f, x1 - x0), std::max(0.f, y1 - y0)};
}

// Visits a node before its children and the children in order, so later siblings and deeper nodes
// land later in the lists and count as being on top. Alpha, blocks and clip are passed by value,
// so what a node changes reaches its own subtree and not its siblings.
void Walk(Node* n, float alpha, bool blocks, int clip) {
    auto& s = St();
    if (!n->activeInHierarchy()) return;
    RectTransform* rt = nullptr;
    Graphic* g = nullptr;
    CanvasGroup* cg = nullptr;
    Mask* mask = nullptr;
    LayoutGroup* lg = nullptr;
    ContentSizeFitter* fit = nullptr;
    for (auto& c : n->components()) {
        auto* u = FastCast<UIBehaviour>(c.get());
        if (!u) continue;
        // The rectangle is taken before the enabled test, so a disabled RectTransform still
        // positions its node, while the other kinds count only when enabled.
        if (u->uiKind == UIBehaviour::kRect) {
            rt = static_cast<RectTransform*>(u);
            continue;
        }
        if (!u->enabled()) continue;
        switch (u->uiKind) {
            case UIBehaviour::kGraphic:
                g = static_cast<Graphic*>(u);
                break;
            case UIBehaviour::kGroup:
                cg = static_cast<CanvasGroup*>(u);
                break;
            case UIBehaviour::kMask:
                mask = static_cast<Mask*>(u);
                break;
            case UIBehaviour::kLayout:
                lg = static_cast<LayoutGroup*>(u);
                break;
            case UIBehaviour::kFitter:
                fit = static_cast<ContentSizeFitter*>(u);
                break;
            case UIBehaviour::kCanvas:
                // A nested canvas with its own order is drawn in its own turn.
                if (u != s.walking && static_cast<Canvas*>(u)->overrideSorting) return;
                break;
            default:
                break;
        }
    }
    if (rt) {
        // The order matters: the rectangle is synced first, the fitter then settles its size, and
        // the layout group places children inside that size. All of it precedes the world matrix
        // and rect read below and the walk into the children.
        rt->Sync();
        if (fit && fit->Fit()) ++s.layoutWork;
        if (lg && lg->Arrange()) ++s.layoutWork;
    }
    if (cg) {
        // A group that ignores its parents replaces the inherited values instead of combining with
        // them. With 0.5 inherited and an own alpha of 0.5 the result is 0.25 normally, but 0.5
        // when ignoring.
        alpha = cg->ignoreParentGroups ? cg->alpha : alpha * cg->alpha;
        blocks = cg->ignoreParentGroups ? cg->blocksRaycasts : blocks && cg->blocksRaycasts;
    }
    if (g && rt) {
        // A mask whose graphic is hidden still clips and can still catch the pointer; only its
        // draw item is left out.
        if (!mask || mask->showMaskGraphic) s.draws.push_back({g, n->worldMatrix(), rt->rect(), alpha, clip});
        if (g->raycastTarget && blocks) s.hits.push_back({Ref<Graphic>(g), clip});
    }
    // This comes after the node's own items are stored, so a mask clips its descendants but not
    // itself. Each stored clip is already cut by the enclosing one, which lets an item carry a
    // single index instead of a chain.
    if (mask && rt) {
        glm::vec4 r = rt->ScreenRect();
        if (clip >= 0) r = Intersect(r, s.clips[clip]);
        s.clips.push_back(r);
        clip = static_cast<int>(s.clips.size()) - 1;
    }
    for (size_t i = 0; i < n->childCount(); ++i) Walk(n->GetChild(i), alpha, blocks, clip);
}

// Alpha and pointer blocking that a nested canvas inherits from the groups above it.
void Inherited(Node* n, float& alpha, bool& blocks) {
    // Climbs from the given node upwards. A group that ignores its parents still contributes its
    // own values before the climb stops.
    for (Node* p = n; p; p = p->parent())
        if (auto* cg = p->GetComponent<CanvasGroup>(); cg && cg->enabled()) {
            alpha *= cg->alpha;
            blocks = blocks && cg->blocksRaycasts;
            if (cg->ignoreParentGroups) break;
        }
}

// Tests run in order: state, clip, rectangle, the graphic's own shape, then filters. The state is
// checked again because the graphic may have been disabled or destroyed since the walk listed it.
bool HitsItem(const HitItem& h, glm::vec2 p) {
    auto& s = St();
    Graphic* g = h.graphic.get();
    if (!g || !g->isActiveAndEnabled() || !g->raycastTarget) return false;
    if (h.clip >= 0) {
        const glm::vec4& c = s.clips[h.clip];
        if (p.x < c.x || p.y < c.y || p.x > c.x + c.z || p.y > c.y + c.w) return false;
    }
    auto* rt = g->rectTransform();
    glm::vec2 local;
    if (!rt || !RectTransform::ScreenPointToLocalPointInRectangle(rt, p, nullptr, local)) return false;
    glm::vec4 r = rt->rect();
    if (local.x < r.x || local.y < r.y || local.x > r.x + r.z || local.y > r.y + r.w) return false;
    if (!g->HitTest(local)) return false;
    // Only filters on the graphic's own node are asked, and one refusal is enough to let the
    // pointer through to what lies below.
    for (auto& c : g->node()->components())
        if (auto* f = FastCast<RaycastFilter>(c.get()); f && c->enabled())
            if (!f->IsRaycastLocationValid(p, nullptr)) return false;
    return true;
}

// The script driver and tests ask where a UI node is on screen and what its label says.
const int kRectQuery = NodeQuery::AddScreenRectProvider([](const Node* n) -> std::optional<glm::vec4> {
    auto* rt = n ? n->GetComponent<RectTransform>() : nullptr;
    if (!rt || !n->GetComponentInParent<Canvas>()) return std::nullopt;
    return rt->ScreenRect();
});
const int kTextQuery = NodeQuery::AddTextProvider([](const Node* n) -> std::optional<std::string> {
    if (!n) return std::nullopt;
    auto* l = n->GetComponent<Label>();
    if (!l) l = n->GetComponentInChildren<Label>(true);
    if (!l) return std::nullopt;
    return l->plainText();
});

const int kPass = Painter::AddPass(100, [] { CanvasSystem::Paint(); });
const int kStale = World::AddSystem(
    World::Phase::EndOfFrame, [] { St().stale = true; }, 0, "ui draw list ends");

}  // namespace

void CanvasSystem::Add(Canvas* c) {
    auto& v = St().canvases;
    if (std::find(v.begin(), v.end(), c) == v.end()) v.push_back(Ref<Canvas>(c));
}

void CanvasSystem::Remove(Canvas* c) {
    auto& v = St().canvases;
    // Also drops entries whose canvas no longer exists.
    std::erase_if(v, [c](const Ref<Canvas>& r) { return !r || r.get() == c; });
}

glm::vec2 CanvasSystem::screenSize() { return {float(Screen::width()), float(Screen::height())}; }

void CanvasSystem::Update() {
    (void)kPass;
    (void)kStale;
    (void)kRectQuery;
    (void)kTextQuery;
    auto& s = St();
    s.stale = false;
    std::erase_if(s.canvases, [](const Ref<Canvas>& r) { return !r; });
    s.draws.clear();
    s.hits.clear();
    s.clips.clear();
    std::vector<Canvas*> roots;
    for (auto& r : s.canvases)
        if (r->isActiveAndEnabled() && r->drawsAlone()) roots.push_back(r.get());
    // Stable, so canvases with equal sortingOrder keep the order in which they were added.
    std::stable_sort(roots.begin(), roots.end(),
                     [](Canvas* a, Canvas* b) { return a->sortingOrder < b->sortingOrder; });
    glm::vec2 screen = screenSize();
    RectTransform::BeginPass();
    for (Canvas* c : roots) {
        if (c->isRootCanvas()) c->FitScreen(screen);
        float alpha = 1;
        bool blocks = true;
        // Starts at the parent because Walk applies the canvas node's own group; starting at the
        // node itself would count its alpha twice.
        if (Node* p = c->node()->parent()) Inherited(p, alpha, blocks);
        // Tells Walk which canvas is having its turn, so that its overrideSorting does not end the
        // walk at its own node.
        s.walking = c;
        Walk(c->node(), alpha, blocks, -1);
        s.walking = nullptr;
    }
    RectTransform::EndPass();
}

// Leaves hits and clips in place, so raycasts keep working after painting. A second call in the
// same frame finds an empty list and draws nothing.
void CanvasSystem::Paint() {
    auto& s = St();
    if (s.stale) Update();
    int current = -1;
    for (auto& d : s.draws) {
        // At most one clip is pushed at a time, since stored clips are already intersected.
        // Neighbouring items with the same index share one push.
        if (d.clip != current) {
            if (current >= 0) Painter::PopClip();
            current = d.clip;
            if (current >= 0) Painter::PushClip(s.clips[current]);
        }
        d.graphic->Paint(d.matrix, d.rect, d.alpha);
    }
    if (current >= 0) Painter::PopClip();
    // Drawn once: the list holds raw pointers that are only good within this frame.
    s.draws.clear();
}

Graphic* CanvasSystem::Raycast(glm::vec2 p) {
    auto& s = St();
    for (size_t i = s.hits.size(); i-- > 0;)
        if (HitsItem(s.hits[i], p)) return s.hits[i].graphic.get();
    return nullptr;
}

std::vector<Graphic*> CanvasSystem::RaycastAll(glm::vec2 p) {
    std::vector<Graphic*> out;
    auto& s = St();
    for (size_t i = s.hits.size(); i-- > 0;)
        if (HitsItem(s.hits[i], p)) out.push_back(s.hits[i].graphic.get());
    return out;
}

uint64_t CanvasSystem::layoutWork() { return St().layoutWork; }
// Counts items not painted yet: zero once Paint has run, until the next Update.
size_t CanvasSystem::drawItemCount() { return St().draws.size(); }

}  // namespace tl
