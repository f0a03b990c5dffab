#include "engine/audio/Audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>

#include "engine/core/Log.h"

#ifdef __EMSCRIPTEN__
#include <emscripten/emscripten.h>

// Browsers hold a page's sound until the player touches it: SDL's AudioContext starts suspended. The
// first tap, click or key resumes it (SDL asks for the same through autoResumeAudioContext, which the
// link must include); a context the browser suspends later (the page hidden) is resumed the same way.
EM_JS(void, tl_audio_resume_on_gesture, (), {
    var resume = function() {
        var ctx = typeof SDL2 != "undefined" && SDL2.audioContext;
        if (ctx && ctx.state != "running" && ctx.resume) ctx.resume();
    };
    [ "pointerdown", "touchend", "mousedown", "keydown" ].forEach(
        function(type) { document.addEventListener(type, resume, true); });
});
#endif

namespace tl {
namespace {
struct State {
    bool tried = false;
    bool open = false;
    float master = 1;
};
State& St() {
    static State s;
    return s;
}
}  // namespace

void Audio::StaySilent() {
    Close();
    St().tried = true;
}

bool Audio::EnsureOpen() {
    auto& s = St();
    if (s.tried) return s.open;
    s.tried = true;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        LogInfo(std::string("audio: no sound device, playing silently (") + SDL_GetError() + ")");
        return false;
    }
    Mix_Init(MIX_INIT_OGG | MIX_INIT_MP3);
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        LogInfo(std::string("audio: no sound device, playing silently (") + Mix_GetError() + ")");
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    Mix_AllocateChannels(32);
    s.open = true;
#ifdef __EMSCRIPTEN__
    tl_audio_resume_on_gesture();
#endif
    LogInfo(std::string("audio: sound device open (") +
            (SDL_GetCurrentAudioDriver() ? SDL_GetCurrentAudioDriver() : "?") + ")");
    return true;
}

bool Audio::isOpen() { return St().open; }

void Audio::Close() {
    auto& s = St();
    if (s.open) {
        Mix_HaltChannel(-1);
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    s.open = false;
    s.tried = false;
}

float Audio::masterVolume() { return St().master; }
void Audio::SetMasterVolume(float v) { St().master = std::clamp(v, 0.f, 1.f); }
void Audio::SetPaused(bool p) {
    if (!St().open) return;
    if (p)
        Mix_Pause(-1);
    else
        Mix_Resume(-1);
}

}  // namespace tl
