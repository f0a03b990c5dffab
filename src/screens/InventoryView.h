#pragma once
// InventoryView: the bag contents pop-up: the fish grouped by kind with their counts, or every piece
// of meat with its food value. Fish and festival fish fill the left column, everything else the right.
#include <string>
#include <vector>

#include "engine/render/Sprite.h"
#include "frame/ViewBase.h"
#include "screens/InventoryItem.h"

namespace tl {

class Label;
class Image;
struct FishData;

class InventoryView : public ViewBase {
    TL_COMPONENT_TYPE(InventoryView)
public:
    enum class InventoryType { Fish = 0, Food = 1 };
    static constexpr float kHeightPerSize = 160, kMinHeight = 100, kMaxHeight = 400;
    static constexpr const char* kMeatIcon = "Image/prop/meat";

    static Ref<InventoryView> Instance;

    Ref<InventoryItem> leftItem, rightItem;
    Ref<Label> titleLabel;
    // The tabs' pictures: the shown tab on, the other off.
    Ref<Image> tabFish, tabFood;
    SpritePtr tabOn, tabOff;
    // Shown instead of the columns when the shown tab has nothing in it.
    Ref<Node> emptyTip;
    // Widest a left entry may be; entries narrow down so that every kind fits the row.
    float leftWidth = 150, minLeftWidth = 70, leftSpacing = 10;
    std::vector<Ref<Node>> leftObjs, rightObjs;
    InventoryType showType = InventoryType::Fish;

    void Awake() override;
    void OnDestroy() override;
    void Reflect(Reflector& r) override;

    void Show() override { Show(showType); }
    void Show(InventoryType sType);
    void Hide() override { AnimPopupHide(); }
    bool OnBack() override {
        Hide();
        return true;
    }
    // Tabs of the screen.
    void ClickFish() { Show(InventoryType::Fish); }
    void ClickFood() { Show(InventoryType::Food); }

    // One entry of a column: what it shows.
    struct Entry {
        int id = 0;
        std::string label;
        std::string icon;  // resource path of the picture
        float height = 0;  // left fish entries only
    };
    struct Columns {
        std::vector<Entry> left, right;
    };
    // The columns for the bag as it is (fish grouped in order of first appearance, or meat in bag order).
    static Columns Build(InventoryType type);
    static bool LeftKind(int fishType) { return fishType == 1 || fishType == 2; }
    static float EntryHeight(float size);

private:
    void Fill();
    Node* AddEntry(const Ref<InventoryItem>& tmpl, const Entry& e, bool sized);
};

}  // namespace tl
