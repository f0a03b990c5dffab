#pragma once
// MiniGameStandIn: the platform SDK side shared by the mini-game ad bridges on the desktop. It writes down
// what a platform build would ask for and opens the desktop overlay for rewarded videos, whose answer
// comes back as the HandleRewardVideo message to the bridge's node. "Development environment" is the
// desktop's instant ad mode (`--ads instant`): rewarded requests are granted at once, as the platforms'
// tools do.
#include <string>
#include <vector>

namespace tl {

class Component;

struct MiniGameStandIn {
    // The live Instance of the bridge type `name`, or nullptr.
    static Component* InstanceOf(const std::string& name);
    static bool Development();
    // Opens the overlay; its end sends HandleRewardVideo to `receiver`. False when one is already open.
    static bool PlayRewardVideo(const std::string& receiver, const std::string& adId);
    static void Note(const std::string& bridge, const std::string& call);
    static std::vector<std::string>& Calls();
};

}  // namespace tl
