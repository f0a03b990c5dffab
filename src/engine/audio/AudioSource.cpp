/*
 * Plays clips through voices: main_ for Play and shots_ for overlapping one-shots. A voice records
 * its clip, its start time and perhaps a mixer channel; the frame clock decides when it ends, so a
 * voice without a channel behaves the same but is not heard. A static table maps each channel to
 * the voice that owns it, by address, so that table must be updated whenever voices move.
 * UpdateAll retires finished voices and refreshes volumes for the sources that OnEnable has
 * listed.
 */
#include "engine/audio/AudioSource.h"

#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioListener.h"
#include "engine/core/Node.h"
#include "engine/core/Registry.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

namespace tl {
TL_REGISTER_COMPONENT(AudioSource);
TL_REGISTER_COMPONENT(AudioListener);

namespace {
std::vector<AudioSource*>& Sources() {
    static std::vector<AudioSource*> s;
    return s;
}
std::vector<AudioListener*>& Listeners() {
    static std::vector<AudioListener*> l;
    return l;
}
// Which source owns each mixer channel, so a channel reused by another sound is not stopped by mistake.
std::vector<const void*>& ChannelOwners() {
    static std::vector<const void*> o(64, nullptr);
    return o;
}
float gListenerVolume = 1;

}  // namespace

// Listeners are kept in the order they were enabled; when the first is disabled, the next one
// takes over.
AudioListener* AudioListener::main() { return Listeners().empty() ? nullptr : Listeners().front(); }
float AudioListener::volume() { return gListenerVolume; }
void AudioListener::SetVolume(float v) { gListenerVolume = std::clamp(v, 0.f, 1.f); }
void AudioListener::OnEnable() { Listeners().push_back(this); }
void AudioListener::OnDisable() { std::erase(Listeners(), this); }

float AudioSource::EffectiveVolume(float scale) const {
    if (mute) return 0;
    // Volume times scale is capped at 1 before the listener and master volumes apply, so a large
    // scale cannot make up for a lowered master.
    float v = std::clamp(volume * scale, 0.f, 1.f) * gListenerVolume * Audio::masterVolume();
    if (spatialBlend > 0 && node()) {
        float roll = 1;
        if (AudioListener* l = AudioListener::main()) {
            float d = glm::length(node()->position() - l->node()->position());
            if (d >= maxDistance)
                roll = 0;
            else if (d > minDistance && maxDistance > minDistance)
                roll = 1 - (d - minDistance) / (maxDistance - minDistance);
        }
        v *= 1 - std::clamp(spatialBlend, 0.f, 1.f) * (1 - roll);
    }
    return v;
}

bool AudioSource::VoiceAlive(const Voice& v) const {
    if (!v.clip) return false;
    if (v.loop) return true;
    // The frame clock decides, with or without a device, so headless runs (whose clock runs faster than
    // the sound card) behave as a window does.
    double now = paused_ && &v == &main_ ? pausedAt_ : Time::unscaledTime();
    // A clip of unknown length (0) counts as finished at once. Pausing freezes the clock for main_
    // only; one-shots run on.
    return now - v.started < v.clip->length();
}

// The voice must already be at its final address, since that address goes into the channel table.
// If the mixer has no free channel, the voice keeps channel -1 and still runs its time.
void AudioSource::StartVoice(Voice& v) {
    v.started = Time::unscaledTime();
    v.channel = -1;
    if (Audio::isOpen() && v.clip && v.clip->chunk()) {
        int ch = Mix_PlayChannel(-1, v.clip->chunk(), v.loop ? -1 : 0);
        if (ch >= 0 && ch < static_cast<int>(ChannelOwners().size())) {
            v.channel = ch;
            ChannelOwners()[ch] = &v;
            Mix_Volume(ch, static_cast<int>(std::lround(EffectiveVolume(v.scale) * MIX_MAX_VOLUME)));
        } else if (ch >= 0) {
            // A channel beyond the owner table could not be tracked or stopped later, so it is
            // halted at once.
            Mix_HaltChannel(ch);
        }
    }
}

void AudioSource::StopVoice(Voice& v) {
    // The mixer may have given a finished voice's channel to another sound; only the voice named
    // in the table may halt it.
    if (v.channel >= 0 && Audio::isOpen() && ChannelOwners()[v.channel] == &v) {
        Mix_HaltChannel(v.channel);
        ChannelOwners()[v.channel] = nullptr;
    }
    v.channel = -1;
    v.clip = nullptr;
}

void AudioSource::Play() {
    StopVoice(main_);
    paused_ = false;
    if (!clip) return;
    main_.clip = clip;
    main_.loop = loop;
    main_.scale = 1;
    StartVoice(main_);
}

void AudioSource::PlayOneShot(const AudioClipPtr& c, float scale) {
    if (!c) return;
    std::erase_if(shots_, [&](Voice& v) { return !VoiceAlive(v); });
    // Voices are addressed by pointer from the channel table; keep them from moving.
    if (shots_.capacity() < 16) shots_.reserve(16);
    // Making room before the push keeps the vector from reallocating: with a capacity of 16, a
    // 17th overlapping sound stops the oldest one.
    if (shots_.size() >= shots_.capacity()) {
        StopVoice(shots_.front());
        shots_.erase(shots_.begin());
    }
    // Erasing shifts the remaining voices down, so their channels must point to the new addresses,
    // or StopVoice would not recognise them.
    for (auto& v : shots_)
        if (v.channel >= 0) ChannelOwners()[v.channel] = &v;
    shots_.push_back(Voice{-1, c, 0, scale, false});
    StartVoice(shots_.back());
}

void AudioSource::Stop() {
    StopVoice(main_);
    for (auto& v : shots_) StopVoice(v);
    shots_.clear();
    paused_ = false;
}

void AudioSource::Pause() {
    if (paused_) return;
    paused_ = true;
    pausedAt_ = Time::unscaledTime();
    if (main_.channel >= 0 && Audio::isOpen()) Mix_Pause(main_.channel);
}

void AudioSource::UnPause() {
    if (!paused_) return;
    // Moves the start forward by the length of the pause: started at 10, paused at 12 and resumed
    // at 20 gives a start of 18, so time() continues from 2.
    main_.started += Time::unscaledTime() - pausedAt_;
    paused_ = false;
    if (main_.channel >= 0 && Audio::isOpen()) Mix_Resume(main_.channel);
}

bool AudioSource::isPlaying() const { return !paused_ && VoiceAlive(main_); }

float AudioSource::time() const {
    if (!main_.clip) return 0;
    double now = paused_ ? pausedAt_ : Time::unscaledTime();
    double t = now - main_.started;
    double len = main_.clip->length();
    // A loop wraps, so 9 seconds into a 4-second clip reads 1; otherwise the time stops at the
    // clip's length.
    if (len > 0) t = main_.loop ? std::fmod(t, len) : std::min(t, len);
    return static_cast<float>(t);
}

void AudioSource::OnEnable() {
    Sources().push_back(this);
    // Runs at each enable, so a source that is disabled and enabled again starts its clip from the
    // beginning.
    if (playOnAwake && clip) Play();
}

void AudioSource::OnDisable() {
    std::erase(Sources(), this);
    Stop();
}

void AudioSource::OnDestroy() { Stop(); }

void AudioSource::UpdateAll() {
    for (AudioSource* s : Sources()) {
        if (s->main_.clip && !s->VoiceAlive(s->main_) && !s->paused_) s->StopVoice(s->main_);
        // The predicate stops a voice while it is still at its registered address; the survivors
        // move afterwards and are registered again below.
        std::erase_if(s->shots_, [&](Voice& v) {
            if (s->VoiceAlive(v)) return false;
            s->StopVoice(v);
            return true;
        });
        for (auto& v : s->shots_)
            if (v.channel >= 0) ChannelOwners()[v.channel] = &v;
        // Finished voices are retired above even without a device; only the volume updates need
        // the mixer.
        if (!Audio::isOpen()) continue;
        if (s->main_.channel >= 0)
            Mix_Volume(s->main_.channel,
                       static_cast<int>(std::lround(s->EffectiveVolume() * MIX_MAX_VOLUME)));
        for (auto& v : s->shots_)
            if (v.channel >= 0)
                Mix_Volume(v.channel,
                           static_cast<int>(std::lround(s->EffectiveVolume(v.scale) * MIX_MAX_VOLUME)));
    }
}

}  // namespace tl
