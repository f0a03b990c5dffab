#include "engine/audio/Audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <memory>
#include <unordered_map>

#include "engine/core/AssetStore.h"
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
struct Sound {
    Mix_Chunk* chunk = nullptr;
    float seconds = 0;
};

struct State {
    bool tried = false;
    bool open = false;
    float master = 1;
    // Preload's worker: it owns `open` and `sounds` until it is joined. An SDL thread, not a
    // std::thread: SDL keeps per-thread state (its error text) that only its own threads free on exit.
    SDL_Thread* worker = nullptr;
    std::string openLine;
    std::unordered_map<std::string, Sound> sounds;
    ~State() {
        if (worker) SDL_WaitThread(worker, nullptr);
        for (auto& [path, snd] : sounds)
            if (snd.chunk) Mix_FreeChunk(snd.chunk);
    }
};
State& St() {
    static State s;
    return s;
}

// Opens the mixer; the log line for the main thread to write.
bool OpenDevice(std::string& line) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        line = std::string("audio: no sound device, playing silently (") + SDL_GetError() + ")";
        return false;
    }
    Mix_Init(MIX_INIT_OGG | MIX_INIT_MP3);
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        line = std::string("audio: no sound device, playing silently (") + Mix_GetError() + ")";
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    Mix_AllocateChannels(32);
#ifdef __EMSCRIPTEN__
    tl_audio_resume_on_gesture();
#endif
    line = std::string("audio: sound device open (") +
           (SDL_GetCurrentAudioDriver() ? SDL_GetCurrentAudioDriver() : "?") + ")";
    return true;
}

// Ogg (a page header) or MP3 (an ID3 tag or a frame sync): the formats the mixer decodes besides WAV.
bool CompressedSound(const std::vector<unsigned char>& b) {
    if (b.size() >= 4 && b[0] == 'O' && b[1] == 'g' && b[2] == 'g' && b[3] == 'S') return true;
    if (b.size() >= 3 && b[0] == 'I' && b[1] == 'D' && b[2] == '3') return true;
    return b.size() >= 2 && b[0] == 0xFF && (b[1] & 0xE0) == 0xE0;
}

void JoinWorker() {
    auto& s = St();
    if (!s.worker) return;
    SDL_WaitThread(s.worker, nullptr);
    s.worker = nullptr;
    LogInfo(s.openLine);
}

}  // namespace

void Audio::StaySilent() {
    // Close resets tried, so it must come first; setting tried afterwards makes EnsureOpen return
    // false without touching the device.
    Close();
    St().tried = true;
}

bool Audio::EnsureOpen() {
    auto& s = St();
    JoinWorker();
    if (s.tried) return s.open;
    s.tried = true;
    std::string line;
    s.open = OpenDevice(line);
    LogInfo(line);
    return s.open;
}

bool Audio::isOpen() {
    JoinWorker();
    return St().open;
}

void Audio::Preload(const std::vector<std::string>& paths) {
    auto& s = St();
#ifdef __EMSCRIPTEN__
    // No threads in the page: the sounds load when they are asked for.
    (void)paths;
    return;
#endif
    if (s.tried) return;
    s.tried = true;
    using Files = std::vector<std::pair<std::string, std::vector<unsigned char>>>;
    auto files = std::make_unique<Files>();
    for (const auto& p : paths)
        if (auto bytes = AssetStore::ReadBytes(p, {".ogg", ".wav", ".mp3"}))
            files->emplace_back(p, std::move(*bytes));
    auto work = [](void* data) -> int {
        std::unique_ptr<Files> files(static_cast<Files*>(data));
        auto& st = St();
        st.open = OpenDevice(st.openLine);
        for (const auto& [path, bytes] : *files) {
            Sound snd;
            std::string error;
            if (Decode(bytes, snd.chunk, snd.seconds, error)) st.sounds[path] = snd;
        }
        return 0;
    };
    s.worker = SDL_CreateThread(work, "audio-preload", files.get());
    if (s.worker) {
        files.release();
    } else {
        // No thread to be had: open and decode here, as the worker would have.
        work(files.release());
    }
}

bool Audio::TakePreloaded(const std::string& path, Mix_Chunk*& chunk, float& seconds) {
    auto& s = St();
    JoinWorker();
    auto it = s.sounds.find(path);
    if (it == s.sounds.end()) return false;
    chunk = it->second.chunk;
    seconds = it->second.seconds;
    s.sounds.erase(it);
    return true;
}

void Audio::DropPreloaded() {
    auto& s = St();
    JoinWorker();
    for (auto& [path, snd] : s.sounds)
        if (snd.chunk) Mix_FreeChunk(snd.chunk);
    s.sounds.clear();
}

bool Audio::Decode(const std::vector<unsigned char>& bytes, Mix_Chunk*& chunk, float& seconds,
                   std::string& error) {
    chunk = nullptr;
    seconds = 0;
    if (St().open) {
        SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
        // Closed here: SDL_mixer leaves the stream open when it does not recognise the data.
        chunk = rw ? Mix_LoadWAV_RW(rw, 0) : nullptr;
        if (rw) SDL_RWclose(rw);
        if (!chunk) {
            error = Mix_GetError();
            return false;
        }
        int freq = 0, channels = 0;
        Uint16 fmt = 0;
        Mix_QuerySpec(&freq, &fmt, &channels);
        int bytesPerFrame = (SDL_AUDIO_BITSIZE(fmt) / 8) * channels;
        if (freq > 0 && bytesPerFrame > 0) seconds = float(chunk->alen) / bytesPerFrame / freq;
        return true;
    }
    // No device: a WAV still tells its length, so timing logic matches a real run.
    SDL_AudioSpec wav;
    Uint8* buf = nullptr;
    Uint32 len = 0;
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (rw && SDL_LoadWAV_RW(rw, 1, &wav, &buf, &len)) {
        int bpf = (SDL_AUDIO_BITSIZE(wav.format) / 8) * wav.channels;
        if (wav.freq > 0 && bpf > 0) seconds = float(len) / bpf / wav.freq;
        SDL_FreeWAV(buf);
    } else if (!CompressedSound(bytes)) {
        // Without the mixer only a WAV can be read through; anything else must at least look like Ogg
        // or MP3, or a silent check would pass what a player's device cannot play.
        error = SDL_GetError();
        return false;
    }
    return true;
}

void Audio::Close() {
    auto& s = St();
    DropPreloaded();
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
