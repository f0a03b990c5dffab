// Every component type of the physics module by name, for prefab and scene files.
#include <memory>

#include "engine/core/Registry.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CapsuleCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PhysicsDebugDraw.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace tl {
namespace {

// Runs during static initialisation too, so it names the types instead of making objects to ask them.
template <class T>
void Add(const char* name) {
    ComponentRegistry::Add(name, [] { return std::unique_ptr<Component>(new T()); });
}

[[maybe_unused]] const bool gRegistered = (Physics2D::RegisterComponents(), true);

}  // namespace

void Physics2D::RegisterComponents() {
    Add<CircleCollider2D>("CircleCollider2D");
    Add<BoxCollider2D>("BoxCollider2D");
    Add<PolygonCollider2D>("PolygonCollider2D");
    Add<CapsuleCollider2D>("CapsuleCollider2D");
    Add<Rigidbody2D>("Rigidbody2D");
    Add<PhysicsDebugDraw>("PhysicsDebugDraw");
}

}  // namespace tl
