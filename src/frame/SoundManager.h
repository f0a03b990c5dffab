#pragma once
// SoundManager: the looping music channel and the one-shot sound channel, clips by name from groups
// set in the scene (case-insensitive, first match wins), and the two master volumes kept in the
// preferences as "MusicVolume" and "SoundVolume".
#include <map>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"

namespace tl {

class AudioSource;

class SoundManager : public Component {
    TL_COMPONENT_TYPE(SoundManager)
public:
    struct AudioItem {
        AudioClipPtr clip;
        float ratio = 1.0f;
    };
    struct AudioGroup {
        std::string name;
        std::vector<AudioItem> clips;
    };

    static constexpr const char* kMusicKey = "MusicVolume";
    static constexpr const char* kSoundKey = "SoundVolume";
    // What a tapped button, toggle or list plays unless it names its own sound.
    static constexpr const char* kTapSound = "Tap";
    // The same sound asked for again this soon (real seconds) is not started over itself.
    static constexpr double kRepeatGap = 0.05;

    static Ref<SoundManager> Instance;

    float defMusic = 1.0f;
    float defSound = 1.0f;
    Ref<AudioSource> musicSource;
    Ref<AudioSource> soundSource;
    std::vector<AudioGroup> musics;
    std::vector<AudioGroup> sounds;
    std::map<std::string, AudioItem> cacheMusicAudio;
    std::map<std::string, AudioItem> cacheSoundAudio;

    float Musicvolume() const { return musicvolume; }
    float Soundvolume() const { return soundvolume; }

    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;
    void Reflect(Reflector& r) override;

    void Init();
    void PlayMusic(const std::string& name);
    // volumeScale (0..1) softens one playing of the sound below its table volume.
    void PlaySound(const std::string& name, float volumeScale = 1);
    void PlaySound(const AudioClipPtr& clip);
    void SetMusicVolume(float value);
    void SetSoundVolume(float value);
    void SwitchMusic(bool on) { SetMusicVolume(on ? defMusic : 0.f); }
    void SwitchSound(bool on) { SetSoundVolume(on ? defSound : 0.f); }
    const AudioItem* GetMusic(const std::string& name) { return Find(musics, cacheMusicAudio, name); }
    const AudioItem* GetSound(const std::string& name) { return Find(sounds, cacheSoundAudio, name); }

    // Shortcuts for callers that may run without a game scene: nothing happens then.
    static void Play(const std::string& name, float volumeScale = 1);
    static void Music(const std::string& name);

    // What the channels did last, for tests and the script driver.
    std::string playingMusic;
    int soundsPlayed = 0;
    std::string lastSound;

private:
    static const AudioItem* Find(const std::vector<AudioGroup>& groups,
                                 std::map<std::string, AudioItem>& cache, const std::string& name);
    // When each clip last started, for kRepeatGap.
    bool TooSoon(const AudioClipPtr& clip);
    std::map<const void*, double> lastStarted_;
    float musicvolume = 1.0f;
    float soundvolume = 1.0f;
};

TL_DECLARE_FIELD_IO(SoundManager::AudioItem);
TL_DECLARE_FIELD_IO(SoundManager::AudioGroup);

}  // namespace tl
