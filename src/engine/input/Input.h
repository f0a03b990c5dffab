#pragma once
// Input: the pointer (mouse and touch as one finger) and keys, as they stand this frame.
//
// Positions are in the logical screen (1080 tall, origin bottom-left, y up). "Down"/"Up" are true during
// the frame in which the change happened. Events come in through the Queue functions (the window, the
// script driver, tests) and take effect at the start of the next frame (World's Input phase), in order.
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <string>

#include "engine/input/KeyCode.h"

namespace tl {

class Input {
public:
    static glm::vec3 mousePosition();
    // button 0 is the primary button and the finger.
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    // How far the pointer moved this frame.
    static glm::vec2 pointerDelta();
    // 1 while the primary button or finger is held, else 0.
    static int touchCount() { return GetMouseButton(0) ? 1 : 0; }
    static glm::vec2 mouseScrollDelta();

    static bool GetKey(KeyCode key);
    static bool GetKeyDown(KeyCode key);
    static bool GetKeyUp(KeyCode key);
    static bool anyKey();
    static bool anyKeyDown();

    // Text typed this frame (UTF-8), and the text being composed by an input method.
    static const std::string& inputString();
    static const std::string& compositionString();

    // ---- event feed
    static void QueuePointerMove(glm::vec2 position);
    static void QueuePointerButton(int button, bool down, glm::vec2 position);
    static void QueueScroll(glm::vec2 delta);
    static void QueueKey(KeyCode key, bool down);
    static void QueueText(std::string utf8);
    static void QueueComposition(std::string utf8);
    // Applies the queue (the Input phase runs this); public for tools that step without the World.
    static void BeginFrame();
    // Everything released and forgotten (tests, focus loss).
    static void Reset();
};

}  // namespace tl
