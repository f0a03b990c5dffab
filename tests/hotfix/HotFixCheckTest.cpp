/*
 * Runs the whole download update against a local content server and checks what ends up on disk,
 * in the package registry and on the progress bar. A run reads the manifest, fetches the packages
 * not yet present, opens them so that their files replace shipped ones, and reports one outcome.
 * Further tests publish new versions, damage or delay the answers, or leave broken files behind,
 * and then check what the next run makes of it. The data folder and the recorded progress carry
 * over between runs of one test, which is how a second start is played.
 */
#include "hotfix/HotFixCheck.h"

#include <gtest/gtest.h>

#include <atomic>
#include <map>
#include <mutex>

#include "engine/core/AssetStore.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/crypto/Hash.h"
#include "engine/io/DataFolder.h"
#include "engine/io/Files.h"
#include "engine/pack/AssetPackage.h"
#include "hotfix/AssetsbundleManager.h"
#include "support/ContentServer.h"
#include "support/EngineFixture.h"

namespace tl {
namespace {

using test::ContentServer;
using test::Pack;
using test::Published;

class HotFix : public test::EngineTest {
protected:
    void SetUp() override {
        test::EngineTest::SetUp();
        // Each test gets a folder named after itself and emptied first, so downloads from an
        // earlier test run cannot count as present. TL_DATA_DIR must be set, as a null pointer
        // cannot be made into a std::string.
        data_ = std::string(std::getenv("TL_DATA_DIR")) + "/hotfix-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name();
        std::filesystem::remove_all(data_);
        DataFolder::SetOverride(data_);
    }
    void TearDown() override {
        AssetsbundleManager::ClearBundle();
        test::EngineTest::TearDown();
    }
    // One start: a fresh component runs the whole update; the outcome is "success", "failed",
    // "abandoned" or "" (nothing within the time).
    std::string Run(ContentServer& s, std::function<void(HotFixCheck&)> adjust = {}) {
        Node* n = Node::Create("hotfix");
        auto* c = n->AddComponent<HotFixCheck>();
        c->apiName = "live";
        // The first entry is a decoy, and the name of the second has blanks around it, so the
        // component has to trim names and pick by apiName instead of taking the first.
        c->urlItems = {{"other", "x", "y"}, {" live ", s.server.Url("/cfg"), s.server.Url("/assets")}};
        c->ProgressFloat = [this](float p) { floats.push_back(p); };
        c->ProgressString = [this](const std::string& t) { texts.push_back(t); };
        std::string outcome;
        c->callAbandoned = [&] { outcome = "abandoned"; };
        // Called after the defaults are in place and before the update starts, so a test can
        // override any setting, including urlItems[1], the entry in use.
        if (adjust) adjust(*c);
        c->StartHotFix([&] { outcome = "success"; }, [&] { outcome = "failed"; });
        test::FramesUntil([&] { return !outcome.empty(); }, 10);
        // The callbacks hold a reference to the local `outcome`, so the component is destroyed and
        // the world stepped once before the method returns.
        Destroy(n);
        World::Step(1.f / 60.f);
        return outcome;
    }
    std::string Out(const std::string& f) const { return data_ + "/HotFixAssets/" + f; }
    std::string data_;
    std::vector<float> floats;
    std::vector<std::string> texts;
};

TEST_F(HotFix, FirstStartDownloadsEveryPackageAndTheSecondNone) {
    // The shipped table says 10 and the published one 99, so the final read shows that the package
    // won over the shipped file.
    WriteAsset("csv/area.csv", "id,depth\r\n1,10\r\n");
    ContentServer s;
    std::vector<Published> pkgs = {Pack("csv", {{"csv/area.csv", "id,depth\r\n1,99\r\n"}}),
                                   Pack("image", {{"Image/a.txt", "a"}}),
                                   Pack("sound", {{"sound/b.txt", "b"}})};
    s.Publish(pkgs);
    ASSERT_EQ(Run(s), "success");
    EXPECT_EQ(s.PackageHits(), 3u);
    for (auto& p : pkgs) EXPECT_EQ(Files::Read(Out(p.File())), p.bytes);
    EXPECT_TRUE(Files::Exists(Out("files.json")));
    // One finished package of three puts the bar at 1/3. While the second is under way the text
    // reads (2/3)(33%): the count names the current package, the percentage covers those already
    // done.
    EXPECT_NE(std::find(floats.begin(), floats.end(), 1.f / 3.f), floats.end());
    EXPECT_NE(std::find(texts.begin(), texts.end(), AppConst::HotFixTip::tDownloading + " (2/3)(33%)"),
              texts.end());
    EXPECT_EQ(floats.back(), 1.f);
    EXPECT_EQ(texts.back(), AppConst::HotFixTip::tDownloadSuccess);
    EXPECT_EQ(AssetsbundleManager::Count(), 3u);
    EXPECT_EQ(AssetStore::ReadText("csv/area"), "id,depth\r\n1,99\r\n");

    // With the registry emptied, the second start has to open its packages from disk, and the
    // unchanged hit count shows that it did not download them again.
    AssetsbundleManager::ClearBundle();
    ASSERT_EQ(Run(s), "success");
    EXPECT_EQ(s.PackageHits(), 3u);  // nothing more
    EXPECT_EQ(AssetStore::ReadText("csv/area"), "id,depth\r\n1,99\r\n");
}

TEST_F(HotFix, TheBarMovesWithinAPackageAsItsBytesArrive) {
    std::string noise;
    // A small number generator makes bytes that hardly compress, so the package stays near 60000
    // bytes and arrives in several pieces. The top 8 bits are taken because the low bits of such a
    // generator repeat quickly.
    for (uint32_t x = 7; noise.size() < 60000;) noise += char((x = x * 1103515245u + 12345u) >> 24);
    ContentServer s;
    s.packages = ContentServer::Packages::Slow;
    s.Publish({Pack("aa", {{"a.bin", noise}}), Pack("bb", {{"b.bin", noise + "b"}})});
    ASSERT_EQ(Run(s), "success");
    // Half of the first package's bytes arrive before the pause: the bar stands near a quarter.
    EXPECT_TRUE(std::any_of(floats.begin(), floats.end(), [](float p) { return p > 0.1f && p < 0.4f; }));
    // With two packages, half of the first is 0.5 / 2 = 0.25. A bar that moved only per finished
    // package would show 0, 0.5 and 1, with nothing between 0.1 and 0.4; it must also never step
    // back.
    EXPECT_TRUE(std::is_sorted(floats.begin(), floats.end()));
}

TEST_F(HotFix, AChangedPackageComesUnderItsNewNameAndTheOldFileStays) {
    ContentServer s;
    auto v1 = Pack("csv", {{"csv/area.csv", "1"}});
    s.Publish({v1});
    ASSERT_EQ(Run(s), "success");
    auto v2 = Pack("csv", {{"csv/area.csv", "2"}});
    s.Publish({v2});
    ASSERT_EQ(Run(s), "success");
    EXPECT_TRUE(Files::Exists(Out(v1.File())));
    EXPECT_TRUE(Files::Exists(Out(v2.File())));
    // The registry keeps the first package registered under a name, so reading "2" also shows that
    // the second run let go of the csv package the first one had opened.
    EXPECT_EQ(AssetStore::ReadText("csv/area"), "2");
}

TEST_F(HotFix, FaultsFailTheUpdateAndKeepNothingDamaged) {
    auto good = Pack("aa", {{"csv/a.txt", "a"}});
    auto bad = Pack("bb", {{"csv/b.txt", std::string(3000, 'b')}});
    struct Case {
        const char* what;
        std::function<void(ContentServer&)> serve;
        const char* log;
    };
    // One flipped bit keeps the length the same, so only the md5 can reveal it. The truncated and
    // lengthened cases differ from the manifest in size as well.
    std::string flipped = bad.bytes;
    flipped[flipped.size() / 2] ^= 0x20;
    // Each case starts from a good publication and spoils one thing. Where Publish takes a second
    // argument, it replaces the bytes served for "bb" while the manifest still describes the
    // proper package. The last column is a piece of the error line that must be logged, which
    // tells a failed manifest from a failed package or a refused name.
    const Case cases[] = {
        {"manifest 404", [](ContentServer& s) { s.files.clear(); }, "下载配置文件失败"},
        {"package 404", [&](ContentServer& s) { s.files.erase("/assets/Other/" + bad.File()); },
         "下载文件失败"},
        {"bytes off the md5",
         [&](ContentServer& s) {
             s.Publish({good, bad}, {{"bb", flipped}});
         },
         "下载文件失败"},
        {"truncated",
         [&](ContentServer& s) {
             s.Publish({good, bad}, {{"bb", bad.bytes.substr(0, 100)}});
         },
         "下载文件失败"},
        {"longer than the manifest",
         [&](ContentServer& s) {
             s.Publish({good, bad}, {{"bb", bad.bytes + "x"}});
         },
         "下载文件失败"},
        {"manifest not JSON", [](ContentServer& s) { s.files["/cfg/Other/files.json"] = "{oops"; },
         "没有找到任何配置文件"},
        {"entry ../evil",
         [](ContentServer& s) {
             s.files["/cfg/Other/files.json"] =
                 R"({"count":1,"extension":".zip","fileList":[{"name":"../evil","md5":"0","size":1}]})";
         },
         "不安全"},
        {"entry /etc/x",
         [](ContentServer& s) {
             s.files["/cfg/Other/files.json"] =
                 R"({"count":1,"extension":".zip","fileList":[{"name":"/etc/x","md5":"0","size":1}]})";
         },
         "不安全"},
        {"extension with a folder",
         [](ContentServer& s) {
             s.files["/cfg/Other/files.json"] =
                 R"({"count":1,"extension":"/../../x","fileList":[{"name":"a","md5":"0","size":1}]})";
         },
         "不安全"},
        {"stalled server", [](ContentServer& s) { s.stall = 1500; }, "下载配置文件失败"},
        {"package stalls half way", [](ContentServer& s) { s.packages = ContentServer::Packages::Hang; },
         "sent nothing for 1 s"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Every round starts with an empty data folder and a new server, so a package kept from
        // one case cannot spare the next its download.
        std::filesystem::remove_all(data_);
        ContentServer s;
        s.Publish({good, bad});
        c.serve(s);
        LogCapture log;
        EXPECT_EQ(Run(s,
                      [](HotFixCheck& h) {
                          // Short limits let the two stalling cases fail within Run's own waiting
                          // time; otherwise the outcome would be empty instead of "failed". The 1
                          // here is the "1 s" in the expected log line.
                          h.manifestTimeout = 0.5;
                          h.packageStall = 1;
                      }),
                  "failed");
        EXPECT_TRUE(log.Contains(c.log, LogLevel::Error));
        EXPECT_FALSE(Files::Exists(Out(bad.File())));
        // The manifest is not stored after a failed update. The good package is not checked here,
        // since it may rightly remain, as the next test shows.
        EXPECT_FALSE(Files::Exists(Out("files.json")));
        // A package file is named from its name, md5 and extension, so "../evil" with md5 "0"
        // would land one level above HotFixAssets as evil-0.zip.
        EXPECT_FALSE(Files::Exists(data_ + "/evil-0.zip"));
        s.stall = 0;
    }
}

TEST_F(HotFix, APackageWrittenBeforeAFailureStaysAndCountsNextTime) {
    auto good = Pack("aa", {{"csv/a.txt", "a"}});
    auto bad = Pack("bb", {{"csv/b.txt", "b"}});
    ContentServer s;
    s.Publish({good, bad});
    // The manifest still lists the package, but its file is gone from the server. That request is
    // answered with an error and yet counts as a hit, which is why the total below is 3.
    s.files.erase("/assets/Other/" + bad.File());
    EXPECT_EQ(Run(s), "failed");
    EXPECT_EQ(texts.back(), AppConst::HotFixTip::tDownloadError);
    EXPECT_TRUE(Files::Exists(Out(good.File())));
    s.Publish({good, bad});
    EXPECT_EQ(Run(s), "success");
    EXPECT_EQ(s.PackageHits(), 3u);  // good once, bad twice
}

TEST_F(HotFix, AnInterruptedWriteLeavesNothingThatCountsAsPresent) {
    auto pkg = Pack("aa", {{"csv/a.txt", "a"}});
    ContentServer s;
    s.Publish({pkg});
    // What a process killed mid-write leaves: the temporary file only.
    Files::CreateFolders(Out(""));
    Files::WriteAtomic(Out(pkg.File()) + ".tmp-999999-1", pkg.bytes.substr(0, 10));
    std::filesystem::rename(Out(pkg.File()) + ".tmp-999999-1", Out(pkg.File() + ".tmp-999999-1"));
    EXPECT_EQ(Run(s), "success");
    EXPECT_EQ(s.PackageHits(), 1u);
    // The leftover is cleared away by the next run, and the single hit shows that it was not taken
    // for the package.
    EXPECT_FALSE(Files::Exists(Out(pkg.File() + ".tmp-999999-1")));
}

TEST_F(HotFix, ABrokenLocalPackageIsRemovedAndFetchedAgain) {
    auto pkg = Pack("aa", {{"csv/a.txt", "a"}});
    ContentServer s;
    s.Publish({pkg});
    ASSERT_EQ(Run(s), "success");
    Files::WriteAtomic(Out(pkg.File()), "garbage");
    LogCapture log;
    // The damaged file still has the expected name, so this run does not download it; opening it
    // fails and the file is removed. The run after that finds it absent and fetches it, which
    // makes two hits over three runs.
    EXPECT_EQ(Run(s), "failed");
    EXPECT_FALSE(Files::Exists(Out(pkg.File())));
    EXPECT_EQ(Run(s), "success");
    EXPECT_EQ(s.PackageHits(), 2u);
}

TEST_F(HotFix, PackageEntriesAreReadInMemoryAndNeverWrittenOut) {
    ContentServer s;
    // The first two names point outside the download folder if joined to a path: from
    // HotFixAssets, "../../evil.txt" leads to the parent of data_. The package is still accepted,
    // because its entries are only looked up by name in memory.
    s.Publish({Pack("aa", {{"../../evil.txt", "x"}, {"/tmp/evil.txt", "y"}, {"csv/a.txt", "a"}})});
    ASSERT_EQ(Run(s), "success");
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::path(data_).parent_path() / "evil.txt"));
    EXPECT_FALSE(Files::Exists(data_ + "/evil.txt"));
    // An entry whose name climbs out of the asset root cannot be read through the store either,
    // while its well-named neighbour can.
    EXPECT_EQ(AssetStore::ReadText("../../evil"), std::nullopt);
    EXPECT_EQ(AssetStore::ReadText("csv/a"), "a");
    auto listed = Files::ListFiles(Out(""));
    ASSERT_TRUE(listed);
    EXPECT_EQ(listed->size(), 2u);  // the package and the manifest, nothing unpacked beside them
}

// A content server whose certificate no authority signed is refused like one that does not answer.
TEST_F(HotFix, AServerWithAnUntrustedCertificateFailsTheUpdate) {
    auto dir = assets_ / "tls";
    ASSERT_TRUE(test::MakeSelfSignedCertificate(dir));
    test::LoopbackServerOf<httplib::SSLServer> tls((dir / "cert.pem").c_str(), (dir / "key.pem").c_str());
    tls.scheme = "https";
    // Atomic because the handler runs on the server's thread while the test reads the count.
    std::atomic<int> hits{0};
    // The answer would be a valid, empty manifest, so a client that accepted the certificate would
    // not end in "failed" for lack of content. The count stays 0 because the connection is refused
    // before any request is sent.
    tls.server.Get(R"(/(.*))", [&](const httplib::Request&, httplib::Response& r) {
        ++hits;
        r.set_content(R"({"count":0,"extension":".zip","fileList":[]})", "application/json");
    });
    tls.Start();
    ContentServer unused;
    LogCapture log;
    EXPECT_EQ(Run(unused, [&](HotFixCheck& h) { h.urlItems[1].apiCfg = tls.Url("/cfg"); }), "failed");
    EXPECT_TRUE(log.Contains("certificate", LogLevel::Error));
    EXPECT_EQ(hits, 0);
}

TEST_F(HotFix, AConfigurationWithoutAddressesStopsWithTheErrorLine) {
    ContentServer s;
    // An address made only of blanks counts as none, and so does an apiName that matches no entry.
    // Both end through callAbandoned, neither success nor failure, and before any request leaves.
    for (auto adjust : std::vector<std::function<void(HotFixCheck&)>>{
             [](HotFixCheck& h) { h.urlItems[1].apiAssets = "   "; },
             [](HotFixCheck& h) { h.apiName = "nope"; }}) {
        LogCapture log;
        EXPECT_EQ(Run(s, adjust), "abandoned");
        EXPECT_TRUE(log.Contains("> 的配置无效！", LogLevel::Error));
    }
    EXPECT_TRUE(s.hits.empty());
}

TEST_F(HotFix, WithoutAServerThePackagesShippedWithTheGameOpen) {
    auto pkg = Pack("csv", {{"csv/area.csv", "shipped"}});
    // The md5 must be that of the package bytes, because the shipped file is found under the name
    // built from it.
    FileMap map{"t", 1, ".zip", {{"csv", Hash::Md5Hex(pkg.bytes), int64_t(pkg.bytes.size())}}};
    WriteAsset("hotfix/files.json", AppConst::WriteFileMap(map));
    WriteAsset("hotfix/" + pkg.File(), pkg.bytes);
    ContentServer s;
    EXPECT_EQ(Run(s, [](HotFixCheck& h) { h.useHotfix = false; }), "success");
    EXPECT_EQ(AssetStore::ReadText("csv/area"), "shipped");
    // The percentage counts finished packages, so the first of one is announced at 0%.
    EXPECT_NE(std::find(texts.begin(), texts.end(), AppConst::HotFixTip::tLoadAssets + " (1/1)(0%)"),
              texts.end());
}

// A count of 2 beside a single entry is accepted, so readers must go by the length of fileList.
// Text in a number field, a negative size and a fileList that is not an array each make the whole
// manifest unreadable.
TEST(HotFixManifest, ReadsAndWritesTheRecordForm) {
    auto map = AppConst::ParseFileMap(
        R"({"buildTime":"b","count":2,"extension":".zip","fileList":[{"name":"a","md5":"m","size":3}]})");
    ASSERT_TRUE(map);
    EXPECT_EQ(map->count, 2);
    ASSERT_EQ(map->fileList.size(), 1u);
    EXPECT_EQ(map->fileList[0].size, 3);
    EXPECT_EQ(AppConst::ParseFileMap(AppConst::WriteFileMap(*map))->fileList[0].md5, "m");
    for (const char* bad :
         {"", "[]", R"({"count":"2"})", R"({"fileList":[{"size":-1}]})", R"({"fileList":{}})"})
        EXPECT_FALSE(AppConst::ParseFileMap(bad)) << bad;
    auto text = AppConst::WriteFileMap(*map);
    // The written fields keep a set order: buildTime, count, extension, fileList.
    EXPECT_LT(text.find("buildTime"), text.find("count"));
    EXPECT_LT(text.find("count"), text.find("extension"));
    EXPECT_LT(text.find("extension"), text.find("fileList"));
}

}  // namespace
}  // namespace tl
