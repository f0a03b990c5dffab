#pragma once
// DuiHuanChild: one offer widget of the Dragon Boat exchange tab: the material costs it asks (a cost of
// 0 is not shown, nor the plus sign beside it), what it gives and its exchange button.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/Sprite.h"

namespace tl {

class Image;
class Label;
class Button;
struct DuiHuanItem;

class DuiHuanChild : public Component {
    TL_COMPONENT_TYPE(DuiHuanChild)
public:
    Ref<Node> part1, part2, part3;  // string, leaves, rice
    Ref<Node> addIcon1, addIcon2;
    std::vector<Ref<Label>> labels;  // the three costs and the amount received
    Ref<Image> resultIcon;
    Ref<Image> btnImage;
    Ref<Label> btnLabel, btnTip;
    std::vector<SpritePtr> btnSp;  // [0] active, [1] grey
    std::function<void()> callback;

    void Reflect(Reflector& r) override;

    void Refresh(const DuiHuanItem& duiHuanItem, std::function<void()> call);
    void SetBtnGray(bool gray);
    void SetBtnLabel(const std::string& str);
    void SetBtnTip(const std::string& str);
    void ClickButton();

    static const char* ResultIconPath(const DuiHuanItem& item);
};

}  // namespace tl
