#pragma once
// Audio: the sound device, opened on first use. Without a device (or with SDL_AUDIODRIVER=dummy) every
// call still works and nothing is heard.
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
};

}  // namespace tl
