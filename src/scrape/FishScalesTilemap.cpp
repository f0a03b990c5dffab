/*
 * Prepares a tile grid for scraping and changes single cells on request. Awake finds the tilemap,
 * then Start runs Prepare, whose count lets the host work out what one tile is worth. Afterwards
 * the tiles call in with their own world position to recolour, break or clear their cell. Those
 * cell methods use tilemap unchecked, so it must be set by then.
 */
#include "scrape/FishScalesTilemap.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/Node.h"
#include "engine/core/Random.h"
#include "engine/core/Registry.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics2D.h"
#include "frame/PoolManager.h"
#include "frame/ResourceManager.h"
#include "scrape/ScrapeHost.h"

namespace tl {

TL_REGISTER_COMPONENT(FishScalesTilemap);

void FishScalesTilemap::Reflect(Reflector& r) {
    r("tilemap", tilemap);
    r("randRotation", randRotation);
    r("fishType", fishType);
    r("breakEffectPrefab", breakEffectPrefab);
    r("breakTile", breakTile);
    r("colorVariationRange", colorVariationRange);
}

void FishScalesTilemap::Awake() {
    if (!tilemap) tilemap = node()->GetComponent<Tilemap>();
    // Tiles are static triggers on one layer and would report contacts with each other; only the knife
    // may touch them.
    int scale = LayerMask::NameToLayer("Scale");
    if (scale >= 0) Physics2D::IgnoreLayerCollision(scale, scale);
}

void FishScalesTilemap::Start() { Prepare(); }

void FishScalesTilemap::Prepare() {
    count = 0;
    if (!tilemap) return;
    for (auto& [key, state] : tilemap->allCells()) {
        if (!state.tile) continue;
        ++count;
        Cell c{key.first, key.second};
        Color col = tilemap->GetColor(c);
        // The shift is drawn per channel and clamped: with a range of 0.2, a channel at 0.95 ends
        // between 0.75 and 1.
        for (float* ch : {&col.r, &col.g, &col.b})
            *ch = std::clamp(*ch + Random::Range(-colorVariationRange, colorVariationRange), 0.f, 1.f);
        tilemap->SetColor(c, col);
        if (randRotation)
            tilemap->SetTransformMatrix(
                c, glm::rotate(glm::mat4(1), glm::radians(Random::Range(-kMaxTurn, kMaxTurn)),
                               glm::vec3(0, 0, 1)));
    }
    // The host is chosen by kind, so a barnacle grid reports to the barnacle host. An empty grid
    // still reports 0.
    auto kind = fishType == FishType::Barnacle ? ScrapeHost::Kind::Barnacle : ScrapeHost::Kind::Scale;
    if (auto* host = ScrapeHost::For(kind)) host->SetEveryValue(count);
}

void FishScalesTilemap::SetBroken(glm::vec2 wordPos, int type) {
    Cell c = CellAt(wordPos);
    if (type != 0) {
        if (breakTile) tilemap->SwapTile(c, breakTile);
        // White removes any tint the knife's contact left, so the broken tile shows in its own
        // colours. Type 0 keeps the tile and marks it red instead.
        tilemap->SetColor(c, Color::White());
    } else {
        tilemap->SetColor(c, Color{1, 0, 0, 1});
    }
}

void FishScalesTilemap::SetColor(glm::vec2 wordPos, Color color) {
    tilemap->SetColor(CellAt(wordPos), color);
}

void FishScalesTilemap::HideTitle(glm::vec2 wordPos) { tilemap->SwapTile(CellAt(wordPos), nullptr); }

void FishScalesTilemap::RemoveChild() {
    for (size_t i = 0; i < node()->childCount(); ++i) node()->GetChild(i)->SetActive(false);
}

void FishScalesTilemap::DoBreakEffect(glm::vec2 pos) {
    // The effect is optional: without a path or a pool the tile still comes off, just without it.
    if (breakEffectPrefab.empty() || !PoolManager::Instance) return;
    Node* tmpl = ResourceManager::Single().LoadObject(breakEffectPrefab);
    if (Node* fx = PoolManager::Instance->GetObj(tmpl)) fx->SetPosition({pos.x, pos.y, 0});
}

}  // namespace tl
