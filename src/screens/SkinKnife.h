#pragma once
// SkinKnife: the knife tab of the skins screen: one knife per model, browsed with the arrows; the
// knives already earned can be chosen for scraping, the next unknown one shows black as "???".
#include <memory>
#include <vector>

#include "config/ConfigInit.h"
#include "engine/core/Component.h"

namespace tl {

class Image;
class Label;
class Node;

class SkinKnife : public Component {
    TL_COMPONENT_TYPE(SkinKnife)
public:
    using KnifeRow = std::shared_ptr<const IKnifeConfig>;

    Ref<Node> btnUse, usedNow, btnLeft, btnRight;
    Ref<Image> knifeNow, KnifeLeft, KnifeRight;  // each picture's parent holds a label named "tName"
    Ref<Label> tValue, tLock;
    int nowIndex = 0;
    int nowLevel = 0;
    KnifeRow nowKnife;
    std::vector<KnifeRow> knifeList;

    void Reflect(Reflector& r) override;
    void Init();
    void RefreshUI();
    void ClickLeft();
    void ClickRight();
    void ClickUse();

    // One row per knife model: the row at the player's level, the model's last row when the player is
    // past it, or its first row when the player has not got that far.
    static std::vector<KnifeRow> BuildList(const ConfigInit::Sorted<IKnifeConfig>& rows, int knifeLevel);
    // The knife in use: the selected level, or the highest owned one when none (0 or less) or too high.
    static int UsedLevel(int selectKnifeLevel, int knifeLevel);

private:
    void ShowKnife(const Ref<Image>& picture, const KnifeRow& row);
};

}  // namespace tl
