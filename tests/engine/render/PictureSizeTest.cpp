// Pictures too large to hold are refused from their headers, before any decoder allocates for them.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Log.h"
#include "engine/render/PicturePreload.h"
#include "engine/render/PictureSize.h"
#include "engine/render/Texture.h"
#include "support/EngineFixture.h"

namespace tl {
namespace {

// Builds small picture files in memory, some of them headers only, and checks the size and
// completeness read from them and what the texture loader does with the result. PictureSize::Read
// is tested directly on bytes; the load tests write such bytes as assets, or pass them to
// Texture::FromImageBytes, and expect a null texture plus an error that names the picture. Good
// pictures are loaded beside the bad ones, so refusing everything would fail too.
std::string PngHeader(uint32_t w, uint32_t h) {
    std::string s = "\x89PNG\r\n\x1a\n";
    // The explicit length keeps the zero bytes, which would otherwise end the string at once.
    s += std::string("\0\0\0\x0dIHDR", 8);
    // Sizes are written high byte first: 23200 is 0x5AA0 and becomes 00 00 5A A0.
    for (uint32_t v : {w, h})
        for (int shift = 24; shift >= 0; shift -= 8) s += static_cast<char>((v >> shift) & 0xFF);
    s += std::string("\x08\x06\0\0\0", 5);
    return s;
}

// A 4x4 red PNG: signature, IHDR (ends at 33), IDAT (ends at 61), IEND (ends at 73).
const std::string kPng(
    "\x89PNG\r\n\x1a\n\x00\x00\x00\x0dIHDR\x00\x00\x00\x04\x00\x00\x00\x04\x08\x02\x00\x00\x00\x26\x93\x09"
    "\x29"
    "\x00\x00\x00\x10IDAT\x08\xd7\x63\xfc\xcf\x80\x00\x4c\x0c\x44\x71\x00\x33\xd1\x01\x07\xf1\xed\x50\x22"
    "\x00\x00\x00\x00IEND\xae\x42\x60\x82",
    73);

std::string JpegHeader(uint16_t w, uint16_t h) {
    std::string s("\xFF\xD8\xFF\xE0\x00\x04\x00\x00", 8);  // SOI, a short APP0
    s += std::string("\xFF\xC0\x00\x11\x08", 5);
    // A JPEG frame header stores the height before the width, each in two bytes, high byte first:
    // 640 by 480 gives 01 E0 02 80.
    s += {static_cast<char>(h >> 8), static_cast<char>(h & 0xFF), static_cast<char>(w >> 8),
          static_cast<char>(w & 0xFF)};
    return s;
}

std::string Svg(const std::string& attrs) {
    return "<?xml version=\"1.0\"?>\n<svg xmlns=\"http://www.w3.org/2000/svg\" " + attrs +
           "><rect width=\"10\" height=\"10\" fill=\"#f00\"/></svg>";
}

TEST(PictureSizeTest, ReadsSizesFromHeaders) {
    struct Case {
        std::string bytes;
        long long w, h;
        bool tooLarge;
    } cases[] = {
        {PngHeader(23200, 23200), 23200, 23200, true},
        {PngHeader(64, 8192), 64, 8192, false},
        {JpegHeader(640, 480), 640, 480, false},
        {JpegHeader(65535, 100), 65535, 100, true},
        {Svg("width=\"60000\" height=\"60000\""), 60000, 60000, true},
        {Svg("width=\"64px\" height=\"32\""), 64, 32, false},
        {Svg("viewBox=\"0 0 9000 10\""), 9000, 10, true},
        {Svg("width=\"100%\" viewBox=\"0,0,200,100\""), 200, 100, false},
        {Svg("width=\"3000mm\" height=\"1in\""), 11339, 96, true},
    };
    // The limit applies to a single side: 8192 passes, while 9000 by 10 is too large despite its
    // few pixels. An SVG without a usable width, such as 100%, falls back to its viewBox. Units
    // convert at 96 per inch: 3000mm / 25.4 * 96 is 11338.6, rounded to 11339.
    for (auto& c : cases) {
        auto size = PictureSize::Read(c.bytes.data(), c.bytes.size());
        ASSERT_TRUE(size) << c.bytes;
        EXPECT_EQ(size->width, c.w) << c.bytes;
        EXPECT_EQ(size->height, c.h) << c.bytes;
        EXPECT_EQ(size->TooLarge(), c.tooLarge) << c.bytes;
    }
    EXPECT_FALSE(PictureSize::Read("GIF89a", 6));
}

TEST(PictureSizeTest, APngIsCompleteOnlyWhenEveryChunkUpToTheEndChunkIsThere) {
    std::string lying = kPng;
    // Offset 33 is where the IDAT chunk begins with its length. The value is so large that adding
    // 33 wraps to 17 in 32-bit arithmetic, so a bounds check built on such a sum would be fooled.
    lying.replace(33, 4, "\xFF\xFF\xFF\xF0");  // an IDAT length far past the end
    struct Case {
        const char* what;
        std::string bytes;
        bool complete;
    } cases[] = {
        {"whole", kPng, true},
        {"bytes after the end chunk", kPng + "trailing", true},
        {"cut inside the IHDR CRC", kPng.substr(0, 30), false},
        {"cut inside the IDAT data", kPng.substr(0, 40), false},
        {"cut before the end chunk", kPng.substr(0, 61), false},
        {"end chunk without its CRC", kPng.substr(0, 69), false},
        {"a chunk length past the bytes", lying, false},
    };
    for (auto& c : cases) {
        auto size = PictureSize::Read(c.bytes.data(), c.bytes.size());
        ASSERT_TRUE(size) << c.what;
        EXPECT_EQ(size->complete, c.complete) << c.what;
        EXPECT_EQ(size->width, 4) << c.what;
    }
    std::string jpeg = JpegHeader(640, 480), svg = Svg("width=\"16\" height=\"16\"");
    // These JPEG bytes stop right after the sizes and still count as complete, unlike a PNG cut
    // short.
    EXPECT_TRUE(PictureSize::Read(jpeg.data(), jpeg.size())->complete);
    EXPECT_TRUE(PictureSize::Read(svg.data(), svg.size())->complete);
}

class PictureLoadTest : public test::EngineTest {};

TEST_F(PictureLoadTest, TooLargePicturesAreMissingWithAnErrorNamingThem) {
    WriteAsset("Image/huge_svg.svg", Svg("width=\"60000\" height=\"60000\""));
    WriteAsset("Image/huge_png.png", PngHeader(23200, 23200));
    WriteAsset("Image/small.svg", Svg("width=\"16\" height=\"16\""));
    for (const char* path : {"Image/huge_svg", "Image/huge_png"}) {
        LogCapture logs;
        EXPECT_EQ(Texture::Load(path), nullptr) << path;
        EXPECT_TRUE(logs.Contains(std::string("picture is too large: ") + path, LogLevel::Error)) << path;
    }
    auto small = Texture::Load("Image/small");
    ASSERT_NE(small, nullptr);
    EXPECT_EQ(small->width(), 16);
}

// Cut-off PNGs come from downloads, hot-update packages and the assets folder alike; none of them may
// reach the decoder, which would read the bytes it never got.
TEST_F(PictureLoadTest, ACutOffPngIsRefusedWithAnErrorBeforeDecoding) {
    WriteAsset("Image/cut.png", kPng.substr(0, 40));
    WriteAsset("Image/whole.png", kPng);
    {
        LogCapture logs;
        EXPECT_EQ(Texture::Load("Image/cut"), nullptr);
        EXPECT_TRUE(logs.Contains("picture is cut off: Image/cut", LogLevel::Error));
    }
    for (size_t cut : {size_t(30), size_t(61), size_t(69)}) {
        LogCapture logs;
        // The buffer holds the whole picture and just the stated size is short, so the refusal has
        // to come from that size.
        EXPECT_EQ(Texture::FromImageBytes(kPng.data(), cut, "download"), nullptr) << cut;
        EXPECT_TRUE(logs.Contains("picture is cut off: download", LogLevel::Error)) << cut;
    }
    auto whole = Texture::Load("Image/whole");
    ASSERT_NE(whole, nullptr);
    EXPECT_EQ(whole->width(), 4);
    EXPECT_EQ(whole->GetPixel(1, 1).R8(), 255);
}

// Pictures decoded ahead on worker threads come out as Texture::Load would decode them, taken at their
// first draw or read; what is not queued, or does not decode there, loads (or fails, with its error) the
// usual way.
TEST_F(PictureLoadTest, PicturesDecodedAheadAreTheOnesLoadWouldDecode) {
    const std::string picture =
        "<?xml version=\"1.0\"?>\n<svg xmlns=\"http://www.w3.org/2000/svg\" "
        "width=\"40\" height=\"20\"><rect width=\"20\" height=\"20\" "
        "fill=\"#0f0\"/><circle cx=\"30\" cy=\"10\" r=\"8\" fill=\"#00f\"/></svg>";
    WriteAsset("Image/ahead.svg", picture);
    WriteAsset("Image/broken.png", "not a picture");
    WriteAsset("Image/later.svg", Svg("width=\"16\" height=\"16\""));
    WriteAsset("Image/claimed.svg", Svg("width=\"8\" height=\"8\""));
    auto direct = Texture::FromImageBytes(picture.data(), picture.size(), "direct");
    ASSERT_NE(direct, nullptr);

    // What its header refuses is not queued: loading it says why.
    PicturePreload::Start({"Image/ahead", "Image/broken", "Image/none"});
    EXPECT_EQ(PicturePreload::waiting(), 1u);
    auto ahead = Texture::Load("Image/ahead");
    ASSERT_NE(ahead, nullptr);
    EXPECT_FALSE(ahead->holdsPixels());
    EXPECT_EQ(PicturePreload::waiting(), 1u) << "kept for its first draw";
    EXPECT_EQ(ahead->width(), direct->width());
    EXPECT_EQ(ahead->height(), direct->height());
    EXPECT_EQ(ahead->rasterScale(), direct->rasterScale());
    for (int y = 0; y < 20; y += 3)
        for (int x = 0; x < 40; x += 3)
            EXPECT_EQ(ahead->GetPixel(x, y).ToHex(), direct->GetPixel(x, y).ToHex()) << x << "," << y;
    EXPECT_EQ(PicturePreload::waiting(), 0u);
    EXPECT_EQ(Texture::Load("Image/ahead"), ahead);
    {
        LogCapture logs;
        EXPECT_EQ(Texture::Load("Image/broken"), nullptr);
        EXPECT_TRUE(logs.Contains("picture is not PNG, JPEG or SVG: Image/broken", LogLevel::Error));
    }
    // What no loaded picture claimed is let go; the pictures still load when asked for.
    PicturePreload::Start({"Image/later", "Image/claimed"});
    auto claimed = Texture::Load("Image/claimed");
    ASSERT_NE(claimed, nullptr);
    PicturePreload::DropUnclaimed();
    EXPECT_EQ(PicturePreload::waiting(), 1u);
    EXPECT_EQ(claimed->GetPixel(2, 2).R8(), 255);
    EXPECT_EQ(PicturePreload::waiting(), 0u);
    auto later = Texture::Load("Image/later");
    ASSERT_NE(later, nullptr);
    EXPECT_EQ(later->width(), 16);
    EXPECT_EQ(later->GetPixel(2, 2).R8(), 255);
}

// A picture loaded when the start-up reads ahead for the next scene (the start screen shows it too) is
// kept as it is, with the renderer's copy, until the read-ahead is dropped, instead of decoded again.
TEST_F(PictureLoadTest, APictureLoadedWhenReadAheadIsKeptInsteadOfDecodedAgain) {
    WriteAsset("Image/shown.svg", Svg("width=\"8\" height=\"8\""));
    auto shown = Texture::Load("Image/shown");
    ASSERT_NE(shown, nullptr);
    std::weak_ptr<Texture> held = shown;
    PicturePreload::Start({"Image/shown"});
    EXPECT_EQ(PicturePreload::waiting(), 0u);
    shown.reset();  // the scene that showed it goes
    ASSERT_FALSE(held.expired());
    EXPECT_EQ(Texture::Load("Image/shown"), held.lock());
    PicturePreload::Drop();
    EXPECT_TRUE(held.expired());
}

// A shipped picture is decoded at its first draw: one whose header reads but whose data does not decode
// is found then, draws nothing and says so once.
TEST_F(PictureLoadTest, AShippedPictureThatDoesNotDecodeIsFoundAtItsFirstDrawAndSaidOnce) {
    std::string bad = kPng;
    bad[41] = 0x07;  // the IDAT data's zlib header names no known compression (and its CRC no longer fits)
    WriteAsset("Image/bad.png", bad);
    auto tex = Texture::Load("Image/bad");
    ASSERT_NE(tex, nullptr);
    EXPECT_EQ(tex->width(), 4);
    LogCapture logs;
    EXPECT_EQ(tex->GetPixel(1, 1).a, 0);
    EXPECT_EQ(tex->GetPixel(2, 2).a, 0);
    EXPECT_TRUE(logs.Contains("picture does not decode: Image/bad", LogLevel::Warning));
    EXPECT_EQ(logs.Count(LogLevel::Warning), 1u);
}

}  // namespace
}  // namespace tl
