#pragma once
// Tilemap: a grid of cells holding tiles, each cell with its own colour and transform; TilemapRenderer
// draws it. Cell (x, y) spans [x, x+1) * cellSize from the node's origin; tiles sit at tileAnchor within
// the cell. A tile with an object template puts a copy of it in each cell it fills (a child of the map).
//
// Files: Tile JSON {"sprite": "Image/x", "color": "#RRGGBB", "prefab": "prefab/y"}; in a scene the map's
// "cells" list holds {"x", "y", "tile" (path), "color", "rotation" (degrees about z), "scale"}.
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Node.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace tl {

class Tile : public Asset {
public:
    static std::shared_ptr<Tile> Load(std::string_view path);
    SpritePtr sprite;
    Color color = Color::White();
    glm::mat4 transform{1};
    std::string prefab;  // object template placed in each cell, "" for none
};
using TilePtr = std::shared_ptr<Tile>;
TL_DECLARE_FIELD_IO(TilePtr);

struct Cell {
    int x = 0, y = 0;
};

// One authored cell of a map file.
struct TilemapCellData {
    int x = 0, y = 0;
    TilePtr tile;
    Color color = Color::White();
    bool hasColor = false;
    float rotation = 0;
    float scale = 1;
};
TL_DECLARE_FIELD_IO(TilemapCellData);

class Tilemap : public Component {
    TL_COMPONENT_TYPE(Tilemap)
    glm::vec3 cellSize{1, 1, 0};
    glm::vec3 tileAnchor{0.5f, 0.5f, 0};
    Color color = Color::White();
    std::vector<TilemapCellData> cells;  // applied at Awake

    void SetTile(Cell c, TilePtr tile);
    // Changes the picture of a filled cell and keeps its object, colour and transform; nullptr leaves the
    // cell without a picture (its object stays). An empty cell gets the tile as SetTile gives it.
    void SwapTile(Cell c, TilePtr tile);
    TilePtr GetTile(Cell c) const;
    bool HasTile(Cell c) const { return GetTile(c) != nullptr; }
    void SetColor(Cell c, Color col);
    Color GetColor(Cell c) const;
    void SetTransformMatrix(Cell c, const glm::mat4& m);
    glm::mat4 GetTransformMatrix(Cell c) const;
    Node* GetInstantiatedObject(Cell c) const;
    void ClearAllTiles();
    // Smallest box around the filled cells: min x, min y, max x + 1, max y + 1 (all zero when empty).
    glm::ivec4 cellBounds() const;
    glm::vec3 CellToWorld(Cell c) const;  // the cell's bottom-left corner
    glm::vec3 GetCellCenterWorld(Cell c) const;
    glm::vec3 GetCellCenterLocal(Cell c) const;
    Cell WorldToCell(const glm::vec3& world) const;
    size_t tileCount() const { return cells_.size(); }

    struct CellState {
        TilePtr tile;
        Color color = Color::White();
        glm::mat4 transform{1};
        Ref<Node> instance;
    };
    const std::map<std::pair<int, int>, CellState>& allCells() const { return cells_; }

    void Awake() override;
    void Reflect(Reflector& r) override {
        r("cellSize", cellSize);
        r("tileAnchor", tileAnchor);
        r("color", color);
        r("cells", cells);
    }

private:
    std::map<std::pair<int, int>, CellState> cells_;
};

class TilemapRenderer : public Renderer {
    TL_COMPONENT_TYPE(TilemapRenderer)
    void Render(const RenderContext& ctx) override;
};

}  // namespace tl
