/*
 * Keeps a sparse map from cell coordinates to tile, colour, transform and spawned object, and
 * draws the cells that have a sprite. Authored data arrives in the cells list; Awake replays it
 * through SetTile, SetColor and SetTransformMatrix into cells_, and from then on queries and
 * drawing read cells_ alone. TilemapRenderer looks the map up on its own node at each draw and
 * hands EmitSprite one SpriteDraw per cell with a picture. Cells naming the same tile path share
 * one Tile object through the cache in Tile::Load.
 */
#include "engine/render/Tilemap.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>
#include <nlohmann/json.hpp>
#include <unordered_map>

#include "engine/core/Log.h"
#include "engine/core/Registry.h"
#include "engine/render/SpriteMesh.h"

namespace tl {
TL_REGISTER_COMPONENT(Tilemap);
TL_REGISTER_COMPONENT(TilemapRenderer);

// The cache holds weak pointers, so it does not keep a tile alive: once the last user lets go, the
// next request reads the file again. Failed loads are not cached and are retried on each call.
std::shared_ptr<Tile> Tile::Load(std::string_view path) {
    static std::unordered_map<std::string, std::weak_ptr<Tile>> cache;
    std::string key(path);
    if (auto it = cache.find(key); it != cache.end())
        if (auto t = it->second.lock()) return t;
    auto text = AssetStore::ReadText(path);
    if (!text) return nullptr;
    auto j = Json::parse(*text, nullptr, false);
    if (j.is_discarded() || !j.is_object()) {
        LogError("tile " + key + " is not a JSON object");
        return nullptr;
    }
    auto t = std::make_shared<Tile>();
    t->path = key;
    if (j.contains("sprite")) t->sprite = Sprite::Load(j["sprite"].get<std::string>());
    if (j.contains("color") && !Color::Parse(j["color"].get<std::string>(), t->color))
        LogError("tile " + key + ": bad colour");
    if (j.contains("prefab")) t->prefab = j["prefab"].get<std::string>();
    // Such a tile is reported but still cached and returned, so the cell counts as filled.
    if (!t->sprite && t->prefab.empty()) LogError("tile " + key + " has neither a sprite nor a prefab");
    cache[key] = t;
    return t;
}

void FieldIO<TilePtr>::Read(const Json& j, TilePtr& v, LoadContext& ctx) {
    if (j.is_null()) return void(v = nullptr);
    if (!j.is_string()) return ctx.Error("expected a tile path");
    v = Tile::Load(j.get<std::string>());
    if (!v) ctx.Error("no tile found at " + j.get<std::string>());
}
void FieldIO<TilePtr>::Write(Json& j, const TilePtr& v) { j = v ? v->path : std::string(); }

void FieldIO<TilemapCellData>::Read(const Json& j, TilemapCellData& v, LoadContext& ctx) {
    if (!j.is_object()) return ctx.Error("a tile map cell is an object {\"x\", \"y\", \"tile\", ...}");
    for (auto& [k, e] : j.items()) {
        if (k == "x" || k == "y") {
            FieldIO<int>::Read(e, k == "x" ? v.x : v.y, ctx);
        } else if (k == "tile") {
            FieldIO<TilePtr>::Read(e, v.tile, ctx);
        } else if (k == "color") {
            FieldIO<Color>::Read(e, v.color, ctx);
            // Separates an explicit white from no colour at all; without the flag Awake leaves the
            // tile's own colour in place.
            v.hasColor = true;
        } else if (k == "rotation") {
            FieldIO<float>::Read(e, v.rotation, ctx);
        } else if (k == "scale") {
            FieldIO<float>::Read(e, v.scale, ctx);
        } else {
            ctx.Error("unknown tile map cell entry " + k);
        }
    }
}
void FieldIO<TilemapCellData>::Write(Json& j, const TilemapCellData& v) {
    j = Json::object();
    j["x"] = v.x;
    j["y"] = v.y;
    j["tile"] = v.tile ? v.tile->path : "";
    if (v.hasColor) j["color"] = v.color.ToHex();
    if (v.rotation != 0) j["rotation"] = v.rotation;
    if (v.scale != 1) j["scale"] = v.scale;
}

void Tilemap::Awake() {
    for (auto& c : cells) {
        // SetTile has to come first: it resets colour and transform to the tile's own, and the two
        // setters below ignore cells that are not filled. When two entries name the same cell, the
        // later one replaces the earlier.
        SetTile({c.x, c.y}, c.tile);
        if (c.hasColor) SetColor({c.x, c.y}, c.color);
        // An authored rotation or scale replaces the tile's own transform instead of combining
        // with it.
        if (c.rotation != 0 || c.scale != 1)
            SetTransformMatrix({c.x, c.y}, glm::rotate(glm::mat4(1), glm::radians(c.rotation), {0, 0, 1}) *
                                               glm::scale(glm::mat4(1), glm::vec3(c.scale)));
    }
}

void Tilemap::SetTile(Cell c, TilePtr tile) {
    auto key = std::make_pair(c.x, c.y);
    if (auto it = cells_.find(key); it != cells_.end()) {
        // The old object and the whole entry go before anything new is stored, so no colour or
        // transform of the previous tile carries over. A null tile therefore clears the cell.
        if (Node* n = it->second.instance.get()) Destroy(n);
        cells_.erase(it);
    }
    if (!tile) return;
    CellState& s = cells_[key];
    s.tile = tile;
    s.color = tile->color;
    s.transform = tile->transform;
    if (!tile->prefab.empty() && node()) {
        if (Node* t = AssetStore::LoadTemplate(tile->prefab)) {
            Node* copy = Instantiate(t, node());
            copy->SetLocalPosition(GetCellCenterLocal(c));
            s.instance = copy;
        } else {
            LogError("tile prefab not found: " + tile->prefab);
        }
    }
}

void Tilemap::SwapTile(Cell c, TilePtr tile) {
    auto it = cells_.find({c.x, c.y});
    if (it == cells_.end()) return SetTile(c, std::move(tile));
    // Just the tile pointer changes; the new tile's colour, transform and prefab are not applied.
    it->second.tile = std::move(tile);
}

TilePtr Tilemap::GetTile(Cell c) const {
    auto it = cells_.find({c.x, c.y});
    return it == cells_.end() ? nullptr : it->second.tile;
}
void Tilemap::SetColor(Cell c, Color col) {
    if (auto it = cells_.find({c.x, c.y}); it != cells_.end()) it->second.color = col;
}
Color Tilemap::GetColor(Cell c) const {
    auto it = cells_.find({c.x, c.y});
    return it == cells_.end() ? Color::White() : it->second.color;
}
void Tilemap::SetTransformMatrix(Cell c, const glm::mat4& m) {
    if (auto it = cells_.find({c.x, c.y}); it != cells_.end()) it->second.transform = m;
}
glm::mat4 Tilemap::GetTransformMatrix(Cell c) const {
    auto it = cells_.find({c.x, c.y});
    return it == cells_.end() ? glm::mat4(1) : it->second.transform;
}
Node* Tilemap::GetInstantiatedObject(Cell c) const {
    auto it = cells_.find({c.x, c.y});
    return it == cells_.end() ? nullptr : it->second.instance.get();
}
void Tilemap::ClearAllTiles() {
    for (auto& [k, s] : cells_)
        if (Node* n = s.instance.get()) Destroy(n);
    cells_.clear();
}

glm::ivec4 Tilemap::cellBounds() const {
    if (cells_.empty()) return {0, 0, 0, 0};
    // Starts from inverted extremes so that the first cell sets all four sides. Cells (0, 0) and
    // (2, -1) give {0, -1, 3, 1}.
    glm::ivec4 b{INT32_MAX, INT32_MAX, INT32_MIN, INT32_MIN};
    for (auto& [k, s] : cells_)
        b = {std::min(b.x, k.first), std::min(b.y, k.second), std::max(b.z, k.first + 1),
             std::max(b.w, k.second + 1)};
    return b;
}

glm::vec3 Tilemap::GetCellCenterLocal(Cell c) const {
    return {(c.x + tileAnchor.x) * cellSize.x, (c.y + tileAnchor.y) * cellSize.y, 0};
}
glm::vec3 Tilemap::CellToWorld(Cell c) const {
    return node()->TransformPoint({c.x * cellSize.x, c.y * cellSize.y, 0});
}
glm::vec3 Tilemap::GetCellCenterWorld(Cell c) const { return node()->TransformPoint(GetCellCenterLocal(c)); }
Cell Tilemap::WorldToCell(const glm::vec3& w) const {
    glm::vec3 l = node()->InverseTransformPoint(w);
    // floor, not a plain cast, keeps negative positions in the right cell: with size 1, -0.2 lies
    // in cell -1, while a cast would give 0. A zero cell size maps to cell 0 instead of dividing
    // by zero.
    return {static_cast<int>(std::floor(cellSize.x != 0 ? l.x / cellSize.x : 0)),
            static_cast<int>(std::floor(cellSize.y != 0 ? l.y / cellSize.y : 0))};
}

void TilemapRenderer::Render(const RenderContext& ctx) {
    auto* map = node()->GetComponent<Tilemap>();
    if (!map) return;
    glm::mat4 base = ctx.worldToPixel * node()->worldMatrix();
    for (auto& [k, s] : map->allCells()) {
        if (!s.tile || !s.tile->sprite) continue;
        SpriteDraw d;
        d.sprite = s.tile->sprite.get();
        // Read right to left: the cell's transform acts about the anchor point, then the tile
        // moves to its cell, then the node's matrix and the view apply. With the default size and
        // anchor, cell (2, 3) is placed at (2.5, 3.5).
        d.toPixel =
            base * glm::translate(glm::mat4(1), map->GetCellCenterLocal({k.first, k.second})) * s.transform;
        d.color = map->color * s.color;
        d.material = sharedMaterial.get();
        EmitSprite(d);
    }
}

}  // namespace tl
