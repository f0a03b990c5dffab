/*
 * Builds, drives and tears down the scrape scene shared by the knife screens, and keeps the table
 * in which the live host of a kind is looked up. A visit runs through OpenScene, ZoomIn, MoveKnife
 * on each frame and finally DestroyScene, which also clears the references that the other methods
 * test before use. The derived screen has to set cameraSize before it calls ZoomIn.
 */
#include "scrape/ScrapeHost.h"

#include <algorithm>

#include "engine/core/Node.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/tween/RenderTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UITweens.h"
#include "frame/ResourceManager.h"
#include "frame/SoundManager.h"
#include "scrape/KnifeMove.h"
#include "scrape/ScrapeWord.h"

namespace tl {
namespace {
// Indexed by the number behind Kind, so a further kind needs a further slot.
Ref<ScrapeHost> hosts[2];
}

ScrapeHost* ScrapeHost::For(Kind kind) { return hosts[static_cast<int>(kind)].get(); }

void ScrapeHost::Register(Kind kind, ScrapeHost* host) { hosts[static_cast<int>(kind)] = host; }

// Clears only slots that still hold this host. If a newer host has registered for the same kind,
// the old one's destruction leaves it in place.
void ScrapeHost::Unregister(ScrapeHost* host) {
    for (auto& h : hosts)
        if (h.get() == host) h.Reset();
}

void ScrapeHost::Reflect(Reflector& r) {
    ViewBase::Reflect(r);
    r("scrapeWordPrefab", scrapeWordPrefab);
    r("perfect", perfect);
    r("slider", slider);
}

void ScrapeHost::Start() {
    if (!slider) return;
    // The listener holds a checked reference because the slider may still fire once the host is
    // gone.
    Ref<ScrapeHost> self(this);
    slider->onValueChanged.AddListener([self](float v) {
        if (self) self->OnSliderChange(v);
    });
}

void ScrapeHost::OnDestroy() {
    Unregister(this);
    ViewBase::OnDestroy();
}

// 1024×768 gives 0.75 × 1.778 = 1.33, 1920×1080 gives 1, and 2560×1080 gives 0.75, which is raised
// to 1. A width of 0 counts as 1 to keep the division defined.
float ScrapeHost::ScreenFactor(int width, int height) {
    return std::max(1.f, static_cast<float>(height) / static_cast<float>(std::max(1, width)) * 1.7777778f);
}

void ScrapeHost::OpenScene(const char* holderName, bool scraping) {
    // Clears the previous scene first, so a second call can't leave two holders behind. If the
    // prefab fails to load, scrapeWord stays null.
    DestroyScene();
    Node* holder = Node::Create(holderName);
    holder->SetPosition({kSceneX, 0, 0});
    scrapeParent = holder;
    if (Node* tmpl = ResourceManager::Single().LoadObject(scrapeWordPrefab)) {
        Node* scene = Instantiate(tmpl, holder);
        scene->SetLocalScale(glm::vec3(1));
        scene->SetLocalPosition({0, 0, 0});
        scrapeWord = scene->GetComponent<ScrapeWord>();
        if (scrapeWord) scrapeWord->ShowScrape(scraping);
    }
}

void ScrapeHost::DestroyScene() {
    if (scrapeParent) Destroy(scrapeParent.get());
    scrapeParent.Reset();
    scrapeWord.Reset();
}

void ScrapeHost::MoveKnife() {
    if (!knifeMove || !scrapeWord || !scrapeWord->scrapeCamera) return;
    glm::vec3 p = Input::mousePosition();
    knifeMove->Follow(scrapeWord->scrapeCamera->ScreenToWorldPoint({p.x, p.y, 10}));
    knifeMove->SetCutting(showKnife);
}

void ScrapeHost::ZoomIn(float seconds, std::function<void()> then) {
    if (slider) slider->interactable = false;
    Ref<ScrapeHost> self(this);
    auto zoomed = [self, then = std::move(then)] {
        if (!self) return;
        if (self->slider) {
            // The camera now stands at cameraSize, which is what slider value 1 means in
            // OnSliderChange.
            self->slider->SetValue(1);
            self->slider->interactable = true;
        }
        if (then) then();
    };
    if (scrapeWord && scrapeWord->scrapeCamera)
        tween::OrthoSize(scrapeWord->scrapeCamera.get(), cameraSize, seconds)
            .SetUnscaled()
            .OnComplete(zoomed);
    else
        zoomed();
}

void ScrapeHost::PlayPerfect() {
    ++perfectCount;
    if (!perfect) return;
    Node* banner = perfect->node();
    // Scale and move run on the node, the fade on the canvas group, so both are stopped. A
    // leftover sequence would pull against the new one.
    Tween::KillAll(banner);
    Tween::KillAll(perfect.get());
    perfect->alpha = 1;
    banner->SetLocalPosition({50, 0, 0});
    banner->SetLocalScale(glm::vec3(0));
    banner->SetActive(true);
    SoundManager::Play("Perfect");
    Ref<Node> keep(banner);
    Sequence s = Sequence::Create();
    // Pops in for 0.4 s, settles for 0.2 s and rises for 0.6 s, fading during the second half of
    // the rise: 1.2 s in all.
    s.Append(tween::Scale(banner, 1.3f, 0.4f))
        .Append(tween::Scale(banner, 1.f, 0.2f))
        .Append(tween::LocalMoveY(banner, 100, 0.6f))
        .Join(tween::Fade(perfect.get(), 0, 0.3f).SetDelay(0.3f))
        .SetUnscaled()
        .OnComplete([keep] {
            if (keep) keep->SetActive(false);
        });
}

}  // namespace tl
