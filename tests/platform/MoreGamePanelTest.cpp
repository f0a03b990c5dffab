// The more-games panel against a list and picture server on 127.0.0.1, with the panel prefab the game
// ships and an advertising implementation that holds the reward until the test grants it.
#include "platform/MoreGamePanel.h"

#include "core/Area0.h"

#include <gtest/gtest.h>

#include <map>
#include <mutex>

#include "engine/core/Log.h"
#include "engine/core/Registry.h"
#include "engine/io/Preferences.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/RawImage.h"
#include "platform/AdsBridge.h"
#include "platform/Games.h"
#include "support/LoopbackServer.h"
#include "support/ProgressFixture.h"

namespace tl {
namespace {

// A 4x4 red PNG.
const std::string kPng(
    "\x89PNG\r\n\x1a\n\x00\x00\x00\x0dIHDR\x00\x00\x00\x04\x00\x00\x00\x04\x08\x02\x00\x00\x00\x26\x93\x09"
    "\x29"
    "\x00\x00\x00\x10IDAT\x08\xd7\x63\xfc\xcf\x80\x00\x4c\x0c\x44\x71\x00\x33\xd1\x01\x07\xf1\xed\x50\x22"
    "\x00\x00\x00\x00IEND\xae\x42\x60\x82",
    73);

// The same picture with a header that claims 4096 x 4096 pixels: refused before anything decodes.
std::string HugePng() {
    // In a PNG the 8 signature bytes and the 8 bytes of chunk length and type come first, so bytes
    // 16 to 23 hold the width and then the height, big-endian. 00 00 10 00 is 0x1000, which is
    // 4096. The explicit length of 8 is needed because the literal begins with a zero byte and
    // would otherwise give an empty string.
    std::string p = kPng;
    p.replace(16, 8, std::string("\x00\x00\x10\x00\x00\x00\x10\x00", 8));
    return p;
}

// Serves files by path and counts every request.
class GameServer {
public:
    // One pattern catches each GET, so a path without a file is answered here too, with 404. The
    // handler runs on the server's own threads while the test calls Put and Hits, so the maps are
    // touched only under the lock.
    GameServer() {
        server.server.Get(R"(/(.*))", [this](const httplib::Request& req, httplib::Response& res) {
            std::lock_guard lock(mu_);
            // Counted before the lookup, so requests that end in 404 are in the totals as well.
            // The picture test waits on that for its missing file.
            ++hits_[req.path];
            auto it = files_.find(req.path);
            if (it == files_.end()) {
                res.status = 404;
                return;
            }
            res.status = it->second.first;
            res.set_content(it->second.second, "application/octet-stream");
        });
        server.Start();
    }
    // A second Put on the same path replaces the answer, which lets a test serve a broken list
    // first and a good one later.
    void Put(const std::string& path, const std::string& body, int status = 200) {
        std::lock_guard lock(mu_);
        files_[path] = {status, body};
    }
    int Hits(const std::string& path) {
        std::lock_guard lock(mu_);
        // A path nobody asked for gets an entry of 0 here, which leaves the sum in AllHits
        // unchanged.
        return hits_[path];
    }
    int AllHits() {
        std::lock_guard lock(mu_);
        int n = 0;
        for (auto& [p, h] : hits_) n += h;
        return n;
    }
    std::string Url(const std::string& path) const { return server.Url(path); }
    test::LoopbackServer server;

private:
    std::mutex mu_;
    std::map<std::string, std::pair<int, std::string>> files_;
    std::map<std::string, int> hits_;
};

// Holds a rewarded request until the test grants it.
class HeldAds : public Component, public IAdsBridge {
    TL_COMPONENT_TYPE(HeldAds)
public:
    int rewards = 0;
    // Starts at a key the panel is not expected to use, so finding key1 later proves that the
    // panel passed it.
    AdKeys key = AdKeys::key10;
    std::optional<std::string> point;
    Action action;
    void ShowAppOpen(AdKeys) override {}
    void ShowInterstitial(AdKeys, std::optional<std::string>) override {}
    // Keeps the success callback instead of calling it. The test grants the reward by calling
    // action() itself, the failure callback is dropped, and a second request would overwrite the
    // first one's callback.
    void ShowReward(AdKeys k, Action a, Failed, std::optional<std::string> p) override {
        ++rewards;
        key = k;
        point = std::move(p);
        action = std::move(a);
    }
    void ShowBanner(AdKeys) override {}
    void HideBanner(AdKeys) override {}
    void HideAllBanner() override {}
    void ShowCustomAd(AdKeys) override {}
    void HideCustomAd(AdKeys) override {}
    void HideAllCustomAd() override {}
};
TL_REGISTER_COMPONENT(HeldAds);

// The values go into the JSON without escaping, so callers pass text that is valid inside a JSON
// string. "unlocked" is written as false each time, so an entry that shows up unlocked must have
// got that state from somewhere other than the list.
std::string Entry(const std::string& name, const std::string& sprite, const std::string& id, bool show = true,
                  bool useAd = false) {
    return R"({"name": ")" + name + R"(", "sprite": ")" + sprite + R"(", "gameId": ")" + id +
           R"(", "show": )" + (show ? "true" : "false") + R"(, "useAd": )" + (useAd ? "true" : "false") +
           R"(, "unlocked": false})";
}

std::string List(const std::vector<std::string>& entries) {
    std::string out = R"({"games": [)";
    // The separator goes before each entry but the first, so no entries give {"games": []} and two
    // give one comma.
    for (size_t i = 0; i < entries.size(); ++i) out += (i ? ", " : "") + entries[i];
    return out + "]}";
}

class MoreGames : public test::ProgressTest {
protected:
    // Only the good picture is registered for each test. A test has to put its own list before it
    // shows a panel, or the server answers 404.
    void SetUp() override {
        ProgressTest::SetUp();
        srv.Put("/pic/a.png", kPng);
    }
    // A panel from the shipped prefab, started, pointed at the test server.
    MoreGamePanel* MakePanel(bool portrait, const std::string& list = "/games.json") {
        MoreGamePanel* p = Screen<MoreGamePanel>("prefab/ui/MoreGamePanel");
        p->url = srv.Url(list);
        p->isPortrait = portrait;
        return p;
    }
    // Shows the panel and waits until the download routine is through (entries made or not).
    void ShowAndWait(MoreGamePanel* p) {
        p->Show();
        // A failed ASSERT leaves only this helper, not the test that called it, so the callers
        // check the number of clones themselves before they index into them.
        ASSERT_TRUE(test::FramesUntil([&] { return !Loading(p); }));
    }
    // Looks at the indicators of both layouts, so the same wait works whichever way isPortrait is
    // set.
    static bool Loading(MoreGamePanel* p) { return p->loading1->activeSelf() || p->loading2->activeSelf(); }
    // The nodes in clones are the "Anim" children of the entries, not the entries themselves, so
    // these paths start below "Anim".
    static std::string Name(const Ref<Node>& anim) { return anim->Find("Name")->GetComponent<Label>()->text; }
    static bool AdMarker(const Ref<Node>& anim) { return anim->Find("PlayButton/Ad")->activeSelf(); }
    static RawImage* Icon(const Ref<Node>& anim) { return anim->Find("Icon")->GetComponent<RawImage>(); }
    // The list and pictures of a run outlive scenes but not the run.
    void Restart() {
        // Ends the old run before the next one loads, and rereads the preferences so that only
        // stored values carry over. Tests make their panel and advertising component again
        // afterwards instead of using the old pointers. The server is not part of the run and
        // keeps its files and counts.
        ResourceManager::Single().Dispose();
        World::Shutdown();
        Preferences::Single().Reload();
        LoadGame(0);
    }

    GameServer srv;
};

TEST(GamesList, ReadsTheDocumentAndRefusesAnythingElse) {
    auto games = Games::Parse(
        R"({"games": [{"name": "A", "sprite": "http://x/a.png", "gameId": "a1", "show": true, "useAd": true,
                       "unlocked": true}, {"name": "B"}]})");
    ASSERT_TRUE(games);
    ASSERT_EQ(games->games.size(), 2u);
    const GameItem& a = *games->games[0];
    EXPECT_EQ(a.name, "A");
    EXPECT_EQ(a.sprite, "http://x/a.png");
    EXPECT_EQ(a.gameId, "a1");
    EXPECT_TRUE(a.show && a.useAd && a.unlocked);
    const GameItem& b = *games->games[1];  // every missing field takes its default
    EXPECT_TRUE(b.sprite.empty() && b.gameId.empty());
    EXPECT_FALSE(b.show || b.useAd || b.unlocked);
    // An object without "games" is a valid list with no entries, unlike the empty text below,
    // which is refused.
    EXPECT_TRUE(Games::Parse("{}")->games.empty());

    // The inputs go wrong at different depths: no text, no JSON, the wrong root, the wrong type
    // for "games", for an entry or for a field, and a missing last brace. One bad field refuses
    // the whole document, not just its entry.
    for (const char* bad :
         {"", "  ", "not json", "[]", R"({"games": {}})", R"({"games": [1]})", R"({"games": [{"name": 5}]})",
          R"({"games": [{"show": "yes"}]})", R"({"games": [{"name": "A"}])"})
        EXPECT_FALSE(Games::Parse(bad)) << bad;

    std::string many = R"({"games": [)";
    // The bound is inclusive, so this writes one entry more than kMaxGames. The surplus is cut off
    // and the document still counts as readable.
    for (size_t i = 0; i <= Games::kMaxGames; ++i) many += std::string(i ? "," : "") + R"({"name": "g"})";
    LogCapture log;
    EXPECT_EQ(Games::Parse(many + "]}")->games.size(), Games::kMaxGames);
}

TEST(GamesList, HiddenIdsIgnoreLetterCaseAndSurroundingBlanks) {
    // Both sides are compared without outer blanks and letter case, but a blank inside the id
    // still counts and a longer id with the same beginning does not match. An empty id matches
    // nothing here.
    struct Case {
        const char* gameId;
        const char* hidden;
        bool shown;
    } cases[] = {
        {"tidelorn", "tidelorn", false},   {"  TideLorn\\t", "tidelorn", false},
        {"tidelorn", " TIDELORN ", false}, {"tide lorn", "tidelorn", true},
        {"tidelorn2", "tidelorn", true},   {"", "tidelorn", true},
    };
    for (const auto& c : cases) {
        auto games = Games::Parse(List({Entry("g", "", c.gameId)}));  // the id as JSON text
        ASSERT_TRUE(games);
        // Hide takes a whole list, and the id under test comes second so that a match on the first
        // element alone is not enough. A hit only turns show off, and the entry stays in games.
        games->Hide({"other", c.hidden});
        EXPECT_EQ(games->games[0]->show, c.shown) << "'" << c.gameId << "' vs '" << c.hidden << "'";
    }
}

TEST_F(MoreGames, ShowsTheListedGamesInTheChosenLayout) {
    // The shipped panel hides this game's own id; "hid" comes from the deployment's list.
    srv.Put("/games.json", List({Entry("Sunny Farm", srv.Url("/pic/a.png"), "sun"),
                                 Entry("Ourselves", srv.Url("/pic/a.png"), "  TideLorn "),
                                 Entry("Switched off", srv.Url("/pic/a.png"), "off", false),
                                 Entry("Reef Racer", srv.Url("/pic/a.png"), "reef", true, true),
                                 Entry("Hidden", srv.Url("/pic/a.png"), "HID")}));
    auto* panel = MakePanel(true);
    // Added before the panel is shown, because the ids are applied when the entries are made. The
    // trailing blank and the small letters must still match "HID".
    panel->hideAppIDs.push_back("hid ");
    ShowAndWait(panel);
    EXPECT_TRUE(panel->panel->activeSelf());
    EXPECT_TRUE(panel->portrait->activeSelf());
    EXPECT_FALSE(panel->landscape->activeSelf());
    EXPECT_FALSE(panel->empty1->activeSelf());
    // Five games are listed. "Ourselves" and "Hidden" go by their ids and "Switched off" by its
    // own flag, which leaves two in the order of the list.
    ASSERT_EQ(panel->clones.size(), 2u);
    EXPECT_EQ(Name(panel->clones[0]), "Sunny Farm");
    EXPECT_EQ(Name(panel->clones[1]), "Reef Racer");
    EXPECT_FALSE(AdMarker(panel->clones[0]));
    EXPECT_TRUE(AdMarker(panel->clones[1]));
    // The copies sit beside the hidden template, under the portrait list.
    EXPECT_EQ(panel->clones[0]->parent()->parent(), panel->item1->parent());
    EXPECT_FALSE(panel->item1->activeSelf());
    EXPECT_EQ(srv.Hits("/games.json"), 1);
    panel->Hide();
    EXPECT_FALSE(panel->panel->activeSelf());
}

// Per frame after the entries are made: when each entry first moves and how many frames it moves.
TEST_F(MoreGames, EntrancesStartTenFramesApartAtSpeedForty) {
    srv.Put("/games.json", List({Entry("A", "", "a"), Entry("B", "", "b"), Entry("C", "", "c")}));
    struct Case {
        bool portrait;
        int movingFrames;  // portrait: 1000 / 40; landscape: the diagonal to (1, 1, 1), 1.73 / 0.08
    } cases[] = {{true, 25}, {false, 22}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.portrait ? "portrait" : "landscape");
        LogCapture quiet;  // the entries have no pictures
        auto* panel = MakePanel(c.portrait);
        ShowAndWait(panel);
        ASSERT_EQ(panel->clones.size(), 3u);
        // Reads the one value that shows the movement: the x position for the portrait slide, the
        // x scale for the landscape growth from 0 to 1.
        auto progress = [&](size_t i) {
            Node* n = panel->clones[i].get();
            return c.portrait ? n->localPosition().x : n->localScale().x;
        };
        const float start = c.portrait ? MoreGamePanel::kPortraitStartX : 0.f, end = c.portrait ? 0.f : 1.f;
        std::vector<int> first(3, -1), moves(3, 0);
        std::vector<float> last = {start, start, start};
        // Nothing may have moved before the counted frames begin, or the first step would be
        // missing from the counts below.
        for (size_t i = 0; i < 3; ++i) EXPECT_EQ(progress(i), start);
        // The third entry starts 20 frames after the first and moves for at most 25, so 80 frames
        // leave room for the whole entrance.
        for (int frame = 1; frame <= 80; ++frame) {
            Frames(1);
            for (size_t i = 0; i < 3; ++i) {
                // The value of the last frame is compared exactly, so a frame counts as movement
                // only if it changed something. Waiting and finished entries add nothing.
                if (progress(i) == last[i]) continue;
                if (first[i] < 0) first[i] = frame;
                ++moves[i];
                last[i] = progress(i);
            }
        }
        // Only the distance between the starts is checked, since the frame in which the first
        // entry sets off depends on when the waiting ended.
        EXPECT_EQ(first[1] - first[0], 10);
        EXPECT_EQ(first[2] - first[0], 20);
        for (size_t i = 0; i < 3; ++i) {
            EXPECT_EQ(moves[i], c.movingFrames) << i;
            EXPECT_EQ(progress(i), end) << i;
        }
        EXPECT_FALSE(panel->Animating());
        // The portrait panel is removed before the landscape case makes its own.
        Destroy(panel->node());
        Frames(1);
    }
}

TEST_F(MoreGames, ASecondShowRequestsNothingAndReplaysTheEntrance) {
    srv.Put("/games.json",
            List({Entry("A", srv.Url("/pic/a.png"), "a"), Entry("B", srv.Url("/pic/a.png"), "b")}));
    auto* panel = MakePanel(true);
    panel->Show();
    panel->Show();  // while the list is on its way
    // Waits for the second picture and not just for the loading marks, because pictures can arrive
    // after the entries exist. The size check comes first so that clones[1] is not read too early.
    ASSERT_TRUE(
        test::FramesUntil([&] { return panel->clones.size() == 2 && Icon(panel->clones[1])->texture; }));
    // Two entries need 10 + 25 = 35 frames, so the entrance is over after 60.
    Frames(60);
    ASSERT_FALSE(panel->Animating());
    std::vector<Ref<Node>> firstClones = panel->clones;
    const int requests = srv.AllHits();
    EXPECT_EQ(srv.Hits("/games.json"), 1);
    // Both entries name the same address and each asks for it once, so with the list there have
    // been 1 + 2 = 3 requests. The two Show calls did not double them.
    EXPECT_EQ(srv.Hits("/pic/a.png"), 2);

    panel->Hide();
    panel->Show();
    Frames(1);
    // Compares the nodes themselves: a repeated Show moves the existing entries back to the start
    // and makes no new copies.
    EXPECT_EQ(panel->clones, firstClones);
    EXPECT_EQ(panel->clones[0]->localPosition().x, MoreGamePanel::kPortraitStartX);
    EXPECT_TRUE(panel->Animating());
    Frames(60);
    EXPECT_EQ(panel->clones[0]->localPosition().x, 0.f);
    EXPECT_EQ(srv.AllHits(), requests);

    // A new game scene in the same run makes its entries again, from the list and pictures it kept.
    Destroy(panel->node());
    Frames(1);
    auto* again = MakePanel(true);
    again->Show();
    // One frame is enough because the list and the pictures are already in memory and nothing has
    // to be downloaded.
    Frames(1);
    ASSERT_EQ(again->clones.size(), 2u);
    for (const auto& anim : again->clones) {
        EXPECT_TRUE(Icon(anim)->texture);
        EXPECT_FLOAT_EQ(Icon(anim)->color.a, 1.f);
    }
    // The picture hangs on the game in the shared list, not on the panel, which is why it outlives
    // the destroyed panel.
    EXPECT_EQ(Icon(again->clones[0])->texture, MoreGamePanel::gameCfg().games[0]->texture);
    EXPECT_EQ(srv.AllHits(), requests);
}

TEST_F(MoreGames, AFailedOrUnreadableListLeavesThePanelEmptyUntilTheNextShow) {
    // The 500 answer carries {}, which Games::Parse accepts, so only the status can make that case
    // fail. An empty body with status 200 is logged like an unreadable one.
    struct Case {
        int status;
        const char* body;
        const char* logged;
    } cases[] = {{500, "{}", "配置获取失败："},
                 {200, "<html>not a list</html>", "配置文件内容为空或json格式不正确"},
                 {200, "", "配置文件内容为空或json格式不正确"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.logged);
        srv.Put("/games.json", c.body, c.status);
        auto* panel = MakePanel(false);
        {
            // The capture covers the failing show only, so the message cannot come from the
            // successful show further down.
            LogCapture log;
            ShowAndWait(panel);
            EXPECT_TRUE(log.Contains(c.logged, LogLevel::Error));
        }
        EXPECT_TRUE(panel->clones.empty());
        EXPECT_TRUE(panel->empty2->activeInHierarchy());

        // The same panel gets a good list at the same address. A failed list is not kept, so the
        // next Show asks again.
        srv.Put("/games.json", List({Entry("A", srv.Url("/pic/a.png"), "a")}));
        ShowAndWait(panel);
        ASSERT_EQ(panel->clones.size(), 1u);
        EXPECT_FALSE(panel->empty2->activeSelf());
        Destroy(panel->node());
        // Without a new run the next case would find this case's good list still in memory and
        // never ask the server for its bad one.
        Restart();
    }
    // Three cases, each with one failed and one successful show, give 6 requests.
    EXPECT_EQ(srv.Hits("/games.json"), 6);
}

TEST_F(MoreGames, APictureThatFailsOnlyLogsAndLeavesItsEntryClear) {
    srv.Put("/pic/text.png", "<html>nothing here</html>");
    srv.Put("/pic/huge.png", HugePng());
    // The signature and header take 33 bytes, so cutting at 40 keeps a believable size and loses
    // the pixel data.
    srv.Put("/pic/broken.png", kPng.substr(0, 40));
    // The 73 bytes of the picture put the body that far over the limit. It still begins as a valid
    // PNG, so only its size can get it refused.
    srv.Put("/pic/heavy.png", kPng + std::string(MoreGamePanel::kMaxPictureBytes, '\0'));
    struct Case {
        const char* path;
        const char* logged;  // empty: the picture shows
    } cases[] = {{"/pic/a.png", ""},
                 {"/pic/missing.png", "图片下载失败："},
                 {"/pic/heavy.png", "图片下载失败："},
                 {"/pic/text.png", "图片解码失败"},
                 {"/pic/huge.png", "图片解码失败"},
                 // A cut-off PNG never reaches the decoder, which would read past the bytes it got.
                 {"/pic/broken.png", "图片解码失败：图片不完整"}};
    std::vector<std::string> entries;
    // The path doubles as name and id, and it is also part of the picture's address.
    for (const auto& c : cases) entries.push_back(Entry(c.path, srv.Url(c.path), c.path));
    srv.Put("/games.json", List(entries));
    auto* panel = MakePanel(false);
    LogCapture log;
    panel->Show();
    ASSERT_TRUE(test::FramesUntil([&] {
        int done = 0;
        for (const auto& c : cases) done += srv.Hits(c.path);
        // Waits until each picture has been asked for exactly once and the good one is in place. A
        // request is counted before its answer is sent, so the refusals may still be on their way,
        // hence the extra frames below.
        return done == int(std::size(cases)) && Icon(panel->clones[0])->texture;
    }));
    Frames(30);  // the failures' answers
    ASSERT_EQ(panel->clones.size(), std::size(cases));
    for (size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].path);
        RawImage* icon = Icon(panel->clones[i]);
        bool shows = *cases[i].logged == 0;
        EXPECT_EQ(icon->texture != nullptr, shows);
        EXPECT_FLOAT_EQ(icon->color.a, shows ? 1.f : 0.f);
        if (!shows) {
            bool found = false;
            for (const auto& line : log.lines())
                found |= line.level == LogLevel::Error &&
                         line.text.find(cases[i].logged) != std::string::npos &&
                         line.text.find(cases[i].path) != std::string::npos;
            EXPECT_TRUE(found);
        }
    }
    // The width matches the 4x4 source, so the texture holds the decoded picture.
    EXPECT_EQ(Icon(panel->clones[0])->texture->width(), 4);
}

TEST_F(MoreGames, AnAdvertisementUnlockOutlivesARestart) {
    // Both games ask for an advertisement, so the second one shows that a grant unlocks just the
    // game whose button was pressed.
    srv.Put("/games.json", List({Entry("Reef Racer", srv.Url("/pic/a.png"), "reef", true, true),
                                 Entry("Other", srv.Url("/pic/a.png"), "other", true, true)}));
    auto* ads = Node::Create("ads")->AddComponent<HeldAds>();
    // Set before the button is pressed, so that the reward request ends up in this component.
    AdsBridge::Instance().SetAds(ads);
    auto* panel = MakePanel(false);
    ShowAndWait(panel);
    ASSERT_EQ(panel->clones.size(), 2u);
    ASSERT_TRUE(AdMarker(panel->clones[0]));

    // The entry is the parent of the "Anim" node kept in clones, so from here the button is found
    // under "Anim/PlayButton".
    Node* entry = panel->clones[0]->parent();
    panel->clones[0]->Find("PlayButton")->GetComponent<Button>()->Press();
    EXPECT_EQ(ads->rewards, 1);
    EXPECT_EQ(ads->key, AdKeys::key1);
    EXPECT_FALSE(ads->point);
    // Nothing is granted before the advertisement says so.
    EXPECT_TRUE(AdMarker(panel->clones[0]));
    EXPECT_FALSE(Preferences::Single().HasKey("moreReef Racer"));
    ads->action();
    EXPECT_FALSE(AdMarker(panel->clones[0]));
    EXPECT_TRUE(AdMarker(panel->clones[1]));
    // The key is "more" followed by the game's name, not its id "reef", so the name is what ties a
    // stored unlock to its game.
    EXPECT_EQ(Preferences::Single().GetInt("moreReef Racer"), 1);
    // Unlocked, the button asks for no more advertisements.
    {
        LogCapture log;
        entry->Find("Anim/PlayButton")->GetComponent<Button>()->Press();
        EXPECT_TRUE(log.Contains("跳转游戏", LogLevel::Warning));
    }
    EXPECT_EQ(ads->rewards, 1);

    Restart();
    ads = Node::Create("ads")->AddComponent<HeldAds>();
    AdsBridge::Instance().SetAds(ads);
    panel = MakePanel(false);
    ShowAndWait(panel);
    ASSERT_EQ(panel->clones.size(), 2u);
    // The server still sends "unlocked": false, so the missing marker can only come from the
    // stored preference.
    EXPECT_FALSE(AdMarker(panel->clones[0]));
    EXPECT_TRUE(AdMarker(panel->clones[1]));
    // One request for each run: the list is kept within a run but fetched again after Restart.
    EXPECT_EQ(srv.Hits("/games.json"), 2);
    panel->clones[0]->Find("PlayButton")->GetComponent<Button>()->Press();
    EXPECT_EQ(ads->rewards, 0);
}

// Without a list address the dock has nothing to offer, so the area keeps the button hidden.
TEST_F(MoreGames, TheDockButtonShowsOnlyWithAnAddressAndOpensThePanel) {
    srv.Put("/games.json", List({Entry("A", srv.Url("/pic/a.png"), "a")}));
    for (bool configured : {false, true}) {
        SCOPED_TRACE(configured);
        auto* panel = MakePanel(false);
        // Cleared before Init, which decides whether the button shows.
        if (!configured) panel->url.clear();
        Node* areaNode = Node::Create("Scene_0");
        Node* button = Node::Create("MoreGame", areaNode);
        auto* area = areaNode->AddComponent<Area0>();
        area->tMoreGame = button;
        area->Init();
        EXPECT_EQ(button->activeSelf(), configured);
        if (configured) {
            area->ClickMoreGame();
            // The panel counts as showing right after the click, with no frame run and no list
            // received.
            EXPECT_TRUE(panel->contentShowing());
        }
        Destroy(areaNode);
        Destroy(panel->node());
        Frames(1);
    }
}

}  // namespace
}  // namespace tl
