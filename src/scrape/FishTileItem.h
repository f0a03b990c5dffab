#pragma once
// FishTileItem: one scale, barnacle or urchin spine. It arms itself shortly after it appears, takes
// the knife's damage when the knife crosses it from the left, comes off at zero durability (counted
// once by its host) and may break instead when the stroke is faster than the knife allows.
#include <glm/vec2.hpp>

#include "engine/core/Component.h"

namespace tl {

class SpriteRenderer;
class Collider2D;
class FishScalesTilemap;
class Thorns;
class ScrapeItem;
class ScrapeHost;
class KnifeMove;

class FishTileItem : public Component {
    TL_COMPONENT_TYPE(FishTileItem)
public:
    enum class FishType { Scale = 0, Urchin = 1, Barnacle = 2 };
    static constexpr float kArmTime = 0.6f;  // contacts before this are ignored
    static constexpr float kArmStep = 0.2f;  // durability after one step, the collider after two
    static constexpr float kSpineLife = 3.0f;

    FishType fishType = FishType::Scale;
    Ref<SpriteRenderer> spriteRenderer;
    Ref<Collider2D> myCollider;
    Ref<FishScalesTilemap> fishScalesTilemap;
    Ref<Thorns> thorns;
    Ref<ScrapeItem> scrapeItem;
    int durability = 0;
    bool isBroken = false;
    float breakScaleChance = 0.4f;
    double delayDo = 0;

    int Durability() const { return durability; }
    bool GetIsBroken() const { return isBroken; }
    void ApplyDamage(int damage);
    void Despawn();

    void Awake() override;
    void Start() override;
    void OnTriggerEnter2D(Collider2D* other) override;
    void OnTriggerExit2D(Collider2D* other) override;
    void Reflect(Reflector& r) override;

    // The knife's contact, given the knife's point nearest to the tile's centre.
    void KnifeContact(glm::vec2 nearest);

private:
    Routine WaitDo();
    ScrapeHost* Host() const;
    void Tint(float r, float g, float b);
    void Break(KnifeMove& knife);
};

}  // namespace tl
