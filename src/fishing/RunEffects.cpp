/*
 * Spawns short-lived nodes for floating text and bubbles, each moved and faded by tweens and
 * destroyed once their time is up. Bubble and Puff both build on Rising, one sending a single
 * bubble upward, the other a ring outward. Both vary their bubbles through Spread, whose static
 * state advances on each call, so they share one sequence.
 */
#include "fishing/RunEffects.h"

#include <cmath>

#include "engine/core/Node.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/tween/RenderTweens.h"
#include "engine/tween/Tweens.h"
#include "frame/ResourceManager.h"

namespace tl::RunEffects {

namespace {
// A fixed sequence in place of the random numbers, for the small spread of bubbles.
float Spread() {
    static unsigned step = 0;
    step = step * 1103515245u + 12345u;
    // Maps 15 bits to -0.5..0.5, ends included: 0 gives -0.5, 32767 gives 0.5.
    return static_cast<float>((step >> 16) & 0x7fff) / 32767.f - 0.5f;
}
}  // namespace

Node* FloatText(glm::vec3 at, const std::string& text, Color color, int fontSize) {
    Node* n = Node::Create("FloatText");
    n->SetPosition(at);
    auto* mesh = n->AddComponent<TextMesh>();
    mesh->text = text;
    mesh->fontSize = fontSize;
    mesh->bold = true;
    mesh->color = color;
    mesh->sortingOrder = kOrder;
    Ref<TextMesh> label(mesh);
    tween::LocalMoveY(n, at.y + kFloatRise, kFloatTime).SetEase(Ease::OutCubic);
    // The text keeps its full alpha until a drops below 0.4; at 0.2 it is at half.
    tween::Float(n, 1.f, 0.f, kFloatTime, [label, color](float a) {
        if (label) label->color = Color{color.r, color.g, color.b, color.a * std::min(1.f, a * 2.5f)};
    });
    Destroy(n, kFloatTime);
    return n;
}

namespace {
Node* Rising(glm::vec3 at, float size, glm::vec3 to, float time) {
    Node* n = Node::Create("Bubble");
    n->SetPosition(at);
    n->SetLocalScale(glm::vec3(size));
    auto* sprite = n->AddComponent<SpriteRenderer>();
    sprite->sprite = ResourceManager::Single().LoadSprite("Image/world/bubble");
    sprite->color = Color{1, 1, 1, 0.7f};
    sprite->sortingOrder = kOrder - 12;
    tween::LocalMove(n, to, time).SetEase(Ease::OutCubic);
    tween::Fade(sprite, 0.f, time).SetEase(Ease::InQuad);
    Destroy(n, time);
    return n;
}
}  // namespace

Node* Bubble(glm::vec3 at, float size, float rise) {
    return Rising(at, size, at + glm::vec3(Spread() * 0.3f, rise, 0), kBubbleTime);
}

void Puff(glm::vec3 at) {
    for (int i = 0; i < kPuffBubbles; ++i) {
        // Slots lie 60 degrees apart and the spread shifts each by at most 15, so neighbours keep
        // their order.
        float a = 6.2831853f * (static_cast<float>(i) + Spread() * 0.5f) / kPuffBubbles;
        glm::vec3 to = at + glm::vec3(std::cos(a), std::sin(a) + 0.3f, 0) * 0.9f;
        Rising(at, 1.4f + Spread() * 0.5f, to, kBubbleTime * 0.7f);
    }
}

}  // namespace tl::RunEffects
