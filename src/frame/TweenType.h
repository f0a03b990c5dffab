#pragma once
// How a UI tween component plays. pingPangByTime and onceForList are accepted and do nothing.
namespace tl {

enum class TweenType { once = 0, loop = 1, pingPang = 2, pingPangByTime = 3, onceForList = 4 };

}  // namespace tl
