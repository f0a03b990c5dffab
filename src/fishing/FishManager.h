#pragma once
// FishManager: the sea's population. At the scene start each row of the area's fish table rolls once
// whether its kind lives here; a kind that does gets its full number of swimmers at random places in
// its depth band. Gatekeepers appear one at a time in table order; once all are caught the dragon's
// cave goes away. Chests (area 1 only) are re-rolled every cast; festival kinds stay away once the
// festival is over. Before each cast caught swimmers come back and the others get their health back.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace tl {

class Node;
class FishBase;
struct IFishConfig;

class FishManager : public Component {
    TL_COMPONENT_TYPE(FishManager)
public:
    // One kind's swimmers; a slot is empty once its swimmer was caught.
    struct FishList {
        std::string fishName;
        int fishId = 0;
        std::shared_ptr<const IFishConfig> fishConfig;
        int fishCount = 0;
        std::vector<Ref<FishBase>> fishs;
    };

    static constexpr int kChestArea = 1;
    static constexpr const char* kCaveName = "longdong";

    static Ref<FishManager> Instance;

    std::vector<std::shared_ptr<const IFishConfig>> dragonChest;
    std::vector<Ref<FishBase>> dragonChestObjs;
    Ref<Node> fishParent;
    std::vector<FishList> fishLists;
    std::vector<int> GSLIDS;
    Ref<FishBase> GSLConfig;
    Ref<Node> longdong;
    // The population is complete (the building routine has run through the table).
    bool ready = false;

    void Awake() override;
    void OnDestroy() override;
    void Reflect(Reflector& r) override;

    void InitFishs();
    void CheckFishs();
    void CheckDragonChest();
    FishBase* CreateFish(const std::shared_ptr<const IFishConfig>& fish);
    // Builds the whole population in this frame (tests and benchmarks; the scene spreads it out).
    void InitFishsNow();
    // Swimmers now in the sea (all kinds, the gatekeeper and the chests).
    std::vector<FishBase*> Swimmers() const;

    // Where a swimmer of the band [minDepth, maxDepth] is placed: the depth drawn in metres.
    static int DrawDepth(int minDepth, int maxDepth);
    static float DepthToY(int depth);

private:
    Routine DoInitFishs();
    // One row's turn in the building; true when it reached the roll (and so costs a frame).
    bool InitRow(const std::shared_ptr<const IFishConfig>& row, bool festivalOver);
    void ShowCave();
};

}  // namespace tl
