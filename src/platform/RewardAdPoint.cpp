/*
 * Maps each enumerator to its own spelling by hand, so a new point needs a case here too.
 */
#include "platform/RewardAdPoint.h"

namespace tl {

std::string PointName(RewardAdPoint point) {
    switch (point) {
        case RewardAdPoint::增加容量:
            return "增加容量";
        case RewardAdPoint::加鱼饵:
            return "加鱼饵";
        case RewardAdPoint::工具强化:
            return "工具强化";
        case RewardAdPoint::一键喂饱:
            return "一键喂饱";
        case RewardAdPoint::解锁皮肤:
            return "解锁皮肤";
        case RewardAdPoint::三倍结算:
            return "三倍结算";
        case RewardAdPoint::解锁地图:
            return "解锁地图";
    }
    // Reached only by a value cast from outside the list.
    return {};
}

}  // namespace tl
