#pragma once
// Shared pieces of the physics suites: a component that records the contact events of its node, and a
// fixture that resets the physics settings around each test.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Node.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "support/EngineFixture.h"

namespace tl::test {

inline std::vector<std::string>* gContactLog = nullptr;

class ContactRecorder : public Component {
    TL_COMPONENT_TYPE(ContactRecorder)
public:
    std::function<void(ContactRecorder&, Collider2D*)> onEnter, onExit;
    void Say(const char* what, Collider2D* other) {
        if (gContactLog) gContactLog->push_back(node()->name + "." + what + "(" + other->node()->name + ")");
    }
    void OnTriggerEnter2D(Collider2D* other) override {
        Say("Enter", other);
        if (onEnter) onEnter(*this, other);
    }
    void OnTriggerExit2D(Collider2D* other) override {
        Say("Exit", other);
        if (onExit) onExit(*this, other);
    }
    void OnTriggerStay2D(Collider2D* other) override { Say("Stay", other); }
};

class PhysicsTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Physics2D::ResetSettings();
        gContactLog = &log;
    }
    void TearDown() override {
        EngineTest::TearDown();
        Physics2D::ResetSettings();
        gContactLog = nullptr;
    }
    std::vector<std::string> Take() { return std::exchange(log, {}); }

    // A node at `pos` with a collider of type T and a recorder.
    template <class T = CircleCollider2D>
    T* Make(const std::string& name, glm::vec2 pos, bool trigger = true, Node* parent = nullptr) {
        Node* n = Node::Create(name, parent);
        n->SetLocalPosition({pos, 0});
        auto* c = n->AddComponent<T>();
        c->isTrigger = trigger;
        n->AddComponent<ContactRecorder>();
        return c;
    }
    static void Move(Collider2D* c, glm::vec2 pos) { c->node()->SetLocalPosition({pos, 0}); }

    std::vector<std::string> log;
};

using Log = std::vector<std::string>;

}  // namespace tl::test
