// Decrypting WeChat's user data with vectors made by the openssl command line, the platform
// singletons and the utility fronts.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/SceneManager.h"
#include "engine/crypto/Base64.h"
#include "platform/DesktopPlatform.h"
#include "platform/TiktokLogin.h"
#include "platform/TiktokUtility.h"
#include "platform/WXBizDataCrypt.h"
#include "platform/WechatLogin.h"
#include "support/EngineFixture.h"

namespace tl {
namespace {

// 32 hex digits are 16 bytes, the key size of AES-128 and also its block size, which the IV must
// have. openssl takes both as hex, while Decrypt gets the same bytes in Base64.
constexpr const char* kKeyHex = "0123456789abcdeffedcba9876543210";
constexpr const char* kIvHex = "00112233445566778899aabbccddeeff";

// Two digits make one byte, so "0123" becomes 0x01 0x23, and a single digit left at the end is
// ignored. The result can hold zero bytes, so its length must come from the string.
std::string Hex(const std::string& hex) {
    std::string out;
    for (size_t i = 0; i + 1 < hex.size(); i += 2)
        out += static_cast<char>(std::stoi(hex.substr(i, 2), nullptr, 16));
    return out;
}

// Base64 of `plain` encrypted by `openssl enc -aes-128-cbc` (PKCS#7 padding is its default).
std::string OpensslEncrypt(const std::string& plain) {
    // The process id keeps test processes that run side by side from sharing a file. Passing the
    // text through a file also spares it any shell quoting.
    auto in = std::filesystem::temp_directory_path() / ("tl-wx-" + std::to_string(::getpid()));
    // The unnamed stream closes at the end of this statement, so the text is on disk before
    // openssl opens the file.
    std::ofstream(in, std::ios::binary) << plain;
    std::string cmd = std::string("openssl enc -aes-128-cbc -K ") + kKeyHex + " -iv " + kIvHex +
                      " -base64 -A -in " + in.string();
    std::string out;
    // If the command cannot run, the result is an empty string. The tests assert on that so that a
    // missing openssl is not taken for a decryption error.
    if (FILE* p = ::popen(cmd.c_str(), "r")) {
        char buf[512];
        size_t n;
        while ((n = std::fread(buf, 1, sizeof buf, p)) > 0) out.append(buf, n);
        ::pclose(p);
    }
    std::filesystem::remove(in);
    return out;
}

const std::string kAppId = "wx4f4bc4dec97d474b";
const std::string kSessionKey = Base64::Encode(Hex(kKeyHex));
const std::string kIv = Base64::Encode(Hex(kIvHex));

// The argument goes in just before the closing brace, so it must bring its own leading comma. An
// empty one gives valid JSON without a watermark.
std::string UserJson(const std::string& watermark) {
    return R"({"openId":"oGZUI0egBJY1zhBYw2KhdUfwVJJE","nickName":"深海渔夫","gender":1,"city":"广州")" +
           watermark + "}";
}

TEST(WXBizDataCryptTest, TheRightKeyOpensOpensslOutputWithChineseText) {
    std::string plain = UserJson(R"(,"watermark":{"timestamp":1477314187,"appid":")" + kAppId + R"("})");
    std::string data = OpensslEncrypt(plain);
    ASSERT_FALSE(data.empty()) << "openssl enc did not run";
    LogCapture log;
    // Equality with the whole input also shows that the padding is gone and that the Chinese text
    // came through byte for byte.
    EXPECT_EQ(WXBizDataCrypt::Decrypt(kAppId, kSessionKey, data, kIv), plain);
    EXPECT_EQ(log.Count(LogLevel::Error), 0u);
    for (const auto& line : log.lines()) EXPECT_EQ(line.text.find("深海渔夫"), std::string::npos);
}

TEST(WXBizDataCryptTest, EveryFailureLogsThenRaisesTheSameError) {
    const std::string good = OpensslEncrypt(UserJson(R"(,"watermark":{"appid":")" + kAppId + R"("})"));
    ASSERT_FALSE(good.empty());
    // It has the right length of 16 bytes, so the case gets past the length check and fails in the
    // decryption itself.
    const std::string wrongKey = Base64::Encode(Hex("ffeeddccbbaa99887766554433221100"));
    // Each case spoils one input and names the words its log line must contain, because the raised
    // error reads the same for all of them. The truncated data is 20 bytes long, which is not a
    // multiple of the 16-byte block.
    struct Case {
        const char* what;
        std::string key, data, iv;
        const char* cause;
    } cases[] = {
        {"wrong session key", wrongKey, good, kIv, "AesDecryptCBC"},
        {"other app id", kSessionKey, OpensslEncrypt(UserJson(R"(,"watermark":{"appid":"wx0000"})")), kIv,
         "appid differs"},
        {"no watermark", kSessionKey, OpensslEncrypt(UserJson("")), kIv, "watermark missing"},
        {"not JSON", kSessionKey, OpensslEncrypt("深海 not json"), kIv, "not a JSON object"},
        {"bad Base64 data", kSessionKey, "@@not*base64", kIv, "not valid Base64"},
        {"bad Base64 key", "%%%", good, kIv, "not valid Base64"},
        {"short key", Base64::Encode("short"), good, kIv, "16 bytes"},
        {"truncated data", kSessionKey, Base64::Encode(Base64::Decode(good)->substr(0, 20)), kIv,
         "AesDecryptCBC"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        LogCapture log;
        try {
            WXBizDataCrypt::Decrypt(kAppId, c.key, c.data, c.iv);
            // Records the failure without leaving the test, so the remaining cases still run.
            ADD_FAILURE() << "no error";
        } catch (const WXDecryptException& e) {
            EXPECT_STREQ(e.what(), "数据解密失败");
            EXPECT_TRUE(e.inner());
            // An ASSERT, because back() below needs at least one line.
            ASSERT_EQ(log.Count(LogLevel::Error), 1u);
            const auto& line = log.lines().back().text;
            EXPECT_EQ(line.rfind("微信数据解密失败: ", 0), 0u) << line;
            EXPECT_NE(line.find(c.cause), std::string::npos) << line;
            EXPECT_NE(line.find('\n'), std::string::npos);
            EXPECT_EQ(line.find(c.key), std::string::npos) << "the session key is never logged";
            EXPECT_EQ(line.find("深海渔夫"), std::string::npos);
        }
    }
}

class PlatformLoginTest : public test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The platform object is shared by the whole process and records calls, so it is cleared
        // before a test compares the list.
        DesktopPlatform::Reset();
        WriteAsset("scenes/One.json", R"({"roots": [{"name": "Cam"}]})");
        WriteAsset("scenes/Two.json", R"({"roots": [{"name": "Cam"}]})");
        SceneManager::SetBuildList({"One", "Two"});
        SceneManager::LoadSceneNow("One");
    }
};

TEST_F(PlatformLoginTest, ASecondInstanceIsDestroyedAndTheFirstSurvivesASceneChange) {
    auto* first = Node::Create("WechatLogin")->AddComponent<WechatLogin>();
    auto* second = Node::Create("WechatLogin2")->AddComponent<WechatLogin>();
    // A Ref turns empty when its node is destroyed, so it can still be asked afterwards, which the
    // plain pointer could not.
    Ref<Node> secondNode = second->node();
    Frames(1);
    EXPECT_FALSE(secondNode);
    EXPECT_EQ(WechatLogin::Instance.get(), first);
    SceneManager::LoadSceneNow("Two");
    Frames(1);
    EXPECT_EQ(WechatLogin::Instance.get(), first);
    auto* tt = Node::Create("TiktokLogin")->AddComponent<TiktokLogin>();
    EXPECT_EQ(TiktokLogin::Instance.get(), tt);
}

TEST_F(PlatformLoginTest, FrontsReachTheDesktopStandIn) {
    EXPECT_FALSE(TiktokUtility::CanAddShortcut());
    auto* login = Node::Create("WechatLogin")->AddComponent<WechatLogin>();
    login->title = {"钓上怪鱼", "刮鳞", "清藤壶"};
    login->shareImage1 = {"img-a", "img-b", "img-c"};
    // Both numbers count from 0: title 2 is the third one and image 1 is "img-b".
    login->Share(2, 1);
    login->Share(3, 0);  // no fourth title: nothing is shared
    bool subscribed = false;
    TiktokUtility::RequestFeed([] {});
    TiktokUtility::CheckFeedSubscribeStatus([&](bool s) { subscribed = s; });
    EXPECT_TRUE(subscribed);
    EXPECT_EQ(TiktokUtility::RankListName().rfind("海域", 0), 0u);
    // The exact list also shows that the refused share, CanAddShortcut and RankListName left no
    // entry.
    EXPECT_EQ(DesktopPlatform::Single().calls,
              (std::vector<std::string>{"OnShareAppMessage(清藤壶,img-b)", "RequestFeed",
                                        "CheckFeedSubscribeStatus"}));
}

}  // namespace
}  // namespace tl
