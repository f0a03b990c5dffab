#pragma once
// ActivityDuanWuView: the Dragon Boat festival screen. The exchange tab trades the festival's three
// materials (string, leaves, rice) for coins or bait through a fixed list of offers, each with its own
// limit, and for the festival role skin at 20 of each; the card tab claims the festival ship skin once
// every character card is collected. A countdown shows the time left to the end date of the global row.
#include <string>
#include <vector>

#include "engine/render/Sprite.h"
#include "frame/ViewBase.h"
#include "screens/DuiHuanItem.h"

namespace tl {

class Image;
class Label;
class Button;
class GrayscaleController;
class DuiHuanChild;
struct ActivityDuanWu;

class ActivityDuanWuView : public ViewBase {
    TL_COMPONENT_TYPE(ActivityDuanWuView)
public:
    static constexpr int kRoleCost = 20;  // of each material

    static Ref<ActivityDuanWuView> Instance;

    Ref<Node> duihuan, jizi;
    std::vector<SpritePtr> btnSprite;  // tabs: [0] not selected, [1] selected
    std::vector<Ref<Image>> btnImage;
    std::vector<DuiHuanItem> duihuanCfg;
    int shipID = 0;
    int roleId = 0;
    std::vector<Ref<DuiHuanChild>> duiHuanChild;
    Ref<Label> tzz, tmi, tsz, tRoleCount, tTimeOut;
    // One pair of pictures per card (the card and its place in the set), greyed while it is missing.
    std::vector<Ref<GrayscaleController>> jiziImage, jiziImage2;
    Ref<Button> btnGetShip, btnGetRole;
    std::vector<SpritePtr> btnGetSprite;  // [0] active, [1] grey
    int nowIndex = -1;

    void Awake() override;
    void OnDestroy() override;
    bool OnBack() override;
    void Reflect(Reflector& r) override;

    void Show() override;
    void Hide() override;
    void Init();
    void OnClickTable(int index);
    void RefreshDuiHuan();
    void RefreshJiZi();
    void ClickGetDuiHuan(int index);
    void ClickGetRole();
    void ClickGetShip();
    void ClickClose();

    // "活动剩余时间\n{0}天{1}小时" (or the other language's) for this many seconds left.
    static std::string TimeLeftText(long long seconds);
    // Every card 0 .. count - 1 is owned.
    bool CardsComplete() const;

private:
    ActivityDuanWu* duanWu() const;
    void SetSkinButton(const Ref<Button>& button, bool active, const std::string& text) const;
};

}  // namespace tl
