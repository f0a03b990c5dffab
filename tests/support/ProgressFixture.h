#pragma once
// The real tables, language and screen prefabs of the game, with a crafted area record per test.
#include "engine/core/AssetStore.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "frame/ResourceManager.h"
#include "support/GameFixture.h"

namespace tl::test {

class ProgressTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        AssetStore::SetRoot(GameAssets());
        LoadGame(0);
    }
    void TearDown() override {
        ResourceManager::Single().Dispose();
        GameTest::TearDown();
    }
    // A live copy of a screen prefab, started.
    template <class T>
    T* Screen(const std::string& path) {
        Node* tmpl = ResourceManager::Single().LoadObject(path);
        if (!tmpl) return nullptr;
        Node* copy = Instantiate(tmpl);
        Frames(1);
        return copy->GetComponent<T>();
    }
    Node* Find(Node* root, const std::string& path) { return root->Find(path); }
};

}  // namespace tl::test
