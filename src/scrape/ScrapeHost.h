#pragma once
// ScrapeHost: a screen on which the knife works a scrape model (the scraping station for scales and
// urchin spines, the barnacle cleaning screen for barnacles). The grid and its tiles report to the host
// of their kind; a host registers itself for its kind when it is created and is unregistered when it
// is destroyed.
#include <functional>
#include <string>

#include "frame/ViewBase.h"

namespace tl {

class CanvasGroup;
class KnifeMove;
class ScrapeWord;
class Slider;

class ScrapeHost : public ViewBase {
public:
    enum class Kind { Scale = 0, Barnacle = 1 };

    // Where the scrape scene of a visit is placed, away from the dock.
    static constexpr float kSceneX = 1000;

    Ref<KnifeMove> knifeMove;
    std::string scrapeWordPrefab = "prefab/scrape/ScrapeWord";
    Ref<Node> scrapeParent;
    // The scrape scene of this visit, and the perfect banner (optional, on the screen asset).
    Ref<ScrapeWord> scrapeWord;
    Ref<CanvasGroup> perfect;
    // The pointer is held on the scraping area: only then does the knife cut.
    bool showKnife = false;
    // Times the perfect banner played for the model on show.
    int perfectCount = 0;
    // The zoom slider (optional): moving it calls OnSliderChange.
    Ref<Slider> slider;
    // The scrape camera's size for the model on show (the slider scales it), and the screen shape's
    // factor on it (ScreenFactor, taken when the screen opens).
    float cameraSize = 5;
    float screenBv = 1;

    void Reflect(Reflector& r) override;
    void Start() override;
    void OnDestroy() override;
    // The zoom slider moved to `value`.
    virtual void OnSliderChange(float value) = 0;
    bool ShowKnife() const { return showKnife; }
    // Camera size factor of the screen shape, (height / width) × 16/9 and at least 1: taller than 16:9
    // widens the view to keep the model's width; wider screens keep the 16:9 height, or a tall model
    // would reach under the top bar and the list.
    static float ScreenFactor(int width, int height);
    // Press and release of the scraping area; a press while the screen changes model is ignored.
    void PointDown() {
        if (!waiting) showKnife = true;
    }
    void PointUp() { showKnife = false; }

    // The live host of a kind, or nullptr.
    static ScrapeHost* For(Kind kind);
    static void Register(Kind kind, ScrapeHost* host);
    static void Unregister(ScrapeHost* host);

    // True while the host changes model or closes: tiles ignore the knife meanwhile.
    virtual bool IsWaiting() const { return waiting; }
    // The model's grid (or spine holder) counted this many tiles.
    virtual void SetEveryValue(int count) = 0;
    // One tile came off.
    virtual void IncrementTotalValue() = 0;
    // Durability a tile starts with; false when nothing is being worked (the tile stays switched off).
    virtual bool TileDurability(int& durability) const = 0;
    // A scale or spine broke under a too-fast stroke.
    virtual void TileBroken() {}
    // The knife passed over a broken tile: the model counts as worked.
    virtual void SetActioned() {}
    // The model already reads its full count: no tile is worth the "knife too dull" nudge any more.
    virtual bool FullCount() const { return false; }

protected:
    // A new scrape scene under a holder of this name, its scraping or its cleaning decor shown.
    void OpenScene(const char* holderName, bool scraping);
    void DestroyScene();
    // Every frame: the knife under the pointer in the scrape scene, cutting while the area is held.
    void MoveKnife();
    // The perfect banner pops in, settles, rises and fades out (counted even without a banner).
    void PlayPerfect();
    // The scrape camera zooms to cameraSize over `seconds` with the slider locked; then the slider is
    // back at 1 and free, and `then` runs (at once without a camera; never once the host is gone).
    void ZoomIn(float seconds, std::function<void()> then = nullptr);
};

}  // namespace tl
