#pragma once
// The places that ask for rewarded videos. The member's name is the point name passed with the request
// (PointName), so the names stay exactly as they are.
#include <string>

namespace tl {

enum class RewardAdPoint {
    增加容量 = 0,  // doubling the bag capacity
    加鱼饵 = 1,    // refilling bait
    工具强化 = 2,  // a free tool upgrade in the shop
    一键喂饱 = 3,  // feeding a customer full at once
    解锁皮肤 = 4,  // unlocking a role or ship skin
    三倍结算 = 5,  // tripling a coin payout
    解锁地图 = 6,  // unlocking a sea area
};

// "增加容量" for RewardAdPoint::增加容量; the empty string for a value outside the list.
std::string PointName(RewardAdPoint point);

}  // namespace tl
