/*
 * Judges one scrape model by its parts and stops at the first problem: the root must carry a
 * ScrapeItem, then a model with Thorns passes on a positive count alone, and any other needs a
 * tile map whose size fits the row's scaleCount.
 */
#include "app/content/ScrapeContentCheck.h"

#include <algorithm>
#include <cmath>

#include "config/IFishConfig.h"
#include "engine/core/AssetStore.h"
#include "engine/core/Node.h"
#include "engine/render/Tilemap.h"
#include "scrape/FishScalesTilemap.h"
#include "scrape/ScrapeItem.h"
#include "scrape/Thorns.h"

namespace tl::app {

std::string ScrapeModelProblem(const std::string& path, const IFishConfig& row) {
    Node* model = AssetStore::LoadTemplate(path);
    if (!model) return "";
    auto* item = model->GetComponent<ScrapeItem>();
    if (!item) return path + ": the root needs a ScrapeItem";
    if (auto* thorns = model->GetComponentInChildren<Thorns>(true)) {
        if (thorns->count <= 0) return path + ": an urchin needs spines";
        return "";
    }
    auto* grid = item->fishScalesTilemap.get();
    auto* map = grid ? grid->tilemap.get() : nullptr;
    if (!map) map = model->GetComponentInChildren<Tilemap>(true);
    if (!map) return path + ": no scale grid (ScrapeItem.fishScalesTilemap) and no urchin spines";
    int tiles = static_cast<int>(map->cells.size());
    int want = std::clamp(4 * row.scaleCount, 40, 360);
    // A scaleCount of 25 wants 100 tiles and allows 11 either way, so 89 to 111 pass. A scaleCount
    // of 5 is lifted from 20 to 40.
    if (std::abs(tiles - want) > want / 10 + 1)
        return path + ": " + std::to_string(tiles) + " tiles for a target of " +
               std::to_string(row.scaleCount) + " (about " + std::to_string(want) + " expected)";
    return "";
}

}  // namespace tl::app
