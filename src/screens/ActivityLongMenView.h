#pragma once
// ActivityLongMenView: the Dragon Gate activity. Four stages, each a picture under a grid of cells;
// holding the shoot button spends dragon scales one by one, and every `linCast / cells` scales fill
// the next cell with a flying scale. A full grid makes the stage's reward claimable and opens the next
// stage; claiming the fourth sets `finished`. Scales spent are saved on release or when the grid fills.
//
// The grid is drawn without a shader: the stage picture dimmed, and each filled cell shows its own
// piece of the picture bright (a RawImage with that cell's UVs).
#include <memory>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/core/Routine.h"
#include "frame/ViewBase.h"

namespace tl {

class Image;
class Label;
class Slider;
class Button;
class Texture;
struct ActivityLongMen;

class ActivityLongMenView : public ViewBase {
    TL_COMPONENT_TYPE(ActivityLongMenView)
public:
    enum class RewardType { money = 0, bait = 1, role = 2, ship = 3 };
    struct IReward {
        std::string name;
        RewardType rewardType = RewardType::money;
        int xCount = 1, yCount = 1;
        int linCast = 1;
        int gen = 0;
        std::string title, titleEN, back;
        float linScale = 1;
        std::string showTxt, showTxtCN;
    };
    static constexpr int kLastStage = 3;
    // Toasts of this screen sit below its panel: at the centre they hid the stage's picture.
    static constexpr float kToastOffset = -480;
    static constexpr double kStep = 0.01, kTypeStep = 0.05, kFlyTime = 0.1;

    static Ref<ActivityLongMenView> Instance;

    std::vector<IReward> rewardCfg;
    Ref<Image> title, animDef, animGrid, pressImage;
    Ref<Node> linParent, modelParent, animStart, lin;
    Ref<Node> btnLeft, btnRight, handNext, handGet, handShoot;
    Ref<Node> editorPanel;
    Ref<Slider> progress;
    Ref<Label> tTotal, tProgress, tShoot, tGet, tTxt;
    Ref<Node> btnShoot, shootGray, getGray;
    Ref<Button> btnGet;
    int nowIndex = 0;
    int unlockIndex = -1;
    float total = 1;
    int gridX = 1, gridY = 1;
    int usedCount = 0;
    glm::vec2 vec{0, 0};
    bool waitFinishAnim = false;
    bool shootEnabled = false;  // the shoot button takes touches

    void Awake() override;
    void OnDestroy() override;
    void Reflect(Reflector& r) override;
    bool OnBack() override;

    void Show() override;
    void Hide() override;
    void ClickClose();
    void ClickLeft();
    void ClickRight();
    void PressDown();
    void PressUp();
    void Press(bool down) { down ? PressDown() : PressUp(); }
    void ClickGet();
    void RefreshDraw();
    void RefreshAnimGrid();
    void RefreshShoot();
    void RefreshReward();
    void ShootAnim();

    Routine StartDoAnim();
    Routine FinishedAnim();
    Routine ShowText();

    // Scales per cell of the stage being filled; 0 when the grid has more cells than the stage costs.
    int CellCost() const;
    int CellsShown() const;

private:
    ActivityLongMen* longMen() const;
    glm::vec2 CellAt(int i) const;
    void ClearCells();
    void PaintCell(Node* cell, int i) const;
    std::shared_ptr<Texture> cellTexture_;
    int pressCnob_ = 0;
    RoutineId doAnim_ = 0, textAnim_ = 0;
    bool doAnimRunning_ = false, finishing_ = false;
};

TL_DECLARE_FIELD_IO(ActivityLongMenView::IReward);

}  // namespace tl
