#pragma once
// AudioClip: a decoded sound (WAV or OGG). Loading "Sound/bgm" reads Sound/bgm.ogg, .wav or .mp3. With no
// audio device the clip still loads (its length is known for WAV) and plays silently.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/AssetStore.h"
#include "engine/core/Reflect.h"

struct Mix_Chunk;

namespace tl {

class AudioClip : public Asset {
public:
    ~AudioClip() override;
    static std::shared_ptr<AudioClip> FromBytes(const std::vector<unsigned char>& bytes, std::string name);
    // Cached while anyone holds it; nullptr when no sound file exists under the path.
    static std::shared_ptr<AudioClip> Load(std::string_view path);

    std::string name;
    float length() const { return length_; }  // seconds; 0 when unknown
    Mix_Chunk* chunk() const { return chunk_; }

private:
    Mix_Chunk* chunk_ = nullptr;
    float length_ = 0;
};

using AudioClipPtr = std::shared_ptr<AudioClip>;
TL_DECLARE_FIELD_IO(AudioClipPtr);

}  // namespace tl
