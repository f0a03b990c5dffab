/*
 * Collects input events in a queue and turns them into a state that holds still for a frame. The
 * Queue functions only append; BeginFrame clears the per-frame flags, applies events in order and
 * puts back those that must wait. The getters read the result, so they agree with each other until
 * the next BeginFrame or Reset.
 */
#include "engine/input/Input.h"

#include <bitset>
#include <vector>

#include "engine/core/World.h"

namespace tl {
namespace {

constexpr int kKeys = 512;
constexpr int kButtons = 3;

// One shape serves all kinds: pos is a position for Move and Button but an amount for Scroll, and
// code is a button or key index.
struct Event {
    enum Kind { Move, Button, Key, Text, Compose, Scroll } kind;
    glm::vec2 pos{0};
    int code = 0;
    bool down = false;
    std::string text;
};

struct State {
    std::vector<Event> queue;
    glm::vec2 pos{0}, lastPos{0}, scroll{0};
    std::bitset<kKeys> held, down, up;
    bool buttons[kButtons] = {}, bDown[kButtons] = {}, bUp[kButtons] = {};
    std::string text, composition;
};

State& St() {
    static State s;
    return s;
}

// Code 0 is refused as well. The queueing side and the getters both check, because the bitsets are
// indexed without a bounds check.
bool ValidKey(KeyCode k) { return static_cast<int>(k) > 0 && static_cast<int>(k) < kKeys; }
bool ValidButton(int b) { return b >= 0 && b < kButtons; }

}  // namespace

void Input::BeginFrame() {
    auto& s = St();
    s.down.reset();
    s.up.reset();
    for (int i = 0; i < kButtons; ++i) s.bDown[i] = s.bUp[i] = false;
    s.text.clear();
    s.scroll = {0, 0};
    // Taken before the events move pos, so pointerDelta covers all moves applied in this frame.
    s.lastPos = s.pos;
    auto q = std::move(s.queue);
    s.queue.clear();
    // A press and its release in one frame (a touchpad tap, a quick key) would cancel out before anyone
    // looked: the second change of a button or key waits for the next frame, with everything after it.
    size_t i = 0;
    for (; i < q.size(); ++i) {
        auto& e = q[i];
        // For press, release, press in one queue, the first frame applies the press and stops at
        // the release, the second applies the release, and the third the last press. A repeated
        // down does not stop the loop, as it changes nothing.
        if (e.kind == Event::Button && (s.bDown[e.code] || s.bUp[e.code]) && e.down != s.buttons[e.code])
            break;
        if (e.kind == Event::Key && (s.down[e.code] || s.up[e.code]) && e.down != s.held[e.code]) break;
        switch (e.kind) {
            case Event::Move:
                s.pos = e.pos;
                break;
            case Event::Button:
                s.pos = e.pos;
                if (e.down && !s.buttons[e.code]) s.bDown[e.code] = true;
                if (!e.down && s.buttons[e.code]) s.bUp[e.code] = true;
                s.buttons[e.code] = e.down;
                break;
            case Event::Key:
                // Only a real change sets the flag, so a repeated down event for a held key does
                // not report a new press.
                if (e.down && !s.held[e.code]) s.down[e.code] = true;
                if (!e.down && s.held[e.code]) s.up[e.code] = true;
                s.held[e.code] = e.down;
                break;
            case Event::Text:
                s.text += e.text;
                break;
            case Event::Compose:
                // Replaces the old text and is not cleared per frame, so a composition stays until
                // the next Compose event.
                s.composition = e.text;
                break;
            case Event::Scroll:
                s.scroll += e.pos;
                break;
        }
    }
    // i is the first event held back; if all were applied, the queue ends up empty.
    s.queue.assign(std::make_move_iterator(q.begin() + static_cast<std::ptrdiff_t>(i)),
                   std::make_move_iterator(q.end()));
}

void Input::Reset() {
    auto& s = St();
    // Drops waiting events too, and held keys are released without an Up.
    s = State{};
}

glm::vec3 Input::mousePosition() { return {St().pos, 0}; }
bool Input::GetMouseButton(int b) { return ValidButton(b) && St().buttons[b]; }
bool Input::GetMouseButtonDown(int b) { return ValidButton(b) && St().bDown[b]; }
bool Input::GetMouseButtonUp(int b) { return ValidButton(b) && St().bUp[b]; }
glm::vec2 Input::pointerDelta() { return St().pos - St().lastPos; }
glm::vec2 Input::mouseScrollDelta() { return St().scroll; }
bool Input::GetKey(KeyCode k) { return ValidKey(k) && St().held[static_cast<int>(k)]; }
bool Input::GetKeyDown(KeyCode k) { return ValidKey(k) && St().down[static_cast<int>(k)]; }
bool Input::GetKeyUp(KeyCode k) { return ValidKey(k) && St().up[static_cast<int>(k)]; }
bool Input::anyKey() { return St().held.any() || St().buttons[0] || St().buttons[1] || St().buttons[2]; }
bool Input::anyKeyDown() { return St().down.any() || St().bDown[0] || St().bDown[1] || St().bDown[2]; }
const std::string& Input::inputString() { return St().text; }
const std::string& Input::compositionString() { return St().composition; }

void Input::QueuePointerMove(glm::vec2 p) { St().queue.push_back({Event::Move, p}); }
void Input::QueuePointerButton(int b, bool down, glm::vec2 p) {
    if (ValidButton(b)) St().queue.push_back({Event::Button, p, b, down});
}
void Input::QueueScroll(glm::vec2 d) { St().queue.push_back({Event::Scroll, d}); }
void Input::QueueKey(KeyCode k, bool down) {
    if (ValidKey(k)) St().queue.push_back({Event::Key, {}, static_cast<int>(k), down});
}
void Input::QueueText(std::string t) { St().queue.push_back({Event::Text, {}, 0, false, std::move(t)}); }
void Input::QueueComposition(std::string t) {
    St().queue.push_back({Event::Compose, {}, 0, false, std::move(t)});
}

}  // namespace tl
