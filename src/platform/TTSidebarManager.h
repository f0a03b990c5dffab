#pragma once
// TTSidebarManager: TikTok's side-bar gift as a platform build knows it: its rewards, its key and its
// panel's parts. The desktop build carries the record only; the BiliBili side-bar gift
// (BiliBiliSiderBar) is the one that runs.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace tl {

class Button;
class Label;
class Node;

class TTSidebarManager : public Component {
    TL_COMPONENT_TYPE(TTSidebarManager)
public:
    static constexpr const char* SideBarClaimedKey = "SideBarClaimed";
    static constexpr int firstReward = 10000;
    static constexpr int secondReward = 2000;
    static inline bool isFirstClaimed = false;
    static inline bool canOpenTTSideBar = false;

    Ref<Button> openTTSideBarBtn, claimBtn, giftBtn;
    Ref<Node> content;
    Ref<Label> rewardText;

    void Reflect(Reflector& r) override;
};

}  // namespace tl
