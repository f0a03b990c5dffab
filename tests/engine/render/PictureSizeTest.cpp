// Pictures too large to hold are refused from their headers, before any decoder allocates for them.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Log.h"
#include "engine/render/PictureSize.h"
#include "engine/render/Texture.h"
#include "support/EngineFixture.h"

namespace tl {
namespace {

std::string PngHeader(uint32_t w, uint32_t h) {
    std::string s = "\x89PNG\r\n\x1a\n";
    s += std::string("\0\0\0\x0dIHDR", 8);
    for (uint32_t v : {w, h})
        for (int shift = 24; shift >= 0; shift -= 8) s += static_cast<char>((v >> shift) & 0xFF);
    s += std::string("\x08\x06\0\0\0", 5);
    return s;
}

std::string JpegHeader(uint16_t w, uint16_t h) {
    std::string s("\xFF\xD8\xFF\xE0\x00\x04\x00\x00", 8);  // SOI, a short APP0
    s += std::string("\xFF\xC0\x00\x11\x08", 5);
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
    for (auto& c : cases) {
        auto size = PictureSize::Read(c.bytes.data(), c.bytes.size());
        ASSERT_TRUE(size) << c.bytes;
        EXPECT_EQ(size->width, c.w) << c.bytes;
        EXPECT_EQ(size->height, c.h) << c.bytes;
        EXPECT_EQ(size->TooLarge(), c.tooLarge) << c.bytes;
    }
    EXPECT_FALSE(PictureSize::Read("GIF89a", 6));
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

}  // namespace
}  // namespace tl
