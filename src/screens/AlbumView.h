#pragma once
// AlbumView: the album. Every fish and sea-food kind carries stars, earned once the kind is collected;
// fish kinds earn theirs again when scraped perfectly. The earned total fills the bar, and star boxes
// along it pay coins (with the skins' income bonus) and bait once the total reaches them.
//
// Tabs: 1 fish, 2 other (always empty), 3 sea food, 4 perfect.
#include <map>
#include <memory>
#include <vector>

#include "engine/render/Sprite.h"
#include "frame/ViewBase.h"

namespace tl {

class AlbumItem;
class AlbumPropBox;
class AlbumPropShow;
class Image;
class Label;
struct IFishConfig;
struct IStarRewardConfig;

class AlbumView : public ViewBase {
    TL_COMPONENT_TYPE(AlbumView)
public:
    using Group = std::vector<std::shared_ptr<const IFishConfig>>;
    static Ref<AlbumView> Instance;
    // The claim toast sits below the panel: at the centre it stayed over a detail card opened next.
    static constexpr float kToastOffset = -480;

    Ref<Image> progressStar;
    Ref<Label> tStarNum;
    Ref<AlbumItem> item;
    Ref<AlbumPropBox> albumPropBox;
    Ref<AlbumPropShow> albumPropShow;
    Ref<Node> boxParent, boxItem;
    std::vector<Ref<Image>> btnTypes;  // picture i belongs to tab i + 1
    std::vector<SpritePtr> spBoxs;     // [0] closed, [1] opened
    std::vector<SpritePtr> spSelect;   // [0] not selected, [1] selected
    // The groups in listing order (minDepth, then id).
    Group fishCfg, typeFish, typeOther, typeDebris, typePerfect;
    int nowTypeIndex = 0;
    int totleStars = 1, totleGetedStars = 0, fishStars = 0, debStars = 0, otherStars = 0, perfectStars = 0;
    std::vector<Ref<Node>> objs, boxs;

    void Awake() override;
    void OnDestroy() override;
    bool OnBack() override;
    void Reflect(Reflector& r) override;

    void Show() override;
    void Hide() override { AnimPopupHide(); }
    void Init();
    void RefreshStars();
    void RefreshUI();
    void ClickType(int index);
    void ClickBox(std::shared_ptr<const IStarRewardConfig> reward, Node* target);
    void ClickPropShow(std::shared_ptr<const IFishConfig> fishConfig);
    void ClickClose();

    // x of a box on a bar of that width: 0 at the middle, the last box at the right end.
    static float BoxX(float barWidth, int condition, int full);
    // Coins a box's coin reward pays with the bonuses in percent (single precision, truncated).
    static int BoxCoins(int amount, int roleBf, int shipBf);
    // Whether the id is collected for that tab.
    static bool Collected(int tab, int id);
    const Group& GroupOf(int tab) const;
};

}  // namespace tl
