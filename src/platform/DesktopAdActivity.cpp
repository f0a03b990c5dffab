/*
 * Answers the "AdActivity" platform calls on the desktop. Install registers the handlers during
 * static initialisation; a rewarded request goes through ShowRewardVideo to OpenVideo, which
 * either reports the reward at once or sets up an AdVideoOverlay according to the settings. From
 * then on the overlay runs by itself and sends its own answer. Current remembers it so that a
 * second request is refused until it is closed.
 */
#include "platform/DesktopAdActivity.h"

#include <cstdlib>

#include "engine/core/AssetStore.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/PlatformClass.h"
#include "engine/platform/PlatformMessages.h"
#include "platform/AdVideoOverlay.h"

namespace tl {
namespace {

// A static inside a function is made on first use, so its creation does not depend on the order in
// which source files are initialised.
Ref<AdVideoOverlay>& Current() {
    static Ref<AdVideoOverlay> current;
    return current;
}

std::string FlagText(const PlatformArgs& args) {
    if (!args.empty())
        if (auto* b = std::get_if<bool>(&args[0])) return *b ? "true" : "false";
    return "(no flag)";
}

// Exists for its side effect: initialising it runs Install, and the comma expression then yields
// true.
[[maybe_unused]] const bool installed = (DesktopAdActivity::Install(), true);

}  // namespace

DesktopAdActivity::Settings& DesktopAdActivity::settings() {
    static Settings s = [] {
        Settings d;
        // An empty TL_ADS counts as unset and gives no warning.
        if (const char* env = std::getenv("TL_ADS"); env && *env) {
            if (auto m = ParseMode(env))
                d.mode = *m;
            else
                LogWarning(std::string("TL_ADS='") + env +
                           "' is not watch, complete, close or instant; using watch");
        }
        return d;
    }();
    return s;
}

std::optional<DesktopAdActivity::Mode> DesktopAdActivity::ParseMode(std::string_view name) {
    if (name == "watch") return Mode::Watch;
    if (name == "complete") return Mode::Complete;
    if (name == "close") return Mode::Close;
    if (name == "instant") return Mode::Instant;
    return std::nullopt;
}

bool DesktopAdActivity::SetMode(std::string_view name) {
    auto m = ParseMode(name);
    if (!m) return false;
    // settings() reads TL_ADS before this assignment, so a mode set here replaces the one from the
    // environment. An overlay already open keeps the values it was given.
    settings().mode = *m;
    return true;
}

const char* DesktopAdActivity::ModeName(Mode mode) {
    switch (mode) {
        case Mode::Watch:
            return "watch";
        case Mode::Complete:
            return "complete";
        case Mode::Close:
            return "close";
        case Mode::Instant:
            return "instant";
    }
    // Reached only by a value outside the enum.
    return "watch";
}

void DesktopAdActivity::Install() {
    // Builds a handler for one method name. The handler keeps the bare pointer, so the name must
    // outlive it; the string literals used below do.
    auto logOnly = [](const char* method) {
        return [method](const PlatformArgs&) -> PlatformValue {
            LogInfo(std::string("AdActivity stand-in: ") + method + " (nothing is shown on the desktop)");
            return {};
        };
    };
    auto logFlag = [](const char* method) {
        return [method](const PlatformArgs& args) -> PlatformValue {
            LogInfo(std::string("AdActivity stand-in: ") + method + " " + FlagText(args) +
                    " (nothing is shown on the desktop)");
            return {};
        };
    };
    PlatformClass::Register(kClassName, {
                                            {"showInterstitialAd", logOnly("showInterstitialAd")},
                                            {"setBannerShow", logFlag("setBannerShow")},
                                            {"showFullVideoAd", logOnly("showFullVideoAd")},
                                            {"setFeedShow", logFlag("setFeedShow")},
                                            {"showRewardVideoAd",
                                             [](const PlatformArgs&) -> PlatformValue {
                                                 ShowRewardVideo();
                                                 return {};
                                             }},
                                        });
}

Ref<AdVideoOverlay> DesktopAdActivity::CurrentVideo() {
    auto& c = Current();
    // Close marks the state before it destroys the node, so a closed overlay is dropped here even
    // if its Ref still answers. A Finished one still counts as open, because it stays up until it
    // is closed.
    if (c && c->state() == AdVideoOverlay::State::Closed) c.Reset();
    return c;
}

// The result is not used: a request made while a video is open ends with the warning in OpenVideo.
void DesktopAdActivity::ShowRewardVideo() { OpenVideo(settings().receiver); }

bool DesktopAdActivity::OpenVideo(const std::string& receiver) {
    const Settings& s = settings();
    // Tested before the check for an open video, so instant mode answers even while an overlay
    // from an earlier mode is still up.
    if (s.mode == Mode::Instant) {
        LogInfo("AdActivity stand-in: rewarded video answered at once (instant mode)");
        PlatformMessages::Send(receiver, "HandleRewardVideo", "desktop stand-in instant reward");
        return true;
    }
    if (CurrentVideo()) {
        // The phone's SDK shows one video at a time as well.
        LogWarning("AdActivity stand-in: a rewarded video is already open; request ignored");
        return false;
    }
    Node* node = nullptr;
    // A missing prefab is logged. One that exists but gives no template falls through to the bare
    // node below without that warning.
    if (AssetStore::Exists(s.overlayPrefab, {".json"})) {
        if (Node* tmpl = AssetStore::LoadTemplate(s.overlayPrefab)) node = Instantiate(tmpl);
    } else {
        LogWarning("AdActivity stand-in: no overlay prefab '" + s.overlayPrefab +
                   "'; the video plays unseen");
    }
    // A bare node is enough to run the video, because the overlay treats its visual parts as
    // optional.
    if (!node) node = Node::Create("AdVideoOverlay");
    auto* overlay = node->GetComponentInChildren<AdVideoOverlay>(true);
    // Covers both the bare node and a prefab that carries no overlay component.
    if (!overlay) overlay = node->AddComponent<AdVideoOverlay>();
    // The settings replace whatever values the prefab carried for these four fields.
    overlay->seconds = s.videoSeconds;
    overlay->receiver = receiver;
    overlay->closeWhenFinished = s.mode == Mode::Complete;
    // In close mode with the defaults, the overlay closes once 1 of its 5 seconds has passed and
    // sends nothing. A limit at or above videoSeconds would let the video finish and send the
    // reward. In the other modes -1 turns this off.
    overlay->closeEarlyAfter = s.mode == Mode::Close ? s.closeEarlyAfter : -1.f;
    // An ad covers scene changes too.
    SceneManager::DontDestroyOnLoad(node);
    // Stored last, once the overlay is fully set up; from here CurrentVideo returns it and further
    // requests are refused.
    Current() = overlay;
    LogInfo(std::string("AdActivity stand-in: rewarded video opened (") + ModeName(s.mode) + " mode)");
    return true;
}

}  // namespace tl
