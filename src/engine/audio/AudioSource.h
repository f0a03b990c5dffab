#pragma once
// AudioSource: plays a clip on the node (looping music or one-shot sounds that overlap).
// Roll-off is linear: full volume within minDistance of the listener, silent beyond maxDistance,
// weighted by spatialBlend (0 = plain stereo, no roll-off; 1 = fully by distance). The reverb-zone mix
// and pitch are kept but have no effect. Without an audio device everything runs silently with the same
// timing: isPlaying follows the frame clock (false once the clip's length has passed), never the sound card.
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"

namespace tl {

enum class AudioRolloffMode { Logarithmic = 0, Linear = 1, Custom = 2 };

class AudioSource : public Component {
    TL_COMPONENT_TYPE(AudioSource)
    AudioClipPtr clip;
    float volume = 1;
    bool loop = false;
    bool playOnAwake = true;
    bool mute = false;
    float pitch = 1;
    float spatialBlend = 0;
    float minDistance = 1, maxDistance = 500;
    AudioRolloffMode rolloffMode = AudioRolloffMode::Linear;
    float reverbZoneMix = 1;

    void Play();
    void PlayOneShot(const AudioClipPtr& clip, float volumeScale = 1);
    void Stop();
    void Pause();
    void UnPause();
    bool isPlaying() const;
    // Seconds into the main clip.
    float time() const;
    // Volume after roll-off and the listener's volume (what the mixer gets), 0..1.
    float EffectiveVolume(float scale = 1) const;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Reflect(Reflector& r) override {
        r("clip", clip);
        r("volume", volume);
        r("loop", loop);
        r("playOnAwake", playOnAwake);
        r("mute", mute);
        r("pitch", pitch);
        r("spatialBlend", spatialBlend);
        r("minDistance", minDistance);
        r("maxDistance", maxDistance);
        r("rolloffMode", rolloffMode);
        r("reverbZoneMix", reverbZoneMix);
    }

    // The audio system refreshes channel volumes and finished sounds once a frame.
    static void UpdateAll();

private:
    struct Voice {
        int channel = -1;
        AudioClipPtr clip;
        double started = 0;  // unscaled time
        float scale = 1;
        bool loop = false;
    };
    bool VoiceAlive(const Voice& v) const;
    void StartVoice(Voice& v);
    void StopVoice(Voice& v);
    Voice main_;
    std::vector<Voice> shots_;
    bool paused_ = false;
    double pausedAt_ = 0;
};

}  // namespace tl
