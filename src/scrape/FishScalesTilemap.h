#pragma once
// FishScalesTilemap: the tile grid of a scale or barnacle model. When it starts it counts its tiles,
// gives each a slightly different colour (and, if asked, a random turn) and reports the count to its
// host. Cells are addressed by world position (the cell containing the point at z 0).
#include <glm/vec2.hpp>
#include <string>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/render/Tilemap.h"

namespace tl {

class FishScalesTilemap : public Component {
    TL_COMPONENT_TYPE(FishScalesTilemap)
public:
    enum class FishType { Scale = 0, Barnacle = 1 };
    static constexpr float kMaxTurn = 60;  // degrees either way

    Ref<Tilemap> tilemap;
    int count = 0;
    bool randRotation = false;
    FishType fishType = FishType::Scale;
    std::string breakEffectPrefab;  // resource path of the effect's template; "" for none
    TilePtr breakTile;
    float colorVariationRange = 0.2f;

    void Awake() override;
    void Start() override;
    void Reflect(Reflector& r) override;

    // Counts and varies the tiles, then reports the count to the host (Start does this).
    void Prepare();
    void SetBroken(glm::vec2 wordPos, int type);
    void SetColor(glm::vec2 wordPos, Color color);
    void HideTitle(glm::vec2 wordPos);
    // Switches every tile object off: no more contacts.
    void RemoveChild();
    void DoBreakEffect(glm::vec2 pos);

private:
    Cell CellAt(glm::vec2 p) const { return tilemap->WorldToCell({p.x, p.y, 0}); }
};

}  // namespace tl
