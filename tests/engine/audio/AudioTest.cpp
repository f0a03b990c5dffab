#include <cstring>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "support/EngineFixture.h"

namespace tl::test {
namespace {

// A mono 16-bit WAV of `seconds` of silence.
std::string Wav(float seconds, int rate = 22050) {
    // Half a second at 22050 Hz gives 11025 samples and, at two bytes each, 22050 bytes of data.
    uint32_t samples = static_cast<uint32_t>(seconds * rate), data = samples * 2;
    std::string w;
    // Copies the bytes in the machine's own order, which matches WAV's little-endian fields on a
    // little-endian host.
    auto u32 = [&](uint32_t v) { w.append(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](uint16_t v) { w.append(reinterpret_cast<const char*>(&v), 2); };
    w += "RIFF";
    // The RIFF size leaves out its own first 8 bytes: the header is 44 bytes long, so 36 of them
    // count.
    u32(36 + data);
    w += "WAVEfmt ";
    u32(16);
    // Format 1 is plain PCM; the 1 after it is the channel count.
    u16(1);
    u16(1);
    u32(rate);
    // Bytes per second, then bytes per sample frame, then bits per sample, all for one 16-bit
    // channel.
    u32(rate * 2);
    u16(2);
    u16(16);
    w += "data";
    u32(data);
    w.append(data, '\0');
    return w;
}

class AudioTest : public EngineTest {
protected:
    void TearDown() override {
        EngineTest::TearDown();
        AudioListener::SetVolume(1);
    }
};

TEST_F(AudioTest, ClipsLoadWithTheirLengthAndMissingOnesAreNull) {
    WriteAsset("Sound/beep.wav", Wav(0.5f));
    WriteAsset("Sound/broken.wav", "not a sound");
    auto clip = AssetStore::Load<AudioClip>("Sound/beep");
    ASSERT_TRUE(clip);
    EXPECT_NEAR(clip->length(), 0.5f, 0.02f);
    EXPECT_EQ(clip->name, "beep");
    // The typed shortcut has to give the same clip as the store, not a second copy.
    EXPECT_EQ(AudioClip::Load("Sound/beep"), clip);
    EXPECT_EQ(AssetStore::Load<AudioClip>("Sound/none"), nullptr);
    EXPECT_EQ(AssetStore::Load<AudioClip>("Sound/broken"), nullptr);
}

TEST_F(AudioTest, PlayStopLoopAndOneShotsFollowTheClock) {
    WriteAsset("Sound/short.wav", Wav(0.25f));
    auto clip = AudioClip::Load("Sound/short");
    ASSERT_TRUE(clip);
    Node* n = Node::Create("Speaker");
    auto* src = n->AddComponent<AudioSource>();
    EXPECT_FALSE(src->isPlaying());
    src->clip = clip;
    src->Play();
    EXPECT_TRUE(src->isPlaying());
    // Six frames are 0.1 s of a 0.25 s clip; the 20 further frames below reach about 0.43 s, past
    // its end.
    Frames(6);
    EXPECT_TRUE(src->isPlaying());
    EXPECT_NEAR(src->time(), 0.1f, 0.02f);
    Frames(20);
    EXPECT_FALSE(src->isPlaying());
    src->loop = true;
    src->Play();
    // A full second is four times the clip's length, so only looping can keep it playing.
    Frames(60);
    EXPECT_TRUE(src->isPlaying());
    src->Stop();
    EXPECT_FALSE(src->isPlaying());
    // One-shots overlap and do not count as the source playing its clip.
    src->PlayOneShot(clip);
    src->PlayOneShot(clip, 0.5f);
    src->PlayOneShot(nullptr);
    EXPECT_FALSE(src->isPlaying());
    Frames(30);
    // Disabling the node stops everything.
    src->Play();
    // The source still loops here, so the deactivation stops it and not the end of the clip.
    n->SetActive(false);
    EXPECT_FALSE(src->isPlaying());
}

TEST_F(AudioTest, PlayOnAwakeStartsWhenEnabled) {
    WriteAsset("Sound/bgm.wav", Wav(1));
    Node* n = Node::Create("Music");
    // The node is off while the source is set up, so that enabling it finds the clip already
    // assigned.
    n->SetActive(false);
    auto* src = n->AddComponent<AudioSource>();
    src->clip = AudioClip::Load("Sound/bgm");
    src->loop = true;
    EXPECT_FALSE(src->isPlaying());
    n->SetActive(true);
    EXPECT_TRUE(src->isPlaying());
}

TEST_F(AudioTest, LinearRollOffByDistanceToTheListener) {
    Node* ears = Node::Create("Ears");
    ears->AddComponent<AudioListener>();
    Node* n = Node::Create("Speaker");
    auto* src = n->AddComponent<AudioSource>();
    src->volume = 0.8f;
    src->minDistance = 2;
    src->maxDistance = 10;
    // Half way: 0.8 * (10 - 6) / (10 - 2) = 0.4. A blend of 0.5 averages that with the flat 0.8
    // and gives 0.6.
    struct Case {
        float blend, distance, expected;
    } cases[] = {
        {0, 50, 0.8f},                   // plain stereo: no roll-off
        {1, 1, 0.8f},                    // inside min distance
        {1, 6, 0.4f},                    // half way
        {1, 10, 0.0f},                   // at max distance
        {1, 30, 0.0f}, {0.5f, 6, 0.6f},  // half spatial
    };
    for (auto& c : cases) {
        src->spatialBlend = c.blend;
        n->SetPosition({c.distance, 0, 0});
        EXPECT_NEAR(src->EffectiveVolume(), c.expected, 1e-4) << c.blend << " at " << c.distance;
    }
    src->mute = true;
    EXPECT_EQ(src->EffectiveVolume(), 0);
    src->mute = false;
    src->spatialBlend = 0;
    AudioListener::SetVolume(0.5f);
    EXPECT_NEAR(src->EffectiveVolume(), 0.4f, 1e-4);
}

// The start-up opens the device and decodes its sounds on a worker thread: the clips come out as a load
// on the spot makes them, the device is opened once, and a sound that does not decode still fails.
TEST_F(AudioTest, PreloadedSoundsLoadAsTheyWouldAndOpenTheDeviceOnce) {
    WriteAsset("Sound/ahead.wav", Wav(0.25f));
    WriteAsset("Sound/bad.wav", "not a sound");
    Audio::Close();
    LogCapture logs;
    Audio::Preload({"Sound/ahead", "Sound/bad", "Sound/none"});
    auto ahead = AudioClip::Load("Sound/ahead");
    ASSERT_TRUE(ahead);
    EXPECT_NEAR(ahead->length(), 0.25f, 0.02f);
    EXPECT_EQ(ahead->name, "ahead");
    EXPECT_TRUE(Audio::isOpen());
    EXPECT_EQ(AudioClip::Load("Sound/bad"), nullptr);
    EXPECT_TRUE(logs.Contains("sound does not decode: bad", LogLevel::Warning));
    EXPECT_EQ(logs.Count(LogLevel::Info), 1u);  // the one line of the device opening
    Mix_Chunk* chunk = nullptr;
    float seconds = 0;
    EXPECT_FALSE(Audio::TakePreloaded("Sound/ahead", chunk, seconds));  // handed over once
    ahead.reset();  // a clip frees its sound only while the device is open
    Audio::Close();
}

}  // namespace
}  // namespace tl::test
