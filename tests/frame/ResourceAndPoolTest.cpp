// Resource caches and object pools.
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "frame/PoolManager.h"
#include "frame/ResourceManager.h"
#include "support/EngineFixture.h"

namespace tl {
namespace {

// The resource cache is a singleton that holds nodes, so it is emptied while the engine is still
// up. Otherwise the next test would find entries from this one.
class ResourceTest : public test::EngineTest {
protected:
    void TearDown() override {
        ResourceManager::Single().Dispose();
        EngineTest::TearDown();
    }
};

TEST_F(ResourceTest, CachesPerPathAndReloadsWhatTheEngineDropped) {
    WriteAsset("prefab/other/food_1.json", R"({"name": "food_1"})");
    auto& rm = ResourceManager::Single();
    Node* a = rm.LoadObject("prefab/other/food_1");
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(rm.LoadObject("prefab/other/food_1"), a);
    // Destruction takes effect within a frame, and the asset store keeps a template of its own.
    // Both must be gone before LoadObject has to read the file again.
    Destroy(a);
    Frames(1);
    AssetStore::ClearTemplates();
    Node* b = rm.LoadObject("prefab/other/food_1");
    ASSERT_NE(b, nullptr);
    // The name is compared and not the pointer, since a new node may be given the address of the
    // destroyed one.
    EXPECT_EQ(b->name, "food_1");
}

// Dispose destroys the templates; loading the same path again, at once or a frame later, gives a live one.
TEST_F(ResourceTest, LoadAfterDisposeGivesALiveTemplate) {
    WriteAsset("prefab/other/food_2.json", R"({"name": "food_2"})");
    auto& rm = ResourceManager::Single();
    // With 0 frames between, the old template is marked for destruction but still exists, and the
    // load must not return it. With 1 frame it is already gone. Running a frame after the load
    // shows that the new template was not caught up in the old one's removal.
    for (int framesBetween : {0, 1}) {
        Node* a = rm.LoadObject("prefab/other/food_2");
        ASSERT_NE(a, nullptr);
        rm.Dispose();
        Frames(framesBetween);
        Node* b = rm.LoadObject("prefab/other/food_2");
        ASSERT_NE(b, nullptr);
        EXPECT_FALSE(b->destroyRequested()) << framesBetween;
        Frames(1);
        EXPECT_EQ(rm.LoadObject("prefab/other/food_2"), b) << "still alive a frame later";
        EXPECT_EQ(b->name, "food_2");
    }
}

// A miss is not cached: two requests for the same path log two errors, the text asset makes three,
// and once the file exists the same request succeeds. The CRLF line ends come back unchanged.
TEST_F(ResourceTest, MissingPathsLogEveryTimeAndAreNotRemembered) {
    auto& rm = ResourceManager::Single();
    LogCapture logs;
    EXPECT_EQ(rm.LoadObject("prefab/none"), nullptr);
    EXPECT_EQ(rm.LoadObject("prefab/none"), nullptr);
    EXPECT_FALSE(rm.LoadTextAsset("csv/def/none").has_value());
    EXPECT_EQ(logs.Count(LogLevel::Error), 3u);
    EXPECT_TRUE(logs.Contains("没有找到资源：prefab/none", LogLevel::Error));
    WriteAsset("csv/def/none.csv", "id\r\n1\r\n");
    EXPECT_EQ(rm.LoadTextAsset("csv/def/none").value_or(""), "id\r\n1\r\n") << "a later request tries again";
}

TEST_F(ResourceTest, EditorFilePathFindsTheFileCaseInsensitively) {
    WriteAsset("Image/hook/Yugou_1.svg", "<svg/>");
    // The sidecar matches the asked-for spelling better than the picture does, yet the picture
    // must be chosen. The result carries the spelling found on disk, and no match gives an empty
    // string.
    WriteAsset("Image/hook/yugou_1.svg.meta", "");
    std::string p = ResourceManager::Single().EditorFilePath("Image/hook/yugou_1");
    EXPECT_TRUE(p.ends_with("/Image/hook/Yugou_1.svg")) << p;
    EXPECT_EQ(ResourceManager::Single().EditorFilePath("Image/hook/yugou_9"), "");
}

class PoolTest : public test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        pool = Node::Create("Pool")->AddComponent<PoolManager>();
        // PoolManager empties its node when it starts, so that has to happen before a test asks
        // for copies; they are children of the same node.
        Frames(1);
        tmpl = Node::Create("Break");
        tmpl->SetLocalPosition({3, 0, 0});
        // The template is inactive and off the origin, so the tests can see that a copy is
        // switched on and keeps its local position.
        tmpl->SetActive(false);
    }
    PoolManager* pool = nullptr;
    Node* tmpl = nullptr;
};

TEST_F(PoolTest, ReusesTheFirstFreeCopyInCreationOrder) {
    Node* a = pool->GetObj(tmpl);
    Node* b = pool->GetObj(tmpl);
    ASSERT_TRUE(a && b);
    EXPECT_NE(a, b);
    EXPECT_EQ(a->name, "Break");
    EXPECT_TRUE(a->activeSelf());
    EXPECT_EQ(a->parent(), pool->node());
    EXPECT_FLOAT_EQ(a->localPosition().x, 3) << "local placement of the template is kept";
    // Switching a copy off is what returns it to the pool. b is freed first, yet a is handed out
    // first, so the order of creation counts and not the order of release.
    b->SetActive(false);
    a->SetActive(false);
    EXPECT_EQ(pool->GetObj(tmpl), a);
    EXPECT_EQ(pool->GetObj(tmpl), b);
}

// Pools are keyed by the template's name, so both "Break" nodes draw on the same two copies. A
// full pool returns null, which callers have to expect. The limit counts per key, so "Spark" is
// still served.
TEST_F(PoolTest, TemplatesSharingANameShareAPoolAndAFullPoolReturnsNothing) {
    pool->maxCount = 2;
    Node* other = Node::Create("Break");
    other->SetActive(false);
    Node* a = pool->GetObj(tmpl);
    a->SetActive(false);
    EXPECT_EQ(pool->GetObj(other), a) << "same key, same pool";
    EXPECT_NE(pool->GetObj(tmpl), nullptr);
    EXPECT_EQ(pool->GetObj(tmpl), nullptr) << "maxCount copies all in use";
    Node* spark = Node::Create("Spark");
    EXPECT_NE(pool->GetObj(spark), nullptr) << "another key still gets a copy";
}

TEST_F(PoolTest, StartEmptiesThePoolRoot) {
    Node* root = Node::Create("Pool2");
    // A child placed under the pool node beforehand is gone after the first frame, so nothing that
    // should last belongs there.
    Node::Create("Leftover", root);
    root->AddComponent<PoolManager>();
    EXPECT_EQ(PoolManager::Instance.get(), root->GetComponent<PoolManager>()) << "the later pool is Instance";
    Frames(1);
    EXPECT_EQ(root->childCount(), 0u);
}

}  // namespace
}  // namespace tl
