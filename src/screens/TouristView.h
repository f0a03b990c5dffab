#pragma once
// TouristView: the first-play guide, an overlay of eleven step panels shown one at a time over the real
// controls. It keeps no step counter of its own: four checks of the player state (first cast, first
// scraping, first feeding, first upgrade) pick the part that applies, at start, after a run's result
// and after a coin reward. During the first cast it stops the game clock twice to explain the line and
// the steering.
//
// Each step points its hand at one control of the game scene (`targets`, a node path); a step that
// waits for that control puts its button right over it and dims the rest of the screen, a step that
// only explains takes a tap anywhere. The layout follows the control every frame, so it holds at every
// window shape and while the control animates.
//
// Contents: checks | steps | watchers | layout.
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>
#include <string>
#include <vector>

#include "engine/core/Routine.h"
#include "engine/render/Sprite.h"
#include "frame/ViewBase.h"

namespace tl {

class Label;
class Image;
class RectTransform;
class ShopContent;

class TouristView : public ViewBase {
    TL_COMPONENT_TYPE(TouristView)
public:
    static constexpr int kSteps = 11;
    static constexpr int kMaxDepth = 9;       // a best depth above this has been past the first cast
    static constexpr int kUpgradeMoney = 10;  // more coins than this pay for the first knife
    static constexpr float kFirstLine = 10, kSteerLine = 20;
    static constexpr const char* touristKey = "TouristKey";

    static Ref<TouristView> Instance;

    Ref<RectTransform> desc, hand, handAnim;
    Ref<Label> descText;
    Ref<Image> descPicture;
    std::vector<Ref<Node>> steps;
    // The dimmed strips above, below, left and right of the control a step waits for.
    std::vector<Ref<RectTransform>> dims;
    Ref<ShopContent> shopContent;
    int nowIndex = 0;

    // Per step: the control (node path in the game scene), its text key and picture, whether a tap
    // anywhere goes on (1) or only the control does (0), whether the rest of the screen dims (1), and
    // where the hint box goes: beside the control (0) or low on the screen (1), clear of a fish being
    // scraped.
    std::vector<std::string> targets, texts;
    std::vector<SpritePtr> pictures;
    std::vector<int> tapAnywhere, dim, descLow;
    // Node paths of what the hint box never covers beside the control (the dock's "Feed" sign and
    // the scraping station's own tip, when they show).
    std::vector<std::string> keepClear;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void LateUpdate() override;
    void Reflect(Reflector& r) override;

    void Show() override { ShowWithoutAnim(); }
    void Hide() override;
    // Only a step on show holds the keys: between steps the player plays on.
    bool TakesKeys() const override { return current_ >= 0; }
    // Esc (or Android's back) puts the guide aside for now; the next check point brings it back.
    bool OnBack() override;

    bool CheckGoFishing();
    bool CheckScaleFish();
    bool CheckFeedCustomer();
    bool CheckUpgrade();

    void ClickStep1();
    void ClickStep2();
    void ClickStep3();
    void ClickStep4();
    void ClickStep5();
    void ClickStep6();
    void ClickStep7();
    void ClickStep8();
    void ClickStep9();
    void ClickStep10();
    void ClickStep11();
    void ClickDimmed();

    void SetTouristIndex(int index);
    // Shows one step over its control at once (the checks and buttons call it; so do the layout tests).
    void ShowStep(int index);

    // The step on show, -1 for none.
    int current() const { return current_; }
    // Whether the guide stopped the game clock (and owes it a restart).
    bool paused() const { return paused_; }

    // Where the hint box goes for a control at `target` (x, y, w, h in the overlay's space, origin at its
    // centre) on an overlay of `area` (w, h): above a control in the lower half, below one in the upper
    // half, kept inside the overlay. Returns the box's centre.
    static glm::vec2 DescPlace(glm::vec4 target, glm::vec2 area, glm::vec2 box);
    // The box centre `at` moved sideways (then, for a low box, down) until the box is off every rect of
    // `clear`, as long as it stays inside the overlay; unchanged when no such place exists.
    static glm::vec2 KeepClear(glm::vec2 at, glm::vec2 box, glm::vec2 area,
                               const std::vector<glm::vec4>& clear);

private:
    void HideSteps();
    void ShowLater(int index, float seconds);
    void Pause(bool pause);
    void MoveWalker(int spot, float seconds);
    void Abandon(const char* why);
    Node* Target(int index) const;
    bool Layout();
    // The rectangles of keepClear on show, in the overlay's space.
    std::vector<glm::vec4> ClearRects(const RectTransform* space) const;
    void Animate(int index);
    Routine FirstCastWatcher();
    Routine SteeringWatcher();
    Routine ScrapingWatcher();
    int current_ = -1;
    glm::vec2 descSize_{0};  // the hint box as laid out, for the steps that are not low
    bool paused_ = false;
    unsigned later_ = 0;  // a delayed step waits for this token; hiding the guide moves it on
};

}  // namespace tl
