/*
 * Loads sounds by path and hands out shared clips. Load looks in a cache first, then takes a sound
 * that the Audio preload has already decoded, and only then reads the file and decodes it through
 * FromBytes. The asset loader and the field reader both go through Load, so holders of the same
 * path share one clip.
 */
#include "engine/audio/AudioClip.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <nlohmann/json.hpp>
#include <unordered_map>

#include "engine/audio/Audio.h"
#include "engine/core/Log.h"

namespace tl {
namespace {

// Weak pointers keep the cache from holding clips alive; Load replaces an expired entry.
std::unordered_map<std::string, std::weak_ptr<AudioClip>>& Cache() {
    static std::unordered_map<std::string, std::weak_ptr<AudioClip>> c;
    return c;
}

const bool kLoader = [] {
    AssetStore::RegisterLoader<AudioClip>([](std::string_view p) { return AudioClip::Load(p); });
    return true;
}();

}  // namespace

AudioClip::~AudioClip() {
    // The chunk is freed only while the device is open; isOpen first waits for a running preload.
    if (chunk_ && Audio::isOpen()) Mix_FreeChunk(chunk_);
}

std::shared_ptr<AudioClip> AudioClip::FromBytes(const std::vector<unsigned char>& bytes, std::string name) {
    auto clip = std::make_shared<AudioClip>();
    clip->name = std::move(name);
    // Must come before Decode, which makes a mixer chunk only when the device is open.
    Audio::EnsureOpen();
    std::string error;
    if (!Audio::Decode(bytes, clip->chunk_, clip->length_, error)) {
        LogWarning("sound does not decode: " + clip->name + " (" + error + ")");
        return nullptr;
    }
    return clip;
}

std::shared_ptr<AudioClip> AudioClip::Load(std::string_view path) {
    std::string key(path);
    if (auto it = Cache().find(key); it != Cache().end())
        if (auto c = it->second.lock(); c && c->alive()) return c;
    auto slash = key.find_last_of('/');
    std::shared_ptr<AudioClip> clip;
    Mix_Chunk* chunk = nullptr;
    float seconds = 0;
    // Ownership of the chunk passes to the clip here. The key must equal the path given to
    // Preload.
    if (Audio::TakePreloaded(key, chunk, seconds)) {
        clip = std::make_shared<AudioClip>();
        clip->name = slash == std::string::npos ? key : key.substr(slash + 1);
        clip->chunk_ = chunk;
        clip->length_ = seconds;
    } else {
        AssetStore::LoadResolved(path, {".ogg", ".wav", ".mp3"},
                                 [&](const std::string&, const std::string& bytes, bool, std::string*) {
                                     clip =
                                         FromBytes(std::vector<unsigned char>(bytes.begin(), bytes.end()),
                                                   slash == std::string::npos ? key : key.substr(slash + 1));
                                     return clip != nullptr;
                                 });
    }
    if (!clip) return nullptr;
    clip->path = key;
    Cache()[key] = clip;
    return clip;
}

// Null and "" both mean no sound and are no error; a value of another type leaves v unchanged.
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
