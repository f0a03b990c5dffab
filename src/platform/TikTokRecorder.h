#pragma once
// TikTokRecorder: TikTok's screen recorder. The record button starts a clip and stops it; the platform
// ends a clip after m_MaxRecordTime seconds by itself. A finished clip with a path opens the share
// screen. The platform answers through the On... operations.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/render/Sprite.h"

namespace tl {

class Button;
class Image;
class Label;

class TikTokRecorder : public Component {
    TL_COMPONENT_TYPE(TikTokRecorder)
public:
    static Ref<TikTokRecorder> Instance;

    Ref<Button> btnRecord;
    Ref<Image> recordIcon;
    // 0 idle, 1 recording.
    std::vector<SpritePtr> recordSprites;
    Ref<Label> recordLabel;
    int m_MaxRecordTime = 30;
    bool m_IsRecordAudio = true;
    std::string m_RecordPath;

    void Reflect(Reflector& r) override;
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    bool IsRecording() const { return isRecording_; }
    void OnRecordStateChange(bool isRecording);

    // The platform's answers.
    void OnRecordStart();
    void OnRecordError(int errCode, const std::string& errMsg);
    void OnRecordTimeout(const std::string& videoPath);
    void OnRecordComplete(const std::string& videoPath);

    void ShowShareVideo();
    void ClickRecord();
    void StartRecord();
    void StopRecord();
    void ShareVideo();

private:
    // The platform's own limit, played on the desktop by a wait.
    Routine RecordLimit();
    bool isRecording_ = false;
};

}  // namespace tl
