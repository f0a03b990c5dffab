// Prefab and scene files: loading, references, nested prefabs with overrides, copies and their errors.
#include <gtest/gtest.h>

#include "engine/core/AssetStore.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/Prefab.h"
#include "engine/core/Registry.h"
#include "support/EngineFixture.h"

namespace tl {
namespace {

// Carries one field of each kind the tests load: number, integer, text, node reference, component
// reference and a list of references. Its only behaviour is to note in Awake whether a reference
// was already resolved.
class Hook : public Component {
    TL_COMPONENT_TYPE(Hook)
public:
    float speed = 1;
    int hits = 0;
    std::string label;
    Ref<Node> rayPoint;
    Ref<Hook> partner;
    std::vector<Ref<Node>> marks;
    bool awokeWithRef = false;
    // Runs once a live copy exists. It stores a flag rather than checking here, so that a test can
    // also prove that Awake has not run.
    void Awake() override { awokeWithRef = static_cast<bool>(rayPoint); }
    // The names given here are the keys the JSON literals use and the names that error texts and
    // dumps show, so renaming one means changing those strings too. awokeWithRef is left out
    // because it records a result and is not loaded.
    void Reflect(Reflector& r) override {
        r("speed", speed);
        r("hits", hits);
        r("label", label);
        r("rayPoint", rayPoint);
        r("partner", partner);
        r("marks", marks);
    }
};
// Ties the "type": "Hook" entries in the JSON to this class. An unregistered name ends in the
// "unknown component type" error that "Nope" provokes further down.
TL_REGISTER_COMPONENT(Hook);

class PrefabTest : public test::EngineTest {};

TEST_F(PrefabTest, LoadsFieldsAndResolvesReferencesBeforeAwake) {
    // References are paths from the root of the file: "@Tip/Ray" is a grandchild, "@" the root
    // itself and "@:Hook" the Hook component on the root. The root names children that appear
    // later in the text, so references can only be resolved once the whole tree is built.
    WriteAsset("prefab/hook.json", R"({"name": "Hook", "position": [1, 2, 0], "rotation": 90,
        "components": [{"type": "Hook", "speed": 3.5, "label": "钩", "rayPoint": "@Tip/Ray",
                        "partner": "@:Hook", "marks": ["@Tip", "@"]}],
        "children": [{"name": "Tip", "active": false, "children": [{"name": "Ray"}]}]})");
    Node* tmpl = AssetStore::LoadTemplate("prefab/hook");
    ASSERT_NE(tmpl, nullptr);
    auto* h = tmpl->GetComponent<Hook>();
    EXPECT_FLOAT_EQ(h->speed, 3.5f);
    EXPECT_EQ(h->label, "钩");
    EXPECT_EQ(h->rayPoint.get(), tmpl->Find("Tip/Ray"));
    EXPECT_EQ(h->partner.get(), h);
    // The reference is already set on the template at this point, so a false flag means that Awake
    // did not run, not that it ran too early.
    EXPECT_FALSE(h->awokeWithRef) << "templates are inert";

    // Copying must map references onto the new tree before Awake runs; the flag and the pointer
    // checks below cover both halves of that rule.
    Node* copy = Instantiate(tmpl);
    auto* c = copy->GetComponent<Hook>();
    EXPECT_TRUE(c->awokeWithRef);
    EXPECT_EQ(c->rayPoint.get(), copy->Find("Tip/Ray")) << "refs inside the tree point at the copy";
    EXPECT_EQ(c->partner.get(), c);
    ASSERT_EQ(c->marks.size(), 2u);
    EXPECT_EQ(c->marks[0].get(), copy->Find("Tip"));
    EXPECT_EQ(c->marks[1].get(), copy);
    // Find also reaches inactive nodes, otherwise this line and the "Tip/Ray" lookups would get
    // null.
    EXPECT_FALSE(copy->Find("Tip")->activeSelf());
    // A single number as "rotation" is an angle in degrees about z, so 90 comes back as z = 90
    // within float rounding.
    EXPECT_NEAR(copy->localEulerAngles().z, 90, 1e-3);
    EXPECT_NEAR(copy->position().y, 2, 1e-5);
}

TEST_F(PrefabTest, RefsToOutsideTheCopiedTreeStay) {
    Node* outside = Node::Create("Outside");
    Node* src = Node::Create("Src");
    auto* h = src->AddComponent<Hook>();
    // Outside is not below Src and so has no counterpart in the copy. The copied field must keep
    // pointing at the same node rather than become null.
    h->rayPoint = outside;
    Node* copy = Instantiate(src);
    EXPECT_EQ(copy->GetComponent<Hook>()->rayPoint.get(), outside);
}

TEST_F(PrefabTest, NestedPrefabWithOverrides) {
    WriteAsset("prefab/hook.json", R"({"name": "Hook", "components": [{"type": "Hook", "speed": 1}],
        "children": [{"name": "Tip"}]})");
    // "name" and "position" replace the values of the nested root, while "override" is keyed by
    // component type and then by field. Its reference is resolved from the root of the outer file,
    // which is why it reads "@H1/Tip" and not "@Tip".
    WriteAsset("prefab/rod.json", R"({"name": "Rod", "children": [
        {"prefab": "prefab/hook", "name": "H1", "position": [0, -1, 0],
         "override": {"Hook": {"speed": 9, "rayPoint": "@H1/Tip"}}}]})");
    Node* rod = AssetStore::LoadTemplate("prefab/rod");
    ASSERT_NE(rod, nullptr);
    Node* h1 = rod->Find("H1");
    ASSERT_NE(h1, nullptr);
    EXPECT_FLOAT_EQ(h1->GetComponent<Hook>()->speed, 9);
    EXPECT_EQ(h1->GetComponent<Hook>()->rayPoint.get(), h1->Find("Tip"));
    EXPECT_FLOAT_EQ(h1->localPosition().y, -1);
}

TEST_F(PrefabTest, ErrorsNameTheFileAndNodePath) {
    // Each row pairs one faulty text with its error. The number rows differ by where they fail:
    // 1e400 does not fit a double, so the JSON itself is rejected, while 1e300 fits a double but
    // not a float (about 3.4e38) and is blamed on the field. 99999999999 is likewise beyond a
    // 32-bit int. A node without a usable name appears as 'Node' in the path.
    struct Case {
        const char* json;
        // Only a part of the message has to match, so a row may leave out the file name or the end
        // of the sentence.
        const char* expected;
    } cases[] = {
        {R"({"name": "A", "children": [{"name": "B", "components": [{"type": "Nope"}]}]})",
         "bad.json: node 'A/B': unknown component type \"Nope\""},
        {R"({"name": "A", "components": [{"type": "Hook", "sped": 2}]})",
         "bad.json: node 'A', Hook: unknown field \"sped\""},
        {R"({"name": "A", "components": [{"type": "Hook", "speed": "fast"}]})",
         "bad.json: node 'A', Hook.speed: expected a number"},
        {R"({"name": "A", "components": [{"type": "Hook", "rayPoint": "@Missing"}]})",
         "bad.json: node 'A', Hook.rayPoint: reference \"@Missing\" names no node"},
        {R"({"name": "A", "children": [{"name": "B"}], "components": [{"type": "Hook", "partner": "@B"}]})",
         "reference \"@B\" names no object of the field's type"},
        {R"({"name": "A", "components": [{"type": "Hook", "label": 5}]})", "Hook.label: expected a text"},
        {R"({"name": "A", "colour": 1})", "bad.json: node 'A': unknown key \"colour\""},
        {R"({"name": "A", "children": [{"prefab": "prefab/none"}]})",
         "prefab \"prefab/none\" does not exist"},
        {R"({"name": "A",)", "bad.json: not valid JSON"},
        // Wrong kinds and ranges: load errors naming the node, never an abort.
        {R"({"name": 5})", "bad.json: node 'Node': \"name\" must be a text"},
        {R"({"name": "A", "children": [{"name": ["B"]}]})", "node 'A/Node': \"name\" must be a text"},
        {R"({"name": "A", "tag": 3})", "node 'A': \"tag\" must be a text"},
        {R"({"name": "A", "layer": 99})", "node 'A': \"layer\" must be"},
        {R"({"name": "A", "components": [{"type": "Hook", "hits": 99999999999}]})",
         "node 'A', Hook.hits: integer 99999999999 is out of range"},
        {R"({"name": "A", "components": [{"type": "Hook", "speed": 1e400}]})", "bad.json: not valid JSON"},
        {R"({"name": "A", "components": [{"type": "Hook", "speed": 1e300}]})",
         "node 'A', Hook.speed: number 1e+300 is out of range"},
        {R"({"name": "A", "position": [1e300, 0]})", "node 'A': \"position\" must hold numbers a float"},
        {R"({"name": "A", "rotation": -1e300})", "node 'A': \"rotation\" is out of range"},
    };
    for (auto& c : cases) {
        PrefabErrors errors;
        // The text is passed in directly and "bad.json" serves only as the label in messages; no
        // such asset is written.
        auto tree = LoadPrefabTree(c.json, "bad.json", errors);
        // Stops the test before errors[0] would index an empty list. Only the first error is
        // compared, so a new check that reports earlier can break a row.
        ASSERT_FALSE(errors.empty()) << c.json;
        EXPECT_NE(errors[0].find(c.expected), std::string::npos) << errors[0];
    }
}

TEST_F(PrefabTest, TemplateLoadFailureLogsAndReturnsNull) {
    WriteAsset("prefab/broken.json", R"({"name": "A", "components": [{"type": "Nope"}]})");
    // Must exist before the load, since it can only see messages logged while it is alive.
    LogCapture logs;
    EXPECT_EQ(AssetStore::LoadTemplate("prefab/broken"), nullptr);
    EXPECT_TRUE(logs.Contains("unknown component type", LogLevel::Error));
    EXPECT_EQ(AssetStore::LoadTemplate("prefab/absent"), nullptr);
}

// A template the engine destroyed is loaded afresh, never handed out from the freed cache entry.
TEST_F(PrefabTest, DestroyedTemplatesLoadAgain) {
    WriteAsset("prefab/t.json", R"({"name": "T", "components": [{"type": "Hook", "speed": 2}]})");
    Node* first = AssetStore::LoadTemplate("prefab/t");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(AssetStore::LoadTemplate("prefab/t"), first) << "cached";
    // Destruction is deferred to the frame, so the old node is still in memory during the next
    // load. The cache therefore has to look at the destroy request and not merely at whether the
    // node still exists.
    Destroy(first);
    Node* again = AssetStore::LoadTemplate("prefab/t");  // same frame: the old one is about to go
    ASSERT_NE(again, nullptr);
    // Comparing addresses means something here because the first node has not been freed yet, so
    // its memory cannot have been reused.
    EXPECT_NE(again, first);
    EXPECT_FALSE(again->destroyRequested());
    Frames(1);
    Destroy(again);
    Frames(1);  // freed now
    Node* third = AssetStore::LoadTemplate("prefab/t");
    ASSERT_NE(third, nullptr);
    // After the node is really freed a new one may land at the same address, so this half checks
    // the loaded value instead of comparing pointers.
    EXPECT_EQ(third->GetComponent<Hook>()->speed, 2.f);
}

TEST_F(PrefabTest, DumpShowsActiveStatesAndFields) {
    Node* a = Node::Create("A");
    Node* b = Node::Create("B", a);
    b->SetActive(false);
    a->AddComponent<Hook>()->speed = 2;
    // With true the dump also lists field values, written as JSON, so the float 2 appears as 2.0.
    // Children are indented by two spaces per level, which is why the search text for B starts
    // with two.
    std::string dump = DumpTree(a, true);
    EXPECT_NE(dump.find("A [Hook"), std::string::npos) << dump;
    EXPECT_NE(dump.find("\"speed\":2.0"), std::string::npos) << dump;
    EXPECT_NE(dump.find("  B (inactive)"), std::string::npos) << dump;
}

}  // namespace
}  // namespace tl
