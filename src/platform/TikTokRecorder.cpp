/*
 * Takes a screen clip from button tap to share screen. ClickRecord chooses StartRecord or
 * StopRecord by isRecording_, which follows the platform's answers rather than the tap, since
 * those answers call OnRecordStateChange. A routine started with the clip ends it at the time
 * limit. A tap and the limit both finish by storing the path and calling ShowShareVideo.
 */
#include "platform/TikTokRecorder.h"

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/Registry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/MethodRegistry.h"
#include "frame/SoundManager.h"
#include "frame/Tips.h"
#include "frame/ViewBase.h"
#include "localization/ScreenText.h"
#include "platform/DesktopPlatform.h"

namespace tl {

TL_REGISTER_COMPONENT(TikTokRecorder);
TL_REGISTER_METHOD(TikTokRecorder, ClickRecord);

Ref<TikTokRecorder> TikTokRecorder::Instance;

void TikTokRecorder::Reflect(Reflector& r) {
    r("btnRecord", btnRecord);
    r("recordIcon", recordIcon);
    r("recordSprites", recordSprites);
    r("recordLabel", recordLabel);
    r("m_MaxRecordTime", m_MaxRecordTime);
    r("m_IsRecordAudio", m_IsRecordAudio);
}

void TikTokRecorder::Awake() { Instance = this; }

void TikTokRecorder::OnDestroy() {
    if (Instance == this) Instance.Reset();
}

void TikTokRecorder::Start() {
    // Only a platform with a recorder shows the button.
    if (btnRecord) btnRecord->node()->SetActive(DesktopPlatform::Single().hasRecorder);
    OnRecordStateChange(false);
}

void TikTokRecorder::OnRecordStateChange(bool isRecording) {
    isRecording_ = isRecording;
    if (recordLabel)
        recordLabel->text =
            isRecording ? ScreenText("recording", "录制中") : ScreenText("recordshare", "录制分享");
    size_t i = isRecording ? 1 : 0;
    // With a single sprite, recording asks for index 1, which fails 1 < 1, so the icon keeps its
    // picture while the label still changes.
    if (recordIcon && i < recordSprites.size()) recordIcon->SetSprite(recordSprites[i]);
}

void TikTokRecorder::OnRecordStart() {
    LogInfo("开始录制");
    OnRecordStateChange(true);
    // A wait left from an earlier clip would cut this one short, so it is stopped before the new
    // one begins.
    StopAllRoutines();
    StartRoutine(RecordLimit());
}

void TikTokRecorder::OnRecordError(int errCode, const std::string& errMsg) {
    LogWarning(fmt::format("录制失败: {0}, errMsg: {1}", errCode, errMsg));
    // Code -1 is the one the player is told about; other codes only reach the log.
    if (errCode == -1) Tips::Show(ScreenText("norecordpermission", "没有录屏权限"));
    StopAllRoutines();  // the clip is gone, and so is its limit
    OnRecordStateChange(false);
}

void TikTokRecorder::OnRecordTimeout(const std::string& videoPath) {
    m_RecordPath = videoPath;
    OnRecordStateChange(false);
    ShowShareVideo();
}

void TikTokRecorder::OnRecordComplete(const std::string& videoPath) {
    m_RecordPath = videoPath;
    OnRecordStateChange(false);
    ShowShareVideo();
}

void TikTokRecorder::ShowShareVideo() {
    // An empty path has already replaced the previous one, so an older clip is not offered again.
    if (m_RecordPath.empty()) return;
    ViewBase::ShowScreen("ShareView");
}

void TikTokRecorder::ClickRecord() {
    SoundManager::Play("UIClick");
    if (isRecording_)
        StopRecord();
    else
        StartRecord();
}

void TikTokRecorder::StartRecord() {
    Ref<TikTokRecorder> self = this;
    DesktopPlatform::RecorderAnswers answers;
    answers.onStart = [self] {
        if (self) self->OnRecordStart();
    };
    answers.onError = [self](int code, const std::string& msg) {
        if (self) self->OnRecordError(code, msg);
    };
    DesktopPlatform::Single().StartRecord(m_MaxRecordTime, m_IsRecordAudio, answers);
}

void TikTokRecorder::StopRecord() {
    // The limit goes first, or it could ask for a second stop of the same clip. isRecording_ stays
    // true until an answer arrives.
    StopAllRoutines();
    Ref<TikTokRecorder> self = this;
    DesktopPlatform::Single().StopRecord(false, [self](const std::string& path) {
        if (self) self->OnRecordComplete(path);
    });
}

// The wait counts from OnRecordStart: with the default 30, the stop is requested 30 seconds later.
// It passes true where a tap passes false.
Routine TikTokRecorder::RecordLimit() {
    co_await WaitRealtime(m_MaxRecordTime);
    Ref<TikTokRecorder> self = this;
    DesktopPlatform::Single().StopRecord(true, [self](const std::string& path) {
        if (self) self->OnRecordTimeout(path);
    });
}

void TikTokRecorder::ShareVideo() { DesktopPlatform::Single().Note("ShareVideo(" + m_RecordPath + ")"); }

}  // namespace tl
