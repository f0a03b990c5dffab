/*
 * Keeps two lists of callbacks and asks them in turn about a node until one answers. ScreenPoint
 * builds on ScreenRect and turns to the main camera only when no rectangle is given.
 */
#include "engine/render/NodeQuery.h"

#include <vector>

#include "engine/core/Node.h"
#include "engine/render/Camera.h"

namespace tl {
namespace {
struct Providers {
    std::vector<std::pair<int, NodeQuery::RectProvider>> rects;
    std::vector<std::pair<int, NodeQuery::TextProvider>> texts;
    // Shared by both lists, so an id is unique across them and Remove can search both.
    int next = 1;
};
Providers& P() {
    static Providers p;
    return p;
}
}  // namespace

int NodeQuery::AddScreenRectProvider(RectProvider p) {
    P().rects.emplace_back(P().next, std::move(p));
    return P().next++;
}
int NodeQuery::AddTextProvider(TextProvider p) {
    P().texts.emplace_back(P().next, std::move(p));
    return P().next++;
}
void NodeQuery::Remove(int id) {
    std::erase_if(P().rects, [&](auto& e) { return e.first == id; });
    std::erase_if(P().texts, [&](auto& e) { return e.first == id; });
}

std::optional<glm::vec4> NodeQuery::ScreenRect(const Node* n) {
    if (!n) return std::nullopt;
    // A provider must not add or remove providers from inside its call, as the vector is being
    // walked.
    for (auto& [id, f] : P().rects)
        if (auto r = f(n)) return r;
    return std::nullopt;
}

std::optional<std::string> NodeQuery::Text(const Node* n) {
    if (!n) return std::nullopt;
    for (auto& [id, f] : P().texts)
        if (auto t = f(n)) return t;
    return std::nullopt;
}

std::optional<glm::vec2> NodeQuery::ScreenPoint(const Node* n) {
    if (!n) return std::nullopt;
    // A rectangle (100, 200, 50, 20) gives (125, 210).
    if (auto r = ScreenRect(n)) return glm::vec2(r->x + r->z * 0.5f, r->y + r->w * 0.5f);
    Camera* cam = Camera::main();
    if (!cam) return std::nullopt;
    glm::vec3 s = cam->WorldToScreenPoint(n->position());
    return glm::vec2(s.x, s.y);
}

}  // namespace tl
