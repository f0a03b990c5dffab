/*
 * Handles one scrapable tile: a scale, a barnacle or an urchin spine. Start keeps the collider off
 * while WaitDo gets the durability from the host, then knife contacts flow through KnifeContact,
 * which either breaks the tile or wears it down with ApplyDamage. A tile worn to zero is counted
 * at the host and removed by Despawn. Scales and barnacles are drawn by the shared grid and
 * addressed by world position, whereas a spine has its own sprite.
 */
#include "scrape/FishTileItem.h"

#include "engine/core/Node.h"
#include "engine/core/Random.h"
#include "engine/core/Registry.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "localization/LocalInit.h"
#include "scrape/FishScalesTilemap.h"
#include "scrape/KnifeMove.h"
#include "scrape/ScrapeHost.h"
#include "scrape/ScrapeItem.h"
#include "scrape/Thorns.h"

namespace tl {

TL_REGISTER_COMPONENT(FishTileItem);

void FishTileItem::Reflect(Reflector& r) {
    r("fishType", fishType);
    r("spriteRenderer", spriteRenderer);
    r("myCollider", myCollider);
    r("breakScaleChance", breakScaleChance);
}

// References set in the scene win; the lookup only fills empty ones. Only a spine needs a sprite
// of its own.
void FishTileItem::Awake() {
    if (!myCollider) myCollider = node()->GetComponent<Collider2D>();
    if (!spriteRenderer && fishType == FishType::Urchin)
        spriteRenderer = node()->GetComponent<SpriteRenderer>();
}

void FishTileItem::Start() {
    delayDo = Time::time() + kArmTime;
    scrapeItem = node()->GetComponentInParent<ScrapeItem>();
    if (fishType == FishType::Urchin)
        thorns = node()->GetComponentInParent<Thorns>();
    else
        fishScalesTilemap = node()->GetComponentInParent<FishScalesTilemap>();
    if (myCollider) myCollider->SetEnabled(false);
    StartRoutine(WaitDo());
}

// If the host is missing or gives no durability, the collider stays off and the tile gets no knife
// contacts. The collider is checked again after the second wait because it may have been destroyed
// meanwhile.
Routine FishTileItem::WaitDo() {
    co_await Wait(kArmStep);
    ScrapeHost* host = Host();
    if (!host || !host->TileDurability(durability)) co_return;
    if (!myCollider) co_return;
    co_await Wait(kArmStep);
    if (myCollider) myCollider->SetEnabled(true);
}

// Spines share the host of the scales; only barnacles have their own.
ScrapeHost* FishTileItem::Host() const {
    return ScrapeHost::For(fishType == FishType::Barnacle ? ScrapeHost::Kind::Barnacle
                                                          : ScrapeHost::Kind::Scale);
}

void FishTileItem::OnTriggerEnter2D(Collider2D* other) {
    if (Time::time() < delayDo || !other->node()->CompareTag(KnifeMove::kTag)) return;
    glm::vec3 c = node()->position();
    // The point of the knife nearest the tile's centre decides which side it came from.
    KnifeContact(other->ClosestPoint({c.x, c.y}));
}

void FishTileItem::KnifeContact(glm::vec2 nearest) {
    // The knife works a tile only from its left.
    if (nearest.x > node()->position().x) return;
    ScrapeHost* host = Host();
    if (!host) return;
    // A waiting host blocks scales and spines, but barnacles can still be worked.
    if (fishType != FishType::Barnacle && host->IsWaiting()) return;
    KnifeMove* knife = host->knifeMove.get();
    // Strokes to the left do nothing. The grey tint comes before the speed test, so a resting
    // knife darkens the tile without harming it.
    if (!knife || knife->mouseDelta.x < 0) return;
    if (!isBroken) Tint(0.5f, 0.5f, 0.5f);
    if (knife->mouseSpeed <= 0) return;
    int damage = knife->config.damage;
    // Only a tile at least as tough as the knife's damage can break. With durability 2 and damage
    // 3 there is no roll and the tile comes off cleanly; with 3 and 3 a stroke faster than
    // config.speed may break it.
    if (durability >= damage) {
        if (!isBroken && knife->mouseSpeed > static_cast<float>(knife->config.speed) &&
            Random::Value() <= breakScaleChance)
            Break(*knife);
        // Also reached on later contacts with a spine, which keeps its collider after breaking: it
        // takes no damage while its durability is at least the knife's.
        if (isBroken) {
            if (fishType != FishType::Barnacle) host->SetActioned();
            return;
        }
    }
    ApplyDamage(damage);
}

void FishTileItem::Break(KnifeMove&) {
    // From here on the leave event no longer tints the tile white, so its broken look stays.
    isBroken = true;
    ScrapeHost* host = Host();
    const char* key = "forcevalue";
    glm::vec3 p = node()->position();
    if (scrapeItem) scrapeItem->PlaySoundCrack();
    if (fishType == FishType::Barnacle) {
        if (fishScalesTilemap) fishScalesTilemap->SetBroken({p.x, p.y}, 1);
        if (myCollider) tl::Destroy(myCollider.get());
        key = "forcecustomer";
    } else {
        // Only scales and spines report the break to the host; a broken barnacle just changes its
        // tile and tip.
        if (host) host->TileBroken();
        if (fishType == FishType::Scale) {
            if (myCollider) tl::Destroy(myCollider.get());
            if (fishScalesTilemap) fishScalesTilemap->SetBroken({p.x, p.y}, 0);
        } else if (spriteRenderer) {
            spriteRenderer->color = Color{1, 0, 0, 1};
        }
    }
    if (scrapeItem) scrapeItem->ShowTip(LocalInit::Text(key));
}

void FishTileItem::ApplyDamage(int damage) {
    // A spine lives on for kSpineLife after it is cleared; this keeps it from being counted again.
    if (durability <= 0) return;
    // Wear carries over between strokes: durability 5 against damage 2 goes 3, 1, -1, and the
    // third stroke clears the tile.
    durability -= damage;
    if (durability <= 0) {
        if (scrapeItem) scrapeItem->PlaySoundScrape();
        Despawn();
        return;
    }
    // At the full count (11/11 with tiles left over) the fish is done: telling the player to try again
    // or to upgrade the knife would be wrong.
    if (ScrapeHost* host = Host(); host && host->FullCount()) return;
    const char* key = Random::Range(0, 2) == 0 ? "doitagain" : "upgradescraper";
    if (scrapeItem) {
        scrapeItem->PlaySoundNeedUpgrade();
        scrapeItem->ShowTip(LocalInit::Text(key));
    }
}

void FishTileItem::Despawn() {
    if (ScrapeHost* host = Host()) host->IncrementTotalValue();
    glm::vec3 p = node()->position();
    if (fishType == FishType::Urchin) {
        // Switched off first so that the falling spine touches nothing more; it drops half
        // transparent until it is destroyed.
        if (myCollider) myCollider->SetEnabled(false);
        auto* body = node()->AddComponent<Rigidbody2D>();
        body->gravityScale = 1;
        if (spriteRenderer) spriteRenderer->color = Color{1, 1, 1, 0.5f};
        tl::Destroy(node(), kSpineLife);
        return;
    }
    if (fishScalesTilemap) {
        fishScalesTilemap->HideTitle({p.x, p.y});
        fishScalesTilemap->DoBreakEffect({p.x, p.y});
    }
    // The node is only switched off, not destroyed, so it remains a child of the grid.
    node()->SetActive(false);
}

// Any collider leaving restores the colour, not just the knife.
void FishTileItem::OnTriggerExit2D(Collider2D*) {
    if (!isBroken) Tint(1, 1, 1);
}

void FishTileItem::Tint(float r, float g, float b) {
    if (fishType == FishType::Urchin) {
        if (spriteRenderer) spriteRenderer->color = Color{r, g, b, 1};
        return;
    }
    glm::vec3 p = node()->position();
    if (fishScalesTilemap) fishScalesTilemap->SetColor({p.x, p.y}, Color{r, g, b, 1});
}

}  // namespace tl
