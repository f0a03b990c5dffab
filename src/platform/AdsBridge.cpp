/*
 * Passes the game's ad requests on to one active implementation, held as a weak component
 * reference. Instance runs InitAds whenever that reference is empty or dead, which picks the SDK
 * component or finds or creates the named mini-game bridge. Most operations go through Guarded,
 * which turns a std::logic_error into a log line. ShowReward has its own handling because its
 * caller waits for an answer.
 */
#include "platform/AdsBridge.h"

#include <cstdlib>
#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/Registry.h"
#include "engine/core/SceneManager.h"
#include "platform/BiliBiliAds.h"
#include "platform/MiniGameStandIn.h"
#include "platform/SDK.h"
#include "platform/WeChatAds.h"

namespace tl {

AdsBridge& AdsBridge::Instance() {
    static AdsBridge instance;
    // While no SDK component exists this stays empty and is tried again on the next call, so
    // requests may come before the SDK is ready.
    if (!instance.ads()) instance.InitAds();
    return instance;
}

namespace {
constexpr const char* kBridges[] = {"WeChatAds", "BiliBiliAds", "KuaiShouAds", "TikTokAds", "TikTokAds_QX"};

std::string& Bridge() {
    // The environment is read once, on first use. An unknown name is logged and becomes empty,
    // which selects the SDK.
    static std::string name = [] {
        const char* env = std::getenv("TL_ADS_BRIDGE");
        std::string n = env ? env : "";
        for (const char* b : kBridges)
            if (n == b) return n;
        if (!n.empty())
            LogWarning("TL_ADS_BRIDGE '" + n + "' is not a known ad bridge; the phone SDK is used");
        return std::string();
    }();
    return name;
}
}  // namespace

// The assignment goes through Bridge(), so the environment is read first and then overwritten: a
// name set here wins. It does not replace an implementation already in use, since Instance looks
// at the name only when ads() is null; call this before the first request.
bool AdsBridge::SetBridgeName(const std::string& name) {
    bool known = name.empty();
    for (const char* b : kBridges) known = known || name == b;
    if (!known) return false;
    Bridge() = name;
    return true;
}

const std::string& AdsBridge::BridgeName() { return Bridge(); }

void AdsBridge::InitAds() {
    const std::string& name = Bridge();
    if (name.empty()) {
        // May be null; ads_ then stays empty.
        ads_ = SDK::single.get();
        return;
    }
    // A bridge that a scene already provides is reused with its own units, so no second one is
    // made.
    if (Component* existing = MiniGameStandIn::InstanceOf(name)) {
        ads_ = existing;
        return;
    }
    // The bridge lives on its own persistent node named after it, as a platform scene has it.
    Node* node = Node::Create(name);
    // Without this a scene change would destroy the bridge, and the next request would have to
    // build another.
    SceneManager::DontDestroyOnLoad(node);
    Component* bridge = node->AddComponent(ComponentRegistry::Create(name));
    // Made here, the bridge has no channel scene to give it units: one stand-in unit per kind.
    if (auto* wx = dynamic_cast<WeChatAds*>(bridge)) {
        wx->rewards.push_back({"激励视频", AdKeys::key1, "desktop-reward", true});
        wx->intersts.push_back({"插屏", AdKeys::key1, "desktop-interstitial", false});
        wx->banners.push_back({"Banner", AdKeys::key1, "desktop-banner"});
        wx->customs.push_back({"原生", AdKeys::key1, "desktop-custom"});
    } else if (auto* bili = dynamic_cast<BiliBiliAds*>(bridge)) {
        bili->rewards.push_back({"激励视频", AdKeys::key1, "desktop-reward", true});
    }
    ads_ = bridge;
    LogInfo("AdsBridge: using " + name);
}

// False means there was no implementation to call. A caught error still returns true, because the
// call was made. Exceptions that are not std::logic_error pass through to the caller.
template <class F>
bool AdsBridge::Guarded(const char* op, F&& call) {
    auto* a = ads();
    if (!a) return false;
    try {
        call(*a);
    } catch (const std::logic_error& e) {
        LogError(std::string("AdsBridge.") + op + ": " + e.what());
    }
    return true;
}

void AdsBridge::SetAds(Component* implementation) {
    // Null passes this test and clears the reference, so the next Instance() searches again. A
    // component of the wrong type is refused and the present one stays.
    if (implementation && !dynamic_cast<IAdsBridge*>(implementation)) {
        LogError(std::string("AdsBridge.SetAds: ") + implementation->TypeName() + " is not an IAdsBridge");
        return;
    }
    ads_ = implementation;
}

// The cast is repeated on each call, so an empty reference or one whose component was destroyed
// gives nullptr here.
IAdsBridge* AdsBridge::ads() const { return dynamic_cast<IAdsBridge*>(ads_.get()); }

void AdsBridge::ShowAppOpen(AdKeys key) {
    Guarded("ShowAppOpen", [&](IAdsBridge& a) { a.ShowAppOpen(key); });
}

void AdsBridge::ShowInterstitial(AdKeys key, std::optional<std::string>) {
    // Interstitials are not attributed to a place in the game.
    Guarded("ShowInterstitial", [&](IAdsBridge& a) { a.ShowInterstitial(key); });
}

void AdsBridge::ShowReward(AdKeys key, Action action, Failed failed, std::optional<std::string> pointName) {
    if (auto* a = ads()) {
        try {
            // `failed` is copied while `action` is moved, because the catch below still needs
            // `failed` to tell the caller.
            a->ShowReward(key, std::move(action), failed, std::move(pointName));
        } catch (const std::logic_error& e) {
            LogError(std::string("AdsBridge.ShowReward: ") + e.what());
            if (failed) failed(e.what());
        }
        return;
    }
    LogWarning("ADS 广告入口为空!");
    // With no implementation there is no video to wait for, so the reward callback runs before
    // this returns.
    if (action) action();
}

void AdsBridge::ShowBanner(AdKeys key) {
    Guarded("ShowBanner", [&](IAdsBridge& a) { a.ShowBanner(key); });
}

void AdsBridge::HideBanner(AdKeys key) {
    Guarded("HideBanner", [&](IAdsBridge& a) { a.HideBanner(key); });
}

void AdsBridge::HideAllBanner() {
    Guarded("HideAllBanner", [&](IAdsBridge& a) { a.HideAllBanner(); });
}

void AdsBridge::ShowCustomAd(AdKeys key) {
    Guarded("ShowCustomAd", [&](IAdsBridge& a) { a.ShowCustomAd(key); });
}

void AdsBridge::HideCustomAd(AdKeys key) {
    Guarded("HideCustomAd", [&](IAdsBridge& a) { a.HideCustomAd(key); });
}

void AdsBridge::HideAllCustomAd() {
    Guarded("HideAllCustomAd", [&](IAdsBridge& a) { a.HideAllCustomAd(); });
}

}  // namespace tl
