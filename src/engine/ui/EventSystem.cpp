/*
 * Compares the pointer's position and button with the previous call and sends the resulting events
 * to components. Process first finds the node under the pointer, then handles enter and exit,
 * press, drag, release and scroll in that order. Handlers chosen at the press are remembered in a
 * static State, so drag and release go to them wherever the pointer has moved since.
 */
#include "engine/ui/EventSystem.h"

#include <glm/geometric.hpp>

#include "engine/core/Node.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Camera.h"
#include "engine/ui/CanvasSystem.h"
#include "engine/ui/FastCast.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerHandlers.h"

namespace tl {
namespace {

struct State {
    bool enabled = true;
    bool wasPressed = false;
    glm::vec2 last{0};
    Ref<Node> hovered;
    bool hoveredUI = false;
    Ref<Component> enterTarget;
    Ref<Component> pressTarget;  // got OnPointerDown (gets OnPointerUp)
    Ref<Component> clickTarget;
    Ref<Component> dragTarget;
    Ref<Node> pressNode;
    Ref<Component> selected;
    glm::vec2 pressPos{0};
    bool dragging = false;
};

State& St() {
    static State s;
    return s;
}

// Searches the node and then its ancestors, so the nearest handler wins, and on one node the first
// component in order. Inactive handlers are passed over and the search continues above them.
template <class H>
Component* FindHandler(Node* n) {
    for (; n; n = n->parent())
        for (auto& c : n->components())
            if (FastCast<H>(c.get()) && c->isActiveAndEnabled()) return c.get();
    return nullptr;
}

// Looks at a remembered target again just before sending: one destroyed or disabled since it was
// stored yields null and receives no event.
template <class H>
H* As(const Ref<Component>& r) {
    Component* c = r.get();
    return c && c->isActiveAndEnabled() ? dynamic_cast<H*>(c) : nullptr;
}

// What the pointer is over: the topmost UI graphic, else a world collider.
Node* HitNode(glm::vec2 p, bool& ui, const Camera*& camera) {
    ui = false;
    camera = nullptr;
    if (Graphic* g = CanvasSystem::Raycast(p)) {
        ui = true;
        return g->node();
    }
    // World colliders are tried only when no UI graphic catches the pointer, and camera is set
    // only for such a hit.
    if (Camera* cam = Camera::main()) {
        glm::vec3 w = cam->ScreenToWorldPoint({p, 0});
        if (Collider2D* col = Physics2D::OverlapPoint(glm::vec2(w))) {
            camera = cam;
            return col->node();
        }
    }
    return nullptr;
}

}  // namespace

void EventSystem::Tick() {
    glm::vec3 p = Input::mousePosition();
    Process(glm::vec2(p), Input::GetMouseButton(0), Input::mouseScrollDelta());
}

void EventSystem::Process(glm::vec2 pos, bool pressed, glm::vec2 scroll) {
    auto& s = St();
    if (!s.enabled) {
        // The button state is tracked even while disabled, so a button still held when events are
        // enabled again is not taken for a new press.
        s.wasPressed = pressed;
        return;
    }
    bool ui = false;
    const Camera* camera = nullptr;
    Node* hit = HitNode(pos, ui, camera);
    PointerEventData e;
    e.position = pos;
    e.delta = pos - s.last;
    e.pointerEnter = hit;
    e.overUI = ui;
    e.camera = camera;
    e.pressPosition = s.pressPos;
    e.pointerPress = s.pressNode.get();
    e.dragging = s.dragging;
    s.last = pos;

    // Enter / exit.
    Component* enter = FindHandler<PointerEnterHandler>(hit);
    // Handlers are compared, not nodes, so moving between two children of the same handler sends
    // nothing. The old handler gets its exit before the new one gets its enter.
    if (enter != s.enterTarget.get()) {
        if (auto* old = As<PointerExitHandler>(s.enterTarget)) old->OnPointerExit(e);
        s.enterTarget = enter;
        if (enter) dynamic_cast<PointerEnterHandler*>(enter)->OnPointerEnter(e);
    }
    s.hovered = hit;
    s.hoveredUI = ui;

    bool down = pressed && !s.wasPressed;
    bool up = !pressed && s.wasPressed;
    s.wasPressed = pressed;

    if (down) {
        // The three targets are looked up separately and may be different components on different
        // nodes, such as a button inside a scrolling area. A press on nothing clears them and the
        // selection.
        s.pressPos = pos;
        s.dragging = false;
        s.pressNode = hit;
        e.pressPosition = pos;
        e.pointerPress = hit;
        Component* downH = FindHandler<PointerDownHandler>(hit);
        s.pressTarget = downH;
        s.clickTarget = FindHandler<PointerClickHandler>(hit);
        s.dragTarget = FindHandler<DragHandler>(hit);
        // The press target is what keeps focus (input fields), else the click target.
        s.selected = downH ? downH : s.clickTarget.get();
        if (downH) dynamic_cast<PointerDownHandler*>(downH)->OnPointerDown(e);
    }
    if (pressed && !down) {
        // Without a drag target dragging stays false, so a long move can still end as a click.
        // With a threshold of 10, a press at (100, 100) starts a drag at (106, 108), and OnDrag
        // may follow OnBeginDrag in the same call.
        if (!s.dragging && s.dragTarget && glm::length(pos - s.pressPos) >= kDragThreshold) {
            s.dragging = true;
            e.dragging = true;
            if (auto* d = As<DragHandler>(s.dragTarget)) d->OnBeginDrag(e);
        }
        if (s.dragging && e.delta != glm::vec2(0))
            if (auto* d = As<DragHandler>(s.dragTarget)) d->OnDrag(e);
    }
    if (up) {
        if (auto* u = As<PointerUpHandler>(s.pressTarget)) u->OnPointerUp(e);
        // The release must find the same click handler as the press did; releasing elsewhere, or
        // after a drag began, sends no click.
        if (!s.dragging && s.clickTarget && FindHandler<PointerClickHandler>(hit) == s.clickTarget.get())
            if (auto* c = As<PointerClickHandler>(s.clickTarget)) c->OnPointerClick(e);
        if (s.dragging)
            if (auto* d = As<DragHandler>(s.dragTarget)) d->OnEndDrag(e);
        s.dragging = false;
        s.pressTarget.Reset();
        s.clickTarget.Reset();
        s.dragTarget.Reset();
        s.pressNode.Reset();
    }
    if (scroll != glm::vec2(0))
        if (Component* sc = FindHandler<ScrollHandler>(hit)) {
            e.scrollDelta = scroll;
            dynamic_cast<ScrollHandler*>(sc)->OnScroll(e);
        }
}

Component* EventSystem::selected() { return St().selected.get(); }
void EventSystem::SetSelected(Component* c) { St().selected = c; }
Node* EventSystem::hovered() { return St().hovered.get(); }
bool EventSystem::IsPointerOverUI() { return St().hovered && St().hoveredUI; }
void EventSystem::SetEnabled(bool on) { St().enabled = on; }
bool EventSystem::enabled() { return St().enabled; }

void EventSystem::Reset() {
    // Whether events are enabled survives the reset, while everything else, including the
    // selection and the last position, returns to its defaults.
    bool en = St().enabled;
    St() = State{};
    St().enabled = en;
}

}  // namespace tl
