/*
 * Runs a timed placeholder video as a small state machine: Playing, then Finished, then Closed, or
 * straight from Playing to Closed. Update adds real time and chooses between closing early,
 * finishing and redrawing; only Finish sends the reward message. Start puts up a key cover that
 * Close and OnDestroy take down, and Refresh redraws whichever labels and images are set from
 * state_ and elapsed_.
 */
#include "platform/AdVideoOverlay.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/Registry.h"
#include "engine/core/Time.h"
#include "engine/platform/PlatformMessages.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "frame/KeyCapture.h"
#include "localization/ScreenText.h"

namespace tl {

TL_REGISTER_COMPONENT(AdVideoOverlay);

void AdVideoOverlay::Reflect(Reflector& r) {
    Component::Reflect(r);
    r("seconds", seconds);
    r("countdown", countdown);
    r("countdownBadge", countdownBadge);
    r("status", status);
    r("progress", progress);
    r("playMark", playMark);
    r("closeButton", closeButton);
    r("playingText", playingText);
    r("finishedText", finishedText);
}

// Rounds up, so a 5 second video opens on 5 and shows 1 through its last second. The small
// subtraction absorbs float error: at elapsed 0.99999 the rest is 4.00001, which would otherwise
// still round up to 5 instead of 4.
int AdVideoOverlay::SecondsLeft() const {
    return std::max(0, static_cast<int>(std::ceil(seconds - elapsed_ - 1e-4f)));
}

void AdVideoOverlay::Update() {
    if (state_ != State::Playing) return;
    // Real time: a video plays on while the game clock is stopped.
    elapsed_ += Time::unscaledDeltaTime();
    // A frame long enough to pass both limits counts as watched: with closeEarlyAfter 1 and
    // seconds 5, a jump to 6 goes on to Finish.
    if (closeEarlyAfter >= 0 && elapsed_ >= closeEarlyAfter && elapsed_ < seconds) {
        Close();
        return;
    }
    if (elapsed_ >= seconds) {
        Finish();
        return;
    }
    Refresh();
}

void AdVideoOverlay::Finish() {
    // Leaving Playing first stops Update from finishing again, so the reward goes out once, and a
    // later Close is not logged as early.
    state_ = State::Finished;
    LogInfo("AdActivity stand-in: rewarded video watched to the end; sending HandleRewardVideo to '" +
            receiver + "'");
    PlatformMessages::Send(receiver, "HandleRewardVideo", "desktop stand-in video completed");
    Refresh();
    if (closeWhenFinished) Close();
}

void AdVideoOverlay::Close() {
    if (state_ == State::Closed) return;
    if (state_ == State::Playing)
        LogInfo("AdActivity stand-in: rewarded video closed early; no reward is sent");
    state_ = State::Closed;
    KeyCapture::PopCover(this);
    Destroy(node());
}

void AdVideoOverlay::Awake() {
    if (closeButton) {
        Ref<AdVideoOverlay> self(this);
        closeButton->onClick.AddListener([self] {
            if (self) self->Close();
        });
    }
}

void AdVideoOverlay::Start() {
    // The video covers the game: the walker and the pop-ups behind it get no keys, and Esc closes the
    // video as its close button does.
    Ref<AdVideoOverlay> self(this);
    KeyCapture::PushCover(this, [self] {
        if (self) self->Close();
    });
    Refresh();
}

// Also drops the cover when the node is destroyed without Close.
void AdVideoOverlay::OnDestroy() { KeyCapture::PopCover(this); }

std::string AdVideoOverlay::PlayingText() const { return ScreenText("adplaying", playingText.c_str()); }

std::string AdVideoOverlay::FinishedText() const { return ScreenText("adgranted", finishedText.c_str()); }

void AdVideoOverlay::Refresh() {
    bool playing = state_ == State::Playing;
    if (countdown) countdown->SetText(playing ? std::to_string(SecondsLeft()) : "");
    if (countdownBadge && countdownBadge->activeSelf() != playing) countdownBadge->SetActive(playing);
    if (status) status->SetText(playing ? PlayingText() : FinishedText());
    // A zero or negative length shows a full bar instead of dividing by it.
    if (progress) progress->SetFillAmount(seconds > 0 ? std::min(1.f, elapsed_ / seconds) : 1.f);
    if (playMark) {
        // A slow pulse, so a glance tells the "video" is running.
        float pulse = playing ? 1.f + 0.08f * std::sin(elapsed_ * 4.f) : 1.f;
        playMark->SetLocalScale(pulse);
    }
}

}  // namespace tl
