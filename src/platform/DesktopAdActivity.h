#pragma once
// DesktopAdActivity: the desktop stand-in for the phone's ad activity, registered as the platform class
// "AdActivity" with its five static methods. Only the rewarded video does something: it opens an
// AdVideoOverlay (or answers at once in instant mode). The others log and show nothing.
//
// The mode comes from `--ads complete|close|instant` (SetMode) or the environment variable TL_ADS:
//   watch    (default) the player watches the overlay to the end or closes it
//   complete every video plays to its end, reports the reward and closes itself
//   close    every video closes itself after a moment, reporting nothing
//   instant  no overlay; the reward is reported at once
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Ref.h"

namespace tl {

class AdVideoOverlay;

class DesktopAdActivity {
public:
    enum class Mode { Watch, Complete, Close, Instant };
    struct Settings {
        Mode mode = Mode::Watch;
        // The node the answers go to, as the phone's ad activity addresses them.
        std::string receiver = "SDK";
        float videoSeconds = 5;
        float closeEarlyAfter = 1;
        std::string overlayPrefab = "prefab/ads/AdVideoOverlay";
    };

    static constexpr const char* kClassName = "AdActivity";

    // Read TL_ADS on first use.
    static Settings& settings();
    static std::optional<Mode> ParseMode(std::string_view name);
    // False (and no change) for an unknown name.
    static bool SetMode(std::string_view name);
    static const char* ModeName(Mode mode);

    // Registers the class (done at start-up); again after a test replaced it.
    static void Install();

    // The overlay now playing or still open, if any.
    static Ref<AdVideoOverlay> CurrentVideo();
    // Plays a rewarded video whose end is reported to `receiver` (the mini-game bridges use this with
    // their own node). False when a video is already open.
    static bool OpenVideo(const std::string& receiver);

private:
    static void ShowRewardVideo();
};

}  // namespace tl
