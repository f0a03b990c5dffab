/*
 * Checks the Base64, AES and hash helpers against known vectors and against input they must
 * refuse. Encoding and encryption are tested in both directions, so a result has to match the
 * expected text or size and also come back through the inverse call unchanged. Refusal arrives as
 * an empty optional, which the tests read as false.
 */
#include <gtest/gtest.h>

#include "engine/crypto/Aes.h"
#include "engine/crypto/Base64.h"
#include "engine/crypto/Hash.h"

namespace tl {
namespace {

TEST(Base64Test, EncodesStandardAlphabetWithPadding) {
    struct Case {
        std::string plain, encoded;
    };
    // The fifth case reaches the last two symbols of the alphabet: bits 11111011 11111111 split
    // into 62, 63 and 60 (four bits plus two zeros), giving "+/8" and one "=".
    for (const Case& c : std::vector<Case>{{"", ""},
                                           {"f", "Zg=="},
                                           {"fo", "Zm8="},
                                           {"foo", "Zm9v"},
                                           {"\xfb\xff", "+/8="},
                                           {"你好", "5L2g5aW9"}}) {
        EXPECT_EQ(Base64::Encode(c.plain), c.encoded);
        EXPECT_EQ(Base64::Decode(c.encoded), c.plain) << c.encoded;
    }
}

TEST(Base64Test, SkipsWhiteSpaceAndRejectsWhatIsNotBase64) {
    EXPECT_EQ(Base64::Decode(" Zm9v\r\nYmFy\t"), "foobar");
    // In order: length not a multiple of four, a foreign character, data after padding, a lone
    // symbol holding only 6 bits, leading padding, two padded texts joined, and the URL-safe "-".
    for (const char* bad : {"Zm9", "Zm9v!", "Zg=a", "Z===", "=Zg=", "Zg==Zg==", "Zm-v"})
        EXPECT_FALSE(Base64::Decode(bad).has_value()) << bad;
}

TEST(AesTest, EcbPadsWithAWholeBlockAndRoundTrips) {
    std::string key(16, 'k');
    // Lengths sit on both sides of a block edge: 15 bytes give 16, while 16 give 32, since a full
    // block still gains a padding block.
    for (size_t len : {0u, 1u, 15u, 16u, 17u, 32u}) {
        std::string plain(len, 'x');
        auto cipher = Aes::EncryptEcb(plain, key);
        ASSERT_TRUE(cipher);
        EXPECT_EQ(cipher->size(), (len / 16 + 1) * 16) << len;
        EXPECT_EQ(Aes::DecryptEcb(*cipher, key), plain);
    }
}

TEST(AesTest, KnownAnswerOfFips197) {
    // FIPS-197 appendix C.1 (one block; the padding block follows it).
    std::string key, plain;
    for (int i = 0; i < 16; ++i)
        key.push_back(static_cast<char>(i)), plain.push_back(static_cast<char>(i * 0x11));
    auto cipher = Aes::EncryptEcb(plain, key);
    ASSERT_TRUE(cipher);
    EXPECT_EQ(Hash::ToHex(cipher->substr(0, 16)), "69c4e0d86a7b0430d8cdb78070b4c55a");
}

TEST(AesTest, DecryptionRefusesBadInput) {
    std::string key(16, 'k');
    auto cipher = *Aes::EncryptEcb("hello", key);
    EXPECT_FALSE(Aes::DecryptEcb(cipher.substr(0, 15), key)) << "not whole blocks";
    // Even empty text encrypts to 16 bytes, so empty input cannot be a ciphertext.
    EXPECT_FALSE(Aes::DecryptEcb("", key));
    // Only malformed padding reveals the wrong key, and another key or text could by chance end in
    // valid padding, so these values matter.
    EXPECT_FALSE(Aes::DecryptEcb(cipher, std::string(16, 'q'))) << "wrong key breaks the padding";
    EXPECT_FALSE(Aes::EncryptEcb("x", "short")) << "a key must be 16 bytes";
}

TEST(AesTest, CbcDependsOnTheIv) {
    std::string key(16, 'k'), iv1(16, '1'), iv2(16, '2');
    // Exactly 32 characters, so the padding adds a third block.
    std::string plain = "the same text in two blocks, yes";
    auto a = *Aes::EncryptCbc(plain, key, iv1);
    auto b = *Aes::EncryptCbc(plain, key, iv2);
    EXPECT_NE(a, b);
    EXPECT_EQ(Aes::DecryptCbc(a, key, iv1), plain);
    EXPECT_FALSE(Aes::EncryptCbc(plain, key, "short iv"));
    // NIST SP 800-38A F.2.1, first block, then its padding block back off.
    auto unhex = [](std::string_view h) {
        std::string out;
        for (size_t i = 0; i < h.size(); i += 2)
            out.push_back(static_cast<char>(std::stoi(std::string(h.substr(i, 2)), nullptr, 16)));
        return out;
    };
    std::string nistKey = unhex("2b7e151628aed2a6abf7158809cf4f3c"),
                nistIv = unhex("000102030405060708090a0b0c0d0e0f");
    std::string nistPlain = unhex("6bc1bee22e409f96e93d7e117393172a");
    auto nist = Aes::EncryptCbc(nistPlain, nistKey, nistIv);
    ASSERT_TRUE(nist);
    ASSERT_EQ(nist->size(), 32u);
    EXPECT_EQ(Hash::ToHex(nist->substr(0, 16)), "7649abac8119b246cee98e9b12e9197d");
    EXPECT_EQ(Aes::DecryptCbc(*nist, nistKey, nistIv), nistPlain);
}

TEST(HashTest, KnownDigests) {
    EXPECT_EQ(Hash::Md5Hex(""), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(Hash::Md5Hex("abc"), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_EQ(Hash::Sha1Hex("abc"), "a9993e364706816aba3e25717850c26c9cd0d89d");
    EXPECT_EQ(Hash::Sha256Hex("abc"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
}

}  // namespace
}  // namespace tl
