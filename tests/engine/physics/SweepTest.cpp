// A knife swept over a grid of 2,000 small tile triggers must produce the same enter and exit sequence,
// frame by frame, as testing every tile against the knife with Box2D directly.
#include <box2d/box2d.h>
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "engine/physics/LayerMask.h"
#include "engine/physics/PhysicsFixture.h"

namespace tl::test {
namespace {

class KnifeLog : public Component {
    TL_COMPONENT_TYPE(KnifeLog)
public:
    std::vector<std::string>* out = nullptr;
    void OnTriggerEnter2D(Collider2D* o) override { out->push_back("+" + o->node()->name); }
    void OnTriggerExit2D(Collider2D* o) override { out->push_back("-" + o->node()->name); }
};

TEST_F(PhysicsTest, KnifeSweepMatchesBruteForce) {
    LayerMask::DefineGameLayers();
    const int scale = LayerMask::NameToLayer("Scale");
    Physics2D::IgnoreLayerCollision(scale, scale);  // tiles share edges; only the knife matters
    constexpr int kCols = 50, kRows = 40;
    constexpr float kCell = 0.1f;
    const glm::vec2 kTileHalf{0.05f, 0.04f};
    Node* grid = Node::Create("Grid");
    std::vector<glm::vec2> centers;
    for (int r = 0; r < kRows; ++r)
        for (int c = 0; c < kCols; ++c) {
            Node* t = Node::Create("t" + std::to_string(centers.size()), grid);
            glm::vec2 p{c * kCell, r * kCell};
            t->SetLocalPosition({p, 0});
            t->layer = scale;
            auto* b = t->AddComponent<BoxCollider2D>();
            b->size = kTileHalf * 2.f;
            b->isTrigger = true;
            centers.push_back(p);
        }
    const glm::vec2 kKnifeHalf{0.18f, 0.03f};
    Node* knife = Node::Create("Knife");
    knife->SetLocalPosition({-1, -1, 0});
    auto* kc = knife->AddComponent<BoxCollider2D>();
    kc->size = kKnifeHalf * 2.f;
    std::vector<std::string> got;
    knife->AddComponent<KnifeLog>()->out = &got;

    b2PolygonShape tile;
    std::set<int> inside;
    size_t enters = 0;
    for (int frame = 0; frame < 600; ++frame) {
        // Strokes left to right over the grid, each lower than the last, with the blade tilting; every
        // 50th frame the knife jumps, as a finger lifted and put down elsewhere.
        float t = frame / 60.f;
        glm::vec2 pos{-0.5f + std::fmod(t * 2.3f, 5.8f),
                      3.9f - std::fmod(t * 0.61f, 4.2f) + 0.3f * std::sin(t * 7)};
        if (frame % 50 == 49) pos += glm::vec2(2.1f, -1.3f);
        float angle = 40 * std::sin(t * 1.7f);
        knife->SetLocalPosition({pos, 0});
        knife->SetLocalEulerAngles({0, 0, angle});
        got.clear();
        Frames(1);

        b2PolygonShape blade;
        blade.SetAsBox(kKnifeHalf.x, kKnifeHalf.y, b2Vec2(pos.x, pos.y), glm::radians(angle));
        blade.m_radius = 0;
        b2Transform id;
        id.SetIdentity();
        std::set<int> now;
        for (int i = 0; i < static_cast<int>(centers.size()); ++i) {
            tile.SetAsBox(kTileHalf.x, kTileHalf.y, b2Vec2(centers[i].x, centers[i].y), 0);
            tile.m_radius = 0;
            if (b2TestOverlap(&blade, 0, &tile, 0, id, id)) now.insert(i);
        }
        std::vector<std::string> want;
        for (int i : inside)
            if (!now.count(i)) want.push_back("-t" + std::to_string(i));
        for (int i : now)
            if (!inside.count(i)) want.push_back("+t" + std::to_string(i));
        enters += now.size() - std::min(now.size(), inside.size());
        inside = std::move(now);
        ASSERT_EQ(got, want) << "frame " << frame;
    }
    EXPECT_GT(enters, 300u);  // the sweep really crossed the grid
    EXPECT_EQ(Physics2D::contactCount(), inside.size());
}

}  // namespace
}  // namespace tl::test
