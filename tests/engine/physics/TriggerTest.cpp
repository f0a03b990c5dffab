// Trigger contacts: enter and exit once per overlap, exits on disable, deactivate and destroy, the layer
// matrix, the order of events, and handlers that change the scene while events are delivered.
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/Prefab.h"
#include "engine/core/Registry.h"
#include "engine/physics/CapsuleCollider2D.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/PhysicsFixture.h"
#include "engine/physics/PolygonCollider2D.h"

namespace tl::test {
namespace {

// Runs small scenes of colliders for a few frames and compares what they report with an exact,
// ordered log. ContactRecorder components on the nodes write lines such as A.Enter(B) when a
// trigger contact starts, lasts or ends. A test builds its nodes, steps with Frames and reads the
// log with Take, which also empties it, so a later check sees just what happened since. Contact,
// collider and body counts show that nothing is left behind in the physics state.
TL_REGISTER_COMPONENT(ContactRecorder);

TEST_F(PhysicsTest, EnterOnceWhileOverlappingExitOnSeparationReenterAfterLeaving) {
    auto* a = Make("A", {0, 0});
    Make("B", {0.8f, 0}, false);  // only one side needs to be a trigger
    Frames(1);
    EXPECT_EQ(Take(), (Log{"A.Enter(B)", "B.Enter(A)"}));
    Move(a, {0.1f, 0.05f});  // still overlapping
    Frames(5);
    EXPECT_EQ(Take(), Log{});
    // B sits at x 0.8, so the distance between the centres grows to 1.3 and the overlap ends.
    Move(a, {-0.5f, 0});
    Frames(1);
    EXPECT_EQ(Take(), (Log{"A.Exit(B)", "B.Exit(A)"}));
    Frames(3);
    EXPECT_EQ(Take(), Log{});
    Move(a, {0.5f, 0});
    Frames(1);
    EXPECT_EQ(Take(), (Log{"A.Enter(B)", "B.Enter(A)"}));
    EXPECT_EQ(Physics2D::contactCount(), 1u);
}

TEST_F(PhysicsTest, FarJumpsAndTouchingEdgesCount) {
    // A jump far out of the tree box drops the pair; boxes that share an edge touch.
    auto* a = Make<BoxCollider2D>("A", {0, 0});
    Make<BoxCollider2D>("B", {1, 0});
    Frames(1);
    EXPECT_EQ(Take(), (Log{"A.Enter(B)", "B.Enter(A)"}));
    Move(a, {100, 100});
    Frames(1);
    EXPECT_EQ(Take(), (Log{"A.Exit(B)", "B.Exit(A)"}));
    Move(a, {1, 0.5f});
    Frames(1);
    EXPECT_EQ(Take(), (Log{"A.Enter(B)", "B.Enter(A)"}));
}

TEST_F(PhysicsTest, NoEventsBetweenTwoSolidCollidersOrOnOneNode) {
    Make("A", {0, 0}, false);
    Make("B", {0.2f, 0}, false);
    // C's node holds two overlapping triggers, placed at x 10 so that A and B cannot add events of
    // their own.
    auto* c = Make("C", {10, 0});
    c->node()->AddComponent<BoxCollider2D>()->isTrigger = true;
    Frames(2);
    EXPECT_EQ(Take(), Log{});
}

TEST_F(PhysicsTest, ExitOnDisableDeactivateAndDestroy) {
    struct Case {
        const char* name;
        std::function<void(Collider2D*)> end;
        std::function<void(Collider2D*)> restore;  // null: cannot come back
        Log exits;
    };
    // Who hears the exit depends on what happens to the recorder. Disabling or destroying the
    // collider alone leaves A's recorder running, so both sides report. Taking away the node or
    // its parent silences A's recorder, so just B reports.
    std::vector<Case> cases = {
        {"disable collider",
         [](Collider2D* c) { c->SetEnabled(false); },
         [](Collider2D* c) { c->SetEnabled(true); },
         {"A.Exit(B)", "B.Exit(A)"}},
        {"deactivate node",
         [](Collider2D* c) { c->node()->SetActive(false); },
         [](Collider2D* c) { c->node()->SetActive(true); },
         {"B.Exit(A)"}},
        {"deactivate parent",
         [](Collider2D* c) { c->node()->parent()->SetActive(false); },
         [](Collider2D* c) { c->node()->parent()->SetActive(true); },
         {"B.Exit(A)"}},
        {"destroy node", [](Collider2D* c) { Destroy(c->node()); }, nullptr, {"B.Exit(A)"}},
        {"destroy collider", [](Collider2D* c) { Destroy(c); }, nullptr, {"A.Exit(B)", "B.Exit(A)"}},
    };
    for (auto& k : cases) {
        SCOPED_TRACE(k.name);
        Node* parent = Node::Create("P");
        // The Ref turns false once its collider is destroyed, which a raw pointer could not show;
        // the checks below rely on it.
        Ref<Collider2D> a = Make("A", {0, 0}, true, parent);  // destroyed in some cases
        auto* b = Make("B", {0.5f, 0});
        Frames(1);
        Take();
        k.end(a.get());
        Frames(1);  // destroys happen at the end of the frame
        EXPECT_EQ(Take(), k.exits);
        EXPECT_EQ(Physics2D::contactCount(), 0u);
        if (a) {
            EXPECT_FALSE(b->IsTouching(a.get()));
        }
        EXPECT_EQ(static_cast<bool>(a), k.restore != nullptr);
        Frames(1);
        EXPECT_EQ(Take(), Log{});
        if (k.restore) {
            k.restore(a.get());
            Frames(1);
            EXPECT_EQ(Take(), (Log{"A.Enter(B)", "B.Enter(A)"}));
        }
        // Destroying the parent takes A's node with it. The frame lets the destroys happen, and
        // Take drops their events so the next case starts from an empty log.
        Destroy(parent);
        Destroy(b->node());
        Frames(1);
        Take();
        EXPECT_EQ(Physics2D::colliderCount(), 0u);
    }
}

TEST_F(PhysicsTest, LayerMatrixDecidesWhoTouches) {
    LayerMask::DefineGameLayers();
    const int fish = LayerMask::NameToLayer("Fish"), wall = LayerMask::NameToLayer("Wall");
    ASSERT_EQ(wall, 8);
    EXPECT_EQ(LayerMask::GetMask({"Wall"}), 256u);
    auto* a = Make("A", {0, 0});
    auto* b = Make("B", {0.5f, 0});
    a->node()->layer = fish;
    b->node()->layer = wall;
    Physics2D::IgnoreLayerCollision(fish, wall);
    EXPECT_TRUE(Physics2D::GetIgnoreLayerCollision(wall, fish));
    Frames(2);
    EXPECT_EQ(Take(), Log{});
    Physics2D::IgnoreLayerCollision(fish, wall, false);
    Frames(1);
    EXPECT_EQ(Take(), (Log{"A.Enter(B)", "B.Enter(A)"}));
    // Moving a node onto a layer that may not touch ends the contact.
    Physics2D::SetLayerCollisionMask(fish, ~LayerMask::Bit(0));
    // Fish's mask lost bit 0, and layer 0's own mask must have lost the fish bit too, so the
    // matrix stays symmetric whichever row is written.
    EXPECT_FALSE(Physics2D::GetLayerCollisionMask(0) & LayerMask::Bit(fish));
    b->node()->layer = 0;
    Frames(1);
    EXPECT_EQ(Take(), (Log{"A.Exit(B)", "B.Exit(A)"}));
    // So does a trigger that becomes solid next to a solid collider.
    b->node()->layer = wall;
    Frames(1);
    Take();
    // Both flags have to go, since one trigger is enough to keep the contact alive.
    b->isTrigger = false;
    a->isTrigger = false;
    Frames(1);
    EXPECT_EQ(Take(), (Log{"A.Exit(B)", "B.Exit(A)"}));
}

TEST_F(PhysicsTest, EventsOfOneStepComeExitsFirstInCreationOrder) {
    // SpotC is created before SpotA and SpotB but is reached last. By creation order alone its
    // enter would lead the second log; it comes after both exits, so exits go first and creation
    // order sorts within each group. Within a pair the older collider, Walker, hears first.
    auto* walker = Make("Walker", {0, 0});
    Make("SpotC", {3, 0});
    Make("SpotA", {-0.3f, 0});
    Make("SpotB", {0.9f, 0});
    Frames(1);
    EXPECT_EQ(Take(), (Log{"Walker.Enter(SpotA)", "SpotA.Enter(Walker)", "Walker.Enter(SpotB)",
                           "SpotB.Enter(Walker)"}));
    Move(walker, {2.6f, 0});
    Frames(1);
    EXPECT_EQ(Take(), (Log{"Walker.Exit(SpotA)", "SpotA.Exit(Walker)", "Walker.Exit(SpotB)",
                           "SpotB.Exit(Walker)", "Walker.Enter(SpotC)", "SpotC.Enter(Walker)"}));
}

TEST_F(PhysicsTest, HandlersMayDisableAndDestroyDuringDispatch) {
    // A's handler switches B's collider off before B heard the enter: only A hears the exit, and B
    // hears nothing. C's node is destroyed at the end of the frame, which sends A the exit.
    auto* a = Make("A", {0, 0});
    auto* b = Make("B", {0.5f, 0});
    auto* c = Make("C", {-0.6f, 0});
    a->node()->GetComponent<ContactRecorder>()->onEnter = [&](ContactRecorder&, Collider2D* other) {
        if (other == b) b->SetEnabled(false);
        if (other == c) Destroy(c->node());
    };
    Frames(1);
    // SetEnabled acts at once, so A's exit from B comes before A even hears about C. Destroy waits
    // for the end of the frame, so C still gets its enter, and A's exit from C closes the same
    // frame.
    EXPECT_EQ(Take(), (Log{"A.Enter(B)", "A.Exit(B)", "A.Enter(C)", "C.Enter(A)", "A.Exit(C)"}));
    EXPECT_EQ(Physics2D::contactCount(), 0u);
    Frames(2);
    EXPECT_EQ(Take(), Log{});
}

TEST_F(PhysicsTest, ExitHandlerThatDeactivatesTheOtherSide) {
    auto* a = Make("A", {0, 0});
    auto* b = Make("B", {0.5f, 0});
    Frames(1);
    Take();
    a->node()->GetComponent<ContactRecorder>()->onExit = [&](ContactRecorder&, Collider2D* other) {
        other->node()->SetActive(false);
    };
    Move(a, {5, 0});
    Frames(1);
    EXPECT_EQ(Take(), Log{"A.Exit(B)"});  // B went inactive before its turn
    // B missed its exit while inactive. The pair must be forgotten all the same, or this new
    // overlap would bring no enters.
    b->node()->SetActive(true);
    Move(a, {0, 0});
    Frames(1);
    EXPECT_EQ(Take(), (Log{"A.Enter(B)", "B.Enter(A)"}));
}

TEST_F(PhysicsTest, StayGoesToTheNodesThatAskForIt) {
    auto* a = Make("A", {0, 0});
    Make("B", {0.5f, 0});
    // The flag is set on A's collider alone, so B gets no stays. Two frames give two stays, which
    // means the frame of the enter already sends one.
    a->sendStay = true;
    Frames(2);
    EXPECT_EQ(Take(), (Log{"A.Enter(B)", "B.Enter(A)", "A.Stay(B)", "A.Stay(B)"}));
}

TEST_F(PhysicsTest, ShapeFieldsAndScaleChangesArePickedUp) {
    auto* a = Make("A", {0, 0});
    Make("B", {2, 0});
    Frames(1);
    EXPECT_EQ(Take(), Log{});
    a->radius = 1.6f;
    Frames(1);
    EXPECT_EQ(Take(), (Log{"A.Enter(B)", "B.Enter(A)"}));
    a->radius = 0.5f;
    // 0.5 times the larger scale 3.2 is 1.6 again, so the effective size stays the same and no
    // event may appear; ignoring the scale would show up as an exit.
    a->node()->SetLocalScale(glm::vec3(1, 3.2f, 1));  // a circle follows the larger axis
    Frames(1);
    EXPECT_EQ(Take(), Log{});
    // The centre moves to x -1, which is 3 away from B and out of reach of radius 1.6.
    a->offset = {-1, 0};
    Frames(1);
    EXPECT_EQ(Take(), (Log{"A.Exit(B)", "B.Exit(A)"}));
}

TEST_F(PhysicsTest, CollidersLoadFromPrefabJson) {
    // Ring's circle is centred at x 1 with radius 0.25 and spans 0.75 to 1.25. Slab is 0.6 wide
    // around 1.5 and spans 1.2 to 1.8, so the two overlap by 0.05.
    WriteAsset("prefab/probe.json", R"({"name": "Probe", "layer": "Hook", "children": [
        {"name": "Ring", "components": [{"type": "CircleCollider2D", "radius": 0.25, "offset": [1, 0],
                                         "isTrigger": true}, {"type": "ContactRecorder"}]},
        {"name": "Slab", "position": [1.5, 0, 0], "components": [{"type": "BoxCollider2D", "size": [0.6, 0.2]}]},
        {"name": "Fin", "components": [{"type": "PolygonCollider2D", "points": [[-3, 0], [-2, 0], [-3, 1]]}]},
        {"name": "Pill", "components": [{"type": "CapsuleCollider2D", "size": [0.2, 1], "direction": 1}]},
        {"name": "Drop", "components": [{"type": "Rigidbody2D", "bodyType": 1, "gravityScale": 0.5,
                                         "velocity": [1, 0]}]}]})");
    PrefabErrors errors;
    auto tree =
        LoadPrefabTree(AssetStore::ReadText("prefab/probe.json").value_or(""), "prefab/probe.json", errors);
    ASSERT_TRUE(errors.empty()) << errors.front();
    ASSERT_TRUE(tree);
    EXPECT_EQ(tree->layer, LayerMask::NameToLayer("Hook"));
    auto* ring = tree->Find("Ring")->GetComponent<CircleCollider2D>();
    EXPECT_FLOAT_EQ(ring->radius, 0.25f);
    EXPECT_TRUE(ring->isTrigger);
    EXPECT_EQ(tree->Find("Fin")->GetComponent<PolygonCollider2D>()->points.size(), 3u);
    EXPECT_EQ(tree->Find("Pill")->GetComponent<CapsuleCollider2D>()->direction,
              CapsuleDirection2D::Horizontal);
    Node* live = Instantiate(tree.get());
    Frames(1);
    EXPECT_EQ(Take(), Log{"Ring.Enter(Slab)"});  // Slab has no recorder; Fin, Pill touch no trigger
    // One for each collider in the JSON: the loaded tree is still alive, but its own colliders do
    // not count, just those of the instantiated copy.
    EXPECT_EQ(Physics2D::colliderCount(), 4u);
    EXPECT_EQ(Physics2D::bodyCount(), 1u);
    Destroy(live);
    Frames(1);
    EXPECT_EQ(Take(), Log{});  // the whole tree goes; nobody is left to hear
    EXPECT_EQ(Physics2D::colliderCount(), 0u);
}

TEST_F(PhysicsTest, BadPolygonsHaveNoShapeAndSayWhy) {
    LogCapture capture;
    auto* p = Make<PolygonCollider2D>("P", {0, 0});
    Make("B", {0, 0});
    p->points = {{0, 0}, {1, 1}, {2, 2}};  // flat
    Frames(1);
    EXPECT_EQ(Take(), Log{});
    p->points.assign(9, {0, 0});
    // Steps of 0.7 radians end at 5.6, short of a full turn, so the nine points form a proper
    // convex outline around the origin. That leaves their number as the reason for the refusal,
    // and OverlapPoint at the origin fails because there is no shape.
    for (int i = 0; i < 9; ++i) p->points[i] = {std::cos(i * 0.7f), std::sin(i * 0.7f)};
    Frames(1);
    EXPECT_EQ(Take(), Log{});
    EXPECT_FALSE(p->OverlapPoint({0, 0}));
    // The first five points are a valid shape, so the collider recovers without being recreated.
    p->points.resize(5);
    Frames(1);
    EXPECT_EQ(Take(), (Log{"P.Enter(B)", "B.Enter(P)"}));
    EXPECT_GE(capture.Count(LogLevel::Error), 2u);
}

TEST_F(PhysicsTest, ABoxSeenEdgeOnTouchesNothingAndIsNoFault) {
    LogCapture capture;
    auto* a = Make<BoxCollider2D>("A", {0, 0});
    Make<BoxCollider2D>("B", {0.5f, 0});
    a->node()->SetLocalEulerAngles({0, 90, 0});  // halfway through a turn about its vertical axis
    Frames(1);
    EXPECT_EQ(Take(), Log{});
    a->node()->SetLocalEulerAngles({0, 180, 0});
    Frames(1);
    EXPECT_EQ(Take(), (Log{"A.Enter(B)", "B.Enter(A)"}));
    a->node()->SetLocalScale({0, 1, 1});  // shrunk away
    Frames(1);
    EXPECT_EQ(Take(), (Log{"A.Exit(B)", "B.Exit(A)"}));
    // Unlike a bad polygon, a box flattened by its transform is an ordinary state, so it ends
    // contacts without logging an error.
    EXPECT_EQ(capture.Count(LogLevel::Error), 0u);
}

}  // namespace
}  // namespace tl::test
