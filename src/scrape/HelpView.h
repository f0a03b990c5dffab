#pragma once
// HelpView: barnacle cleaning, the scraping station's twin for help customers. It loads the current
// customer's barnacle model into a scrape scene, lets the knife work it, shows the cleaned share and,
// on closing, hands that share to the customers, who pay the customer's price in proportion.
#include <memory>
#include <string>

#include "engine/tween/Tween.h"
#include "scrape/ScrapeHost.h"

namespace tl {

class Label;
class CanvasGroup;
class ScrapeItem;
class ScrapeWord;
struct ICustomerConfig;

class HelpView : public ScrapeHost {
    TL_COMPONENT_TYPE(HelpView)
public:
    static constexpr float kZoomTime = 0.2f;
    static constexpr float kTipTime = 3;
    static constexpr const char* kHolderName = "HelpHolder";
    static constexpr const char* kTipKey = "HelpTip";

    static Ref<HelpView> Instance;

    float currentBarnacleValue = 0;
    float everyBarnacleValue = 0;
    Ref<Label> textName, textBarnacle;
    Ref<Node> TipObj;
    Ref<ScrapeItem> nowCustomerObj;
    std::shared_ptr<const ICustomerConfig> customer;
    // Barnacle tiles of the model on show and how many came off.
    int tileCount = 0, cleanedCount = 0;

    void Awake() override;
    void OnDestroy() override;
    void Update() override;
    bool OnBack() override;
    void Reflect(Reflector& r) override;

    void Show() override;
    void Hide() override;
    void Init();
    void RefreshUI();
    void ClickClose();
    void OnSliderChange(float value) override;
    void PressArea(bool down) { down ? PointDown() : PointUp(); }

    // ScrapeHost
    void SetEveryValue(int count) override { SetEveryBarnacleValue(count); }
    void SetEveryBarnacleValue(int count);
    void IncrementTotalValue() override;
    bool TileDurability(int& durability) const override;

    // The cleaned share in percent, and the label after the caption: ":{0:F1}%".
    float Percent() const;
    static std::string PercentText(float percent);
    // "prefab/barnacle/{area}/barnacle_{id}"
    static std::string ModelPath(int area, int customerId);

private:
    Tween tipHide_;
};

}  // namespace tl
