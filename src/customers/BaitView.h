#pragma once
// BaitView: the bait pop-up. Up to three rewarded advertisements a day: the first gives 10 bait, the
// second 20, the third makes bait unlimited for the rest of the day. The bar and the three step
// pictures show how far today's steps have gone.
#include <vector>

#include "frame/ViewBase.h"

namespace tl {

class Image;
class GrayscaleController;

class BaitView : public ViewBase {
    TL_COMPONENT_TYPE(BaitView)
public:
    static constexpr float kFillTime = 0.5f;
    static constexpr int kFirstBait = 10;
    static constexpr int kSecondBait = 20;
    static constexpr int kSteps = 3;

    static Ref<BaitView> Instance;

    Ref<Image> fill;
    Ref<Node> btnConform;
    std::vector<Ref<GrayscaleController>> part1, part2, part3;
    bool watchedAds = false;

    void Awake() override;
    void OnDestroy() override;
    bool OnBack() override;
    void Reflect(Reflector& r) override;

    void Show() override;
    void Init();
    void ClickConform();
    void ClickClose();

    // Today's step: the advertisements watched, or 3 while bait is unlimited.
    static int Step();
    static float FillFor(int step);

private:
    void Rewarded();
};

}  // namespace tl
