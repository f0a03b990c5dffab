#pragma once
// AdVideoOverlay: the desktop stand-in's rewarded "video". It plays a placeholder for `seconds` of real
// time with a countdown; reaching the end sends HandleRewardVideo to the receiver node, as the phone's
// ad SDK does when the reward is earned. Closing it earlier sends nothing. It never shows outside content.
#include <string>

#include "engine/core/Component.h"

namespace tl {

class Button;
class Image;
class Label;

class AdVideoOverlay : public Component {
    TL_COMPONENT_TYPE(AdVideoOverlay)
public:
    enum class State { Playing, Finished, Closed };

    float seconds = 5;
    // Filled in by the stand-in when it opens the overlay.
    std::string receiver = "SDK";
    bool closeWhenFinished = false;
    // Seconds after which the overlay closes itself unwatched; negative: only the player closes it early.
    float closeEarlyAfter = -1;

    // Looks (all optional: without them the video still plays, unseen).
    Ref<Label> countdown;
    Ref<Node> countdownBadge;  // hidden once the video has ended
    Ref<Label> status;
    Ref<Image> progress;  // a filled image: how much has played
    Ref<Node> playMark;   // pulses while playing
    Ref<Button> closeButton;
    // The status line in the player's language; these stand in while no language table is loaded.
    std::string playingText = "观看完整视频可获得奖励 · Watch to the end for the reward";
    std::string finishedText = "奖励已发放 · Reward granted";
    std::string PlayingText() const;
    std::string FinishedText() const;

    void Reflect(Reflector& r) override;
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // The close button: before the end, the video is abandoned and nothing is sent.
    void Close();

    State state() const { return state_; }
    float elapsed() const { return elapsed_; }
    // Whole seconds left, as the countdown shows them.
    int SecondsLeft() const;

private:
    void Finish();
    void Refresh();

    State state_ = State::Playing;
    float elapsed_ = 0;
};

}  // namespace tl
