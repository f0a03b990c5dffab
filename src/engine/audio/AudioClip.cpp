#include "engine/audio/AudioClip.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <nlohmann/json.hpp>
#include <unordered_map>

#include "engine/audio/Audio.h"
#include "engine/core/Log.h"

namespace tl {
namespace {

std::unordered_map<std::string, std::weak_ptr<AudioClip>>& Cache() {
    static std::unordered_map<std::string, std::weak_ptr<AudioClip>> c;
    return c;
}

const bool kLoader = [] {
    AssetStore::RegisterLoader<AudioClip>([](std::string_view p) { return AudioClip::Load(p); });
    return true;
}();

// Ogg (a page header) or MP3 (an ID3 tag or a frame sync): the formats the mixer decodes besides WAV.
bool CompressedSound(const std::vector<unsigned char>& b) {
    if (b.size() >= 4 && b[0] == 'O' && b[1] == 'g' && b[2] == 'g' && b[3] == 'S') return true;
    if (b.size() >= 3 && b[0] == 'I' && b[1] == 'D' && b[2] == '3') return true;
    return b.size() >= 2 && b[0] == 0xFF && (b[1] & 0xE0) == 0xE0;
}

}  // namespace

AudioClip::~AudioClip() {
    if (chunk_ && Audio::isOpen()) Mix_FreeChunk(chunk_);
}

std::shared_ptr<AudioClip> AudioClip::FromBytes(const std::vector<unsigned char>& bytes, std::string name) {
    auto clip = std::make_shared<AudioClip>();
    clip->name = std::move(name);
    if (Audio::EnsureOpen()) {
        SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
        // Closed here: SDL_mixer leaves the stream open when it does not recognise the data.
        clip->chunk_ = rw ? Mix_LoadWAV_RW(rw, 0) : nullptr;
        if (rw) SDL_RWclose(rw);
        if (!clip->chunk_) {
            LogWarning("sound does not decode: " + clip->name + " (" + Mix_GetError() + ")");
            return nullptr;
        }
        int freq = 0, channels = 0;
        Uint16 fmt = 0;
        Mix_QuerySpec(&freq, &fmt, &channels);
        int bytesPerFrame = (SDL_AUDIO_BITSIZE(fmt) / 8) * channels;
        if (freq > 0 && bytesPerFrame > 0) clip->length_ = float(clip->chunk_->alen) / bytesPerFrame / freq;
    } else {
        // No device: a WAV still tells its length, so timing logic matches a real run.
        SDL_AudioSpec wav;
        Uint8* buf = nullptr;
        Uint32 len = 0;
        SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
        if (rw && SDL_LoadWAV_RW(rw, 1, &wav, &buf, &len)) {
            int bpf = (SDL_AUDIO_BITSIZE(wav.format) / 8) * wav.channels;
            if (wav.freq > 0 && bpf > 0) clip->length_ = float(len) / bpf / wav.freq;
            SDL_FreeWAV(buf);
        } else if (!CompressedSound(bytes)) {
            // Without the mixer only a WAV can be read through; anything else must at least look like
            // Ogg or MP3, or a silent check would pass what a player's device cannot play.
            LogWarning("sound does not decode: " + clip->name + " (" + SDL_GetError() + ")");
            return nullptr;
        }
    }
    return clip;
}

std::shared_ptr<AudioClip> AudioClip::Load(std::string_view path) {
    std::string key(path);
    if (auto it = Cache().find(key); it != Cache().end())
        if (auto c = it->second.lock(); c && c->alive()) return c;
    auto slash = key.find_last_of('/');
    std::shared_ptr<AudioClip> clip;
    AssetStore::LoadResolved(path, {".ogg", ".wav", ".mp3"},
                             [&](const std::string&, const std::string& bytes, bool, std::string*) {
                                 clip = FromBytes(std::vector<unsigned char>(bytes.begin(), bytes.end()),
                                                  slash == std::string::npos ? key : key.substr(slash + 1));
                                 return clip != nullptr;
                             });
    if (!clip) return nullptr;
    clip->path = key;
    Cache()[key] = clip;
    return clip;
}

void FieldIO<AudioClipPtr>::Read(const Json& j, AudioClipPtr& v, LoadContext& ctx) {
    if (j.is_null() || (j.is_string() && j.get<std::string>().empty())) {
        v = nullptr;
        return;
    }
    if (!j.is_string()) return ctx.Error("expected a sound path, got " + std::string(j.type_name()));
    v = AudioClip::Load(j.get<std::string>());
    if (!v) ctx.Error("no sound found at " + j.get<std::string>());
}
void FieldIO<AudioClipPtr>::Write(Json& j, const AudioClipPtr& v) { j = v ? v->path : std::string(); }

}  // namespace tl
