/*
 * Scales its node to the parent Tilemap's cell size on waking; without such a parent nothing
 * changes.
 */
#include "scrape/FishScaleTile.h"

#include "engine/core/Node.h"
#include "engine/core/Registry.h"
#include "engine/render/Tilemap.h"

namespace tl {

TL_REGISTER_COMPONENT(FishScaleTile);

void FishScaleTile::Awake() {
    Node* p = node()->parent();
    if (auto* map = p ? p->GetComponent<Tilemap>() : nullptr)
        node()->SetLocalScale({map->cellSize.x, map->cellSize.y, 1});
}

}  // namespace tl
