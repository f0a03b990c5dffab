/*
 * Moves one scrape model in and out and throttles the tips and sounds its tiles ask for. Tick
 * lowers the shared timers each frame; a request that finds its timer still above zero returns
 * false and does nothing, and one that gets through sets the timer again. The timers start full,
 * so requests right after creation are held back too.
 */
#include "scrape/ScrapeItem.h"

#include "engine/core/Node.h"
#include "engine/core/Random.h"
#include "engine/core/Registry.h"
#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"
#include "frame/SoundManager.h"
#include "frame/Tips.h"
#include "scrape/FishScalesTilemap.h"

namespace tl {

TL_REGISTER_COMPONENT(ScrapeItem);

void ScrapeItem::Reflect(Reflector& r) {
    r("cameraSize", cameraSize);
    r("scaleX", scaleX);
    r("scaleY", scaleY);
    r("offsetX", offsetX);
    r("offsetY", offsetY);
    r("trans", trans);
    r("scale", scale);
    r("fishScalesTilemap", fishScalesTilemap);
    r("popStreakGap", popStreakGap);
    r("popStreakMin", popStreakMin);
    r("popStreakMax", popStreakMax);
}

void ScrapeItem::Awake() {
    if (!trans) trans = node();
}

void ScrapeItem::Start() { SetFit(); }

void ScrapeItem::Update() { Tick(Time::deltaTime()); }

void ScrapeItem::Tick(float dt) {
    deltaTime = dt;
    for (float* d : {&tipDelay, &soundDelay1, &soundDelay2, &soundDelay3})
        if (*d > 0) *d -= dt;
    sincePop_ += dt;
}

void ScrapeItem::SetFit() {
    if (!scale) return;
    scale->SetLocalScale({scaleX, scaleY, 1});
    scale->SetLocalPosition({offsetX, offsetY, 0});
}

void ScrapeItem::MoveIn() {
    Node* t = trans.get();
    t->SetLocalPosition({0, -20, 0});
    tween::LocalMoveY(t, 0, 0.3f).SetDelay(0.1f).SetEase(Ease::Linear);
}

void ScrapeItem::MoveOut(bool scaled) {
    if (fishScalesTilemap) fishScalesTilemap->RemoveChild();
    Node* t = trans.get();
    // The slide-in may still be running and would pull the model back while it leaves.
    Tween::KillAll(t);
    // The model's own node is destroyed at the end, even when trans names another one, and the
    // callback checks that it still exists.
    Ref<Node> self(node());
    auto done = [self] {
        if (self) tl::Destroy(self.get());
    };
    if (scaled) {
        Sequence s = Sequence::Create();
        s.Append(tween::LocalMove(t, {-10, 5, 0}, 0.3f).SetEase(Ease::Linear))
            .Join(tween::Scale(t, 0.1f, 0.3f).SetEase(Ease::Linear))
            .OnComplete(done);
    } else {
        tween::LocalMove(t, {40, 0, 0}, 0.3f).SetEase(Ease::Linear).OnComplete(done);
    }
}

bool ScrapeItem::ShowTip(const std::string& str) {
    if (tipDelay > 0) return false;
    tipDelay = kTipDelay;
    Tips::Show(str, kTipOffset);
    return true;
}

bool ScrapeItem::PlaySoundScrape() {
    if (soundDelay1 > 0) return false;
    soundDelay1 = kPopDelay;
    // The gap is read before it is reset. With popStreakGap 0.12, a pop 0.05 s after the last one
    // gets a random softer volume, and one after 0.2 s plays at 1. sincePop_ starts huge, so the
    // first pop is loud.
    lastPopVolume = sincePop_ > popStreakGap ? 1.f : Random::Range(popStreakMin, popStreakMax);
    sincePop_ = 0;
    SoundManager::Play("PopOff", lastPopVolume);
    return true;
}

bool ScrapeItem::PlaySoundCrack() {
    if (soundDelay2 > 0) return false;
    soundDelay2 = kCrackDelay;
    SoundManager::Play("Crack");
    return true;
}

bool ScrapeItem::PlaySoundNeedUpgrade() {
    if (soundDelay3 > 0) return false;
    soundDelay3 = kNeedUpgradeDelay;
    SoundManager::Play("scrape_1");
    return true;
}

}  // namespace tl
