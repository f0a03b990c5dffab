#pragma once
// BaitRecover: the bait clock of the main screen. While bait is below the daily standard and not
// unlimited today, one bait comes back every 1800 s of play; the countdown badge shows the time to the
// next. The countdown and a time stamp are kept per sea area in the preferences, so the time spent
// away is credited when the game scene starts again.
#include <any>
#include <cstdint>
#include <string>

#include "engine/core/Component.h"

namespace tl {

class Label;

class BaitRecover : public Component {
    TL_COMPONENT_TYPE(BaitRecover)
public:
    static constexpr int baitRecoverTime = 1800;
    static constexpr int kMinAway = 3;
    static constexpr const char* baitNowCountKey = "baitNowCountKey";
    static constexpr const char* baitRecoverKey = "baitRecoverTime";

    Ref<Label> tRecover;  // its parent is the countdown badge
    bool inited = false;
    bool needRecover = false;
    int timeCount = 0;
    double timer = 0;
    int area = 0;

    void Start() override;
    void LateUpdate() override;
    void OnDestroy() override;
    void Reflect(Reflector& r) override;

    void OnAppShow(const std::any& parameters = {});
    void OnAppHide();
    void RefreshStatu(const std::any& = {});

    struct Credit {
        int bait;
        int timeCount;
    };
    // Bait and countdown after `seconds` away with `savedCount` seconds left when the clock was saved.
    // Less than 3 s (or a clock set back) credits nothing and resumes the saved countdown.
    static Credit CreditAway(int bait, int defBait, int savedCount, int64_t seconds);
    static std::string CountdownText(int seconds);
    static std::string Key(const char* stem, int area) {
        return std::string(stem) + "_" + std::to_string(area);
    }

private:
    static int DefBait();
    void ShowCountdown();
    bool listening_ = false;
};

}  // namespace tl
