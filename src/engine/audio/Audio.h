#pragma once
// Audio: the sound device, opened on first use. Without a device (or with SDL_AUDIODRIVER=dummy) every
// call still works and nothing is heard.
#include <string>
#include <vector>

struct Mix_Chunk;

namespace tl {

class Audio {
public:
    // true when the mixer is open (a real or the dummy device).
    static bool EnsureOpen();
    // From now on the device is never opened: clips still load and tell their length (tools that only
    // read content).
    static void StaySilent();
    static bool isOpen();
    static void Close();
    // Master volume 0..1 (AudioListener.volume).
    static float masterVolume();
    static void SetMasterVolume(float v);
    static void SetPaused(bool paused);

    // Opens the device on a worker thread and decodes these sounds there (their bytes are read now), so
    // that a wait of the caller's pays for both; EnsureOpen and AudioClip::Load then find them done.
    // Nothing happens once the device was tried.
    static void Preload(const std::vector<std::string>& paths);
    // A sound Preload decoded (chunk nullptr without a device), handed over once; false when there is none.
    static bool TakePreloaded(const std::string& path, Mix_Chunk*& chunk, float& seconds);
    // Frees the preloaded sounds nobody took.
    static void DropPreloaded();
    // Decodes sound bytes for the device as it is (open: a mixer chunk; else only the length, for WAV).
    // False with `error` set when an open device cannot decode them.
    static bool Decode(const std::vector<unsigned char>& bytes, Mix_Chunk*& chunk, float& seconds,
                       std::string& error);
};

}  // namespace tl
