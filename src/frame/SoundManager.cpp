/*
 * Plays music and sounds by name over two audio sources that it creates as child nodes. Awake
 * publishes the instance, hooks into control taps and reads the saved volumes; Init then makes
 * whichever channel is absent, and the playing and volume methods call it first, so they need no
 * set-up by the caller. A name is resolved through a cache in front of the scene's groups, and a
 * sound must also pass the repeat check before it starts. The soundsPlayed counter links sounds to
 * taps: the tap hook compares it before and after the control's action.
 */
#include "frame/SoundManager.h"

#include <algorithm>
#include <cctype>
#include <exception>
#include <nlohmann/json.hpp>

#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/Registry.h"
#include "engine/core/Time.h"
#include "engine/io/Preferences.h"
#include "engine/ui/Selectable.h"

namespace tl {

TL_REGISTER_COMPONENT(SoundManager);

Ref<SoundManager> SoundManager::Instance;

namespace {

std::string Lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

// Makes a child node with a silent source: playOnAwake is off, so nothing is heard until a clip is
// played.
AudioSource* MakeChannel(Node* owner, const char* name, float volume, bool loop) {
    Node* n = Node::Create(name, owner);
    auto* source = n->AddComponent<AudioSource>();
    source->volume = volume;
    source->rolloffMode = AudioRolloffMode::Linear;
    source->playOnAwake = false;
    source->reverbZoneMix = 0;
    source->loop = loop;
    return source;
}

// A tap sounds once: what it did may already have made a sound (a screen that plays "UIClick" or
// "ShopOpen" as it opens), and only when it did not does the control's click play.
void TapWithSound(const std::string& sound, const std::function<void()>& answer) {
    // Without a manager the tap must still do its work, so answer runs in either case. The
    // reference is tested again afterwards because the answer may have removed the manager.
    Ref<SoundManager> manager = SoundManager::Instance;
    int before = manager ? manager->soundsPlayed : 0;
    answer();
    if (manager && manager->soundsPlayed == before)
        manager->PlaySound(sound.empty() ? SoundManager::kTapSound : sound);
}

}  // namespace

// Keys left out keep the value v already has, so an item without "ratio" stays at the default 1.
void FieldIO<SoundManager::AudioItem>::Read(const Json& j, SoundManager::AudioItem& v, LoadContext& ctx) {
    if (!j.is_object()) return ctx.Error("an audio item is {\"clip\": path, \"ratio\": number}");
    if (j.contains("clip")) FieldIO<AudioClipPtr>::Read(j["clip"], v.clip, ctx);
    if (j.contains("ratio")) FieldIO<float>::Read(j["ratio"], v.ratio, ctx);
}

void FieldIO<SoundManager::AudioItem>::Write(Json& j, const SoundManager::AudioItem& v) {
    j = Json::object();
    FieldIO<AudioClipPtr>::Write(j["clip"], v.clip);
    j["ratio"] = v.ratio;
}

void FieldIO<SoundManager::AudioGroup>::Read(const Json& j, SoundManager::AudioGroup& v, LoadContext& ctx) {
    if (!j.is_object()) return ctx.Error("an audio group is {\"name\": text, \"clips\": [...]}");
    if (j.contains("name")) FieldIO<std::string>::Read(j["name"], v.name, ctx);
    if (j.contains("clips")) FieldIO<std::vector<SoundManager::AudioItem>>::Read(j["clips"], v.clips, ctx);
}

void FieldIO<SoundManager::AudioGroup>::Write(Json& j, const SoundManager::AudioGroup& v) {
    j = Json::object();
    j["name"] = v.name;
    FieldIO<std::vector<SoundManager::AudioItem>>::Write(j["clips"], v.clips);
}

void SoundManager::Reflect(Reflector& r) {
    r("defMusic", defMusic);
    r("defSound", defSound);
    r("musics", musics);
    r("sounds", sounds);
}

void SoundManager::Awake() {
    Instance = this;
    // The hook stays set after this manager is gone; TapWithSound looks up Instance at each tap,
    // so it then just runs the action.
    Selectable::tapHook = TapWithSound;
    auto& prefs = Preferences::Single();
    // HasKey decides, not the value, so a saved 0 (music switched off) is kept instead of falling
    // back to defMusic.
    musicvolume = prefs.HasKey(kMusicKey) ? prefs.GetFloat(kMusicKey, defMusic) : defMusic;
    soundvolume = prefs.HasKey(kSoundKey) ? prefs.GetFloat(kSoundKey, defSound) : defSound;
}

void SoundManager::OnEnable() { Init(); }

void SoundManager::OnDestroy() {
    // A newer manager may already have taken Instance in its Awake; only the current one may clear
    // it.
    if (Instance == this) Instance.Reset();
}

// May be called any number of times: a channel that exists is left alone, one that is absent is
// made with the current volume.
void SoundManager::Init() {
    if (!musicSource) musicSource = MakeChannel(node(), "Music", musicvolume, true);
    if (!soundSource) soundSource = MakeChannel(node(), "Sound", soundvolume, false);
}

// The cache is keyed by the name as asked, so "Click" and "click" get an entry each for the same
// item. Entries are copies: later changes to the groups do not reach names already found. A
// std::map keeps its elements in place, so the returned pointer survives later insertions. Names
// not found are not remembered and are searched for again each time.
const SoundManager::AudioItem* SoundManager::Find(const std::vector<AudioGroup>& groups,
                                                  std::map<std::string, AudioItem>& cache,
                                                  const std::string& name) {
    if (auto it = cache.find(name); it != cache.end()) return &it->second;
    std::string wanted = Lower(name);
    for (auto& group : groups)
        for (auto& item : group.clips)
            if (item.clip && Lower(item.clip->name) == wanted)
                return &cache.emplace(name, item).first->second;
    return nullptr;
}

// An empty name stops the music. An unknown name only logs, and the current music plays on.
void SoundManager::PlayMusic(const std::string& name) {
    Init();
    if (name.empty()) {
        musicSource->Stop();
        musicSource->clip = nullptr;
        playingMusic.clear();
        return;
    }
    const AudioItem* item = GetMusic(name);
    if (!item || !item->clip) {
        LogError("没有找到音频文件：" + name);
        return;
    }
    try {
        musicSource->clip = item->clip;
        musicSource->volume = item->ratio * musicvolume;
        musicSource->Play();
        // Set after Play, so a refused clip leaves the earlier name. It is the clip's own name,
        // whose case may differ from the one asked for.
        playingMusic = item->clip->name;
    } catch (const std::exception&) {
        // Music is decoration: a device that refuses it must not stop the game.
    }
}

void SoundManager::PlaySound(const std::string& name, float volumeScale) {
    if (name.empty()) return;
    Init();
    const AudioItem* item = GetSound(name);
    if (!item || !item->clip) {
        LogError("没有找到音频文件：" + name);
        return;
    }
    if (TooSoon(item->clip)) return;
    try {
        soundSource->PlayOneShot(item->clip, item->ratio * soundvolume * volumeScale);
        // Counted only once PlayOneShot has returned. A sound that was unknown, too soon or
        // refused leaves the counter as it was, and TapWithSound then plays the control's click.
        ++soundsPlayed;
        lastSound = item->clip->name;
    } catch (const std::exception& e) {
        LogError("音频错误(" + name + "):" + e.what());
    }
}

// Also records the start, so call it only when about to play. The key is the clip, not the name,
// so two names for one clip share the gap. A refused request does not move the stamp: after a
// start at 10.00, one at 10.03 is dropped and one at 10.06 plays, being 0.06 after the first.
bool SoundManager::TooSoon(const AudioClipPtr& clip) {
    double now = Time::unscaledTime();
    auto [it, fresh] = lastStarted_.try_emplace(clip.get(), now);
    if (fresh) return false;
    if (now - it->second < kRepeatGap) return true;
    it->second = now;
    return false;
}

// Plays a clip given directly, with no table lookup and so no item ratio; the repeat gap is shared
// with sounds played by name.
void SoundManager::PlaySound(const AudioClipPtr& clip) {
    Init();
    if (TooSoon(clip)) return;
    try {
        soundSource->PlayOneShot(clip, soundvolume);
        ++soundsPlayed;
        if (clip) lastSound = clip->name;
    } catch (const std::exception& e) {
        LogError(std::string("音频错误:") + e.what());
    }
}

// The value is saved at once. SwitchMusic comes through here too, so switching off stores 0 and
// switching on stores defMusic, not the volume set before.
void SoundManager::SetMusicVolume(float value) {
    Init();
    musicvolume = value;
    musicSource->volume = value;
    Preferences::Single().SetFloat(kMusicKey, value);
    Preferences::Single().Save();
}

void SoundManager::SetSoundVolume(float value) {
    Init();
    soundvolume = value;
    soundSource->volume = value;
    Preferences::Single().SetFloat(kSoundKey, value);
    Preferences::Single().Save();
}

void SoundManager::Play(const std::string& name, float volumeScale) {
    if (Instance) Instance->PlaySound(name, volumeScale);
}

void SoundManager::Music(const std::string& name) {
    if (Instance) Instance->PlayMusic(name);
}

}  // namespace tl
