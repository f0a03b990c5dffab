/*
 * Forwards queries, settings and stepping to the one PhysicsWorld and keeps no state itself.
 * Changes to the layer matrix go through IgnoreLayerCollision, which keeps it symmetric and marks
 * the world's filter dirty; only ResetSettings leaves that to the world.
 */
#include "engine/physics/Physics2D.h"

#include "engine/physics/PhysicsWorld.h"

namespace tl {
namespace {
PhysicsWorld& W() { return PhysicsWorld::Get(); }
// Guards the indexing of layerMasks, which has one row for each of the 32 bits.
bool ValidLayer(int l) { return l >= 0 && l < 32; }
}  // namespace

RaycastHit2D Physics2D::Raycast(glm::vec2 origin, glm::vec2 direction, float distance, uint32_t layerMask,
                                unsigned flags) {
    std::vector<RaycastHit2D> hits;
    W().RaycastAll(origin, direction, distance, layerMask, flags, true, hits);
    // A miss returns a default RaycastHit2D, so callers must test the hit before using it.
    return hits.empty() ? RaycastHit2D{} : hits.front();
}

std::vector<RaycastHit2D> Physics2D::RaycastAll(glm::vec2 origin, glm::vec2 direction, float distance,
                                                uint32_t layerMask, unsigned flags) {
    std::vector<RaycastHit2D> hits;
    W().RaycastAll(origin, direction, distance, layerMask, flags, false, hits);
    return hits;
}

Collider2D* Physics2D::OverlapPoint(glm::vec2 point, uint32_t layerMask, unsigned flags) {
    std::vector<Collider2D*> found;
    W().OverlapPointAll(point, layerMask, flags, found);
    return found.empty() ? nullptr : found.front();
}

std::vector<Collider2D*> Physics2D::OverlapPointAll(glm::vec2 point, uint32_t layerMask, unsigned flags) {
    std::vector<Collider2D*> found;
    W().OverlapPointAll(point, layerMask, flags, found);
    return found;
}

glm::vec2 Physics2D::gravity() { return W().gravity; }
void Physics2D::SetGravity(glm::vec2 g) { W().gravity = g; }

// Layers 8 and 9: row 8 changes bit 9 (512) and row 9 changes bit 8 (256), so either row gives the
// same answer. A layer paired with itself changes one bit. Layers outside 0 to 31 are ignored.
void Physics2D::IgnoreLayerCollision(int a, int b, bool ignore) {
    if (!ValidLayer(a) || !ValidLayer(b)) return;
    auto& m = W().layerMasks;
    if (ignore) {
        m[a] &= ~LayerMask::Bit(b);
        m[b] &= ~LayerMask::Bit(a);
    } else {
        m[a] |= LayerMask::Bit(b);
        m[b] |= LayerMask::Bit(a);
    }
    W().MarkFilterDirty();
}

bool Physics2D::GetIgnoreLayerCollision(int a, int b) {
    // An invalid layer counts as ignored, in line with the mask of 0 that GetLayerCollisionMask
    // returns for it.
    return !ValidLayer(a) || !ValidLayer(b) || !(W().layerMasks[a] & LayerMask::Bit(b));
}

uint32_t Physics2D::GetLayerCollisionMask(int layer) { return ValidLayer(layer) ? W().layerMasks[layer] : 0; }

// Replaces the whole row: with layer 9 and mask 256, layer 9 may touch only layer 8, and every
// other row loses its bit 9. The layer's own bit decides whether it touches itself.
void Physics2D::SetLayerCollisionMask(int layer, uint32_t mask) {
    if (!ValidLayer(layer)) return;
    // The matrix is symmetric: a row written here is mirrored into the column.
    for (int other = 0; other < 32; ++other)
        IgnoreLayerCollision(layer, other, !(mask & LayerMask::Bit(other)));
}

void Physics2D::ResetSettings() { W().ResetSettings(); }
void Physics2D::Simulate(float seconds) { W().Step(seconds); }
void Physics2D::SyncTransforms() { W().Sync(); }
size_t Physics2D::colliderCount() { return W().colliderCount(); }
size_t Physics2D::bodyCount() { return W().bodyCount(); }
size_t Physics2D::contactCount() { return W().contactCount(); }

}  // namespace tl
