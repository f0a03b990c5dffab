// Script commands for screens:
//   type "TEXT"                          types text into whatever has focus (as an input method would)
//   swipe NODEPATH DX DY SECONDS          drags from the centre of a node's screen rectangle by (DX, DY)
#include <algorithm>
#include <cmath>

#include "app/script/ScriptCommands.h"
#include "engine/core/Node.h"
#include "engine/input/Input.h"
#include "engine/render/NodeQuery.h"

namespace tl::app {
namespace {

std::string CmdType(const std::vector<std::string>& a) {
    if (a.size() != 1) return "usage: type \"TEXT\"";
    Input::QueueText(a[0]);
    script::Frames(1);
    return "";
}

std::string CmdSwipe(const std::vector<std::string>& a) {
    double dx, dy, secs;
    if (a.size() != 4 || !script::Coordinate(a[1], dx) || !script::Coordinate(a[2], dy) ||
        !script::Seconds(a[3], secs))
        return "usage: swipe NODEPATH DX DY SECONDS" + script::kSecondsRange;
    Node* n = script::FindNode(a[0]);
    if (!n) return "no node " + a[0];
    auto start = NodeQuery::ScreenPoint(n);
    if (!start) return "node " + a[0] + " has no place on the screen";
    glm::vec2 p0 = *start, p1 = p0 + glm::vec2(dx, dy);
    int steps = std::max(1, static_cast<int>(std::lround(secs * 60)));
    script::Drag(p0, p1, steps);
    return "";
}

const ScriptCommand kType("type", "type \"TEXT\"", CmdType);
const ScriptCommand kSwipe("swipe", "swipe NODEPATH DX DY SECONDS", CmdSwipe);

}  // namespace
}  // namespace tl::app
