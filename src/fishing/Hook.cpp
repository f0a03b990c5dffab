/*
 * Flips the hook between two opposite states and turns trigger contacts into fish damage. HookIn
 * turns the collider and trail on and the line off; HookBack reverses this and starts the reel
 * loop. Damage is read from hookConfig at each hit and is 0 until one is set.
 */
#include "fishing/Hook.h"

#include "config/IHookConfig.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Node.h"
#include "engine/core/Registry.h"
#include "engine/core/Time.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "fishing/FishBase.h"
#include "frame/SoundManager.h"

namespace tl {

TL_REGISTER_COMPONENT(Hook);

void Hook::Reflect(Reflector& r) {
    r("hookBody", hookBody);
    r("hookCollider", hookCollider);
    r("hookTrail", hookTrail);
    r("hookLine", hookLine);
    r("rayPoint", rayPoint);
    r("audioSource", audioSource);
}

void Hook::Awake() { trans = node(); }

void Hook::Start() {
    if (!audioSource) audioSource = GetComponent<AudioSource>();
    if (audioSource) audioSource->loop = true;
}

int Hook::Damage() const { return hookConfig ? hookConfig->damage : 0; }

void Hook::HookIn() {
    if (hookLine) hookLine->SetEnabled(false);
    ShowCollider(true);
    if (hookTrail) {
        hookTrail->SetEnabled(true);
        hookTrail->emitting = true;
    }
}

void Hook::ShowCollider(bool show) {
    if (hookCollider) hookCollider->SetEnabled(show);
}

void Hook::HookBack() {
    ShowCollider(false);
    if (hookTrail) {
        // Emptied before it is disabled, so the next HookIn does not bring back the old streak.
        hookTrail->Clear();
        hookTrail->SetEnabled(false);
    }
    if (hookLine) hookLine->SetEnabled(true);
    // Covers a reel-in that comes before Start has filled the field.
    if (!audioSource) audioSource = GetComponent<AudioSource>();
    auto* sm = SoundManager::Instance.get();
    if (!audioSource || !sm) return;
    if (const auto* item = sm->GetSound("ReelingDrop")) {
        audioSource->clip = item->clip;
        audioSource->volume = sm->Soundvolume() * item->ratio;
        audioSource->loop = true;
        audioSource->Play();
    }
}

void Hook::OnTriggerEnter2D(Collider2D* other) {
    Node* n = other->node();
    if (!n->CompareTag("Fish")) return;
    // A hit at 10.0 s blocks touches until 10.5 s. A touch at 10.3 s is dropped, not postponed.
    if (Time::time() < hitInterval) return;
    hitInterval = Time::time() + kHitCooldown;
    if (auto* fish = n->GetComponent<FishBase>()) fish->OnHitFish(Damage());
}

}  // namespace tl
