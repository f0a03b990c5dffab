// Lifecycle order, activation, deferred destruction and Refs, recorded by a small component.
#include <gtest/gtest.h>

#include "engine/core/Node.h"
#include "engine/core/Registry.h"
#include "support/EngineFixture.h"

namespace tl {
namespace {

// Null outside a running test, which Say checks, so a component that lives longer just stays
// silent.
std::vector<std::string>* gLog = nullptr;

// Logs every lifecycle call as "id.Event", so a test can compare the whole order with one list.
// The two hooks let a test act from inside a callback; they run after the entry is written, so
// whatever they cause is logged behind it.
class Recorder : public Component {
    TL_COMPONENT_TYPE(Recorder)
public:
    std::string id = "r";
    std::function<void(Recorder&)> onUpdate;
    std::function<void(Recorder&)> onEnable;
    void Say(const char* what) {
        if (gLog) gLog->push_back(id + "." + what);
    }
    void Awake() override { Say("Awake"); }
    void OnEnable() override {
        Say("OnEnable");
        if (onEnable) onEnable(*this);
    }
    void Start() override { Say("Start"); }
    void Update() override {
        Say("Update");
        if (onUpdate) onUpdate(*this);
    }
    void LateUpdate() override { Say("LateUpdate"); }
    void OnDisable() override { Say("OnDisable"); }
    void OnDestroy() override { Say("OnDestroy"); }
    void Reflect(Reflector& r) override { r("id", id); }
};
TL_REGISTER_COMPONENT(Recorder);

class LifecycleTest : public test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        gLog = &log;
    }
    void TearDown() override {
        // The base teardown goes first, so that components destroyed in it can still write to the
        // log.
        EngineTest::TearDown();
        gLog = nullptr;
    }
    Recorder* Make(const std::string& id, Node* parent = nullptr) {
        Node* n = Node::Create(id, parent);
        auto r = std::make_unique<Recorder>();
        // The id is set before the component is added, because Awake and OnEnable run inside
        // AddComponent and already log it.
        r->id = id;
        return static_cast<Recorder*>(n->AddComponent(std::move(r)));
    }
    // Returns the entries so far and empties the log, so each check sees only what happened since
    // the last one.
    std::vector<std::string> Take() { return std::exchange(log, {}); }
    std::vector<std::string> log;
};

using V = std::vector<std::string>;

TEST_F(LifecycleTest, OrderOverFramesAndDestroy) {
    Recorder* a = Make("a");
    EXPECT_EQ(Take(), (V{"a.Awake", "a.OnEnable"}));
    Frames(1);
    EXPECT_EQ(Take(), (V{"a.Start", "a.Update", "a.LateUpdate"}));
    Destroy(a->node());
    EXPECT_TRUE(Take().empty()) << "destroy is deferred to the end of the frame";
    // A node marked for destruction still gets a full frame of updates before OnDisable and
    // OnDestroy.
    Frames(1);
    EXPECT_EQ(Take(), (V{"a.Update", "a.LateUpdate", "a.OnDisable", "a.OnDestroy"}));
}

TEST_F(LifecycleTest, DeactivatingAParentDisablesTheWholeSubtree) {
    Recorder* p = Make("p");
    Recorder* c = Make("c", p->node());
    Frames(1);
    Take();
    p->node()->SetActive(false);
    EXPECT_EQ(Take(), (V{"p.OnDisable", "c.OnDisable"}));
    EXPECT_FALSE(c->node()->activeInHierarchy());
    // The child keeps its own active flag; it is off only because its parent is.
    EXPECT_TRUE(c->node()->activeSelf());
    Frames(1);
    EXPECT_TRUE(Take().empty());
    // Switching off a child that is already off through its parent logs nothing, but it decides
    // what happens when the parent returns.
    c->node()->SetActive(false);
    p->node()->SetActive(true);
    EXPECT_EQ(Take(), (V{"p.OnEnable"})) << "a child inactive by itself stays off";
}

TEST_F(LifecycleTest, ComponentAddedDuringUpdateStartsNextFrame) {
    Recorder* a = Make("a");
    Frames(1);
    Take();
    Recorder* added = nullptr;
    a->onUpdate = [&](Recorder& self) {
        if (!added) added = Make("b");
    };
    Frames(1);
    // The new component gets Awake and OnEnable at once, inside a's Update, but no Start, Update
    // or LateUpdate in this frame.
    EXPECT_EQ(Take(), (V{"a.Update", "b.Awake", "b.OnEnable", "a.LateUpdate"}));
    Frames(1);
    // Pending Starts run ahead of every Update, so b starts before a updates although a was made
    // first.
    EXPECT_EQ(Take(), (V{"b.Start", "a.Update", "b.Update", "a.LateUpdate", "b.LateUpdate"}));
}

TEST_F(LifecycleTest, DestroyingASiblingDuringUpdateIsSafe) {
    Recorder* a = Make("a");
    Recorder* b = Make("b");
    Ref<Recorder> rb = b;
    Frames(1);
    Take();
    a->onUpdate = [&](Recorder&) {
        // The hook runs again in the next frame, when b is gone; the Ref then reads empty and
        // keeps it from touching a dead node.
        if (rb) Destroy(rb->node());
    };
    Frames(1);
    EXPECT_EQ(Take(),
              (V{"a.Update", "b.Update", "a.LateUpdate", "b.LateUpdate", "b.OnDisable", "b.OnDestroy"}));
    EXPECT_FALSE(rb) << "a Ref reads as empty once its target is gone";
    Frames(1);
    EXPECT_EQ(Take(), (V{"a.Update", "a.LateUpdate"}));
}

TEST_F(LifecycleTest, DeactivationInsideOnEnableStopsThePropagation) {
    Recorder* p = Make("p");
    Recorder* c = Make("c", p->node());
    p->node()->SetActive(false);
    // Drops the entries from setup and from switching the parent off, so the list below begins
    // with its reactivation.
    Take();
    // The child switches itself off while the parent's activation is still passing down, so its
    // OnDisable follows its OnEnable directly.
    c->onEnable = [](Recorder& self) { self.node()->SetActive(false); };
    p->node()->SetActive(true);
    EXPECT_EQ(Take(), (V{"p.OnEnable", "c.OnEnable", "c.OnDisable"}));
    EXPECT_FALSE(c->node()->activeInHierarchy());
    EXPECT_TRUE(p->node()->activeInHierarchy());
}

TEST_F(LifecycleTest, DisabledComponentAwakesButNeverUpdates) {
    Node* n = Node::Create("n");
    auto comp = std::make_unique<Recorder>();
    comp->id = "d";
    // Disabled before it is added, so AddComponent runs Awake but not OnEnable; Start also waits
    // until the component is first enabled.
    comp->SetEnabled(false);
    auto* d = static_cast<Recorder*>(n->AddComponent(std::move(comp)));
    Frames(2);
    EXPECT_EQ(Take(), (V{"d.Awake"}));
    d->SetEnabled(true);
    Frames(1);
    EXPECT_EQ(Take(), (V{"d.OnEnable", "d.Start", "d.Update", "d.LateUpdate"}));
}

TEST_F(LifecycleTest, DelayedDestroyWaitsForGameTime) {
    Recorder* a = Make("a");
    Ref<Node> n = a->node();
    Destroy(a->node(), 0.5f);
    // At sixty frames a second, 20 frames are 0.33 s, short of the delay; 15 more make 0.58 s and
    // pass it.
    Frames(20);
    EXPECT_TRUE(n);
    Frames(15);
    EXPECT_FALSE(n);
}

TEST(TransformTest, WorldMatrixFollowsParentsAndMirrorsOnY180) {
    Node parent("p");
    parent.SetLocalPosition({10, 0, 0});
    parent.SetLocalEulerAngles({0, 0, 90});
    // Detached nodes still compose transforms through AttachChild.
    Node* c = parent.AttachChild(std::make_unique<Node>("c"));
    c->SetLocalPosition({1, 0, 0});
    // The parent's quarter turn about z carries the child's offset (1, 0) to (0, 1), which added
    // to (10, 0) gives (10, 1).
    EXPECT_NEAR(c->position().x, 10, 1e-5);
    EXPECT_NEAR(c->position().y, 1, 1e-5);
    EXPECT_NEAR(c->right().y, 1, 1e-5);
    parent.SetLocalEulerAngles({0, 180, 0});
    // Half a turn about y flips the offset to -1, so x is 10 - 1 = 9.
    EXPECT_NEAR(c->position().x, 9, 1e-5) << "a y angle of 180 mirrors the child";
    EXPECT_NEAR(c->right().x, -1, 1e-5);
    c->SetPosition({0, 5, 0});
    // Setting a world position solves for the local one: (0, 5) less the parent's (10, 0) is (-10,
    // 5), and undoing the mirror turns x into 10.
    EXPECT_NEAR(c->localPosition().x, 10, 1e-4);
    EXPECT_NEAR(c->localPosition().y, 5, 1e-4);
}

TEST(TransformTest, EulerRoundTrip) {
    for (glm::vec3 e :
         {glm::vec3(0, 0, 45), glm::vec3(0, 180, 0), glm::vec3(30, 60, 90), glm::vec3(0, 0, 270)}) {
        // Compares rotations, not angles, since different angle triples can describe the same
        // turn. The absolute value is needed because a quaternion and its negative are the same
        // rotation.
        glm::vec3 back = EulerFromQuat(QuatFromEuler(e));
        glm::quat q1 = QuatFromEuler(e), q2 = QuatFromEuler(back);
        EXPECT_NEAR(std::abs(glm::dot(q1, q2)), 1.f, 1e-4) << e.x << "," << e.y << "," << e.z;
    }
    // Negative angles come back as their positive equivalent: -90 + 360 = 270.
    EXPECT_NEAR(EulerFromQuat(QuatFromEuler({0, 0, -90})).z, 270, 1e-3);
}

}  // namespace
}  // namespace tl
