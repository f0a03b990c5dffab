/*
 * Keeps one active scene, a persistent one that survives scene changes and a container for
 * templates, all in a single static State whose containers are built on first use. LoadScene and
 * LoadSceneAsync only check the name and record a request; ApplyPendingLoad later carries it out
 * through LoadSceneNow. That parses the file completely before it destroys the old nodes, then
 * attaches the new roots and wakes them.
 */
#include "engine/core/SceneManager.h"

#include <algorithm>

#include "engine/core/AssetStore.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/Prefab.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

namespace tl {
namespace {

struct State {
    std::vector<std::string> build;
    std::unique_ptr<Scene> active;
    std::unique_ptr<Scene> persistent;
    std::unique_ptr<Node> templates;
    // Meaningful only while pending is true; the name stays behind after the load.
    std::string pendingName;
    bool pending = false;
    std::shared_ptr<SceneLoadOperation> asyncOp;
    uint64_t asyncFrame = 0;
};

State& St() {
    static State s;
    return s;
}

std::unique_ptr<Scene> MakeScene(std::string name, int index) {
    auto s = std::make_unique<Scene>();
    s->name = std::move(name);
    s->buildIndex = index;
    return s;
}

// The first match counts, so a name listed twice reports its lower index; -1 means the scene is
// outside the build list.
int IndexOf(const std::string& name) {
    auto& b = St().build;
    auto it = std::find(b.begin(), b.end(), name);
    return it == b.end() ? -1 : static_cast<int>(it - b.begin());
}

bool Known(const std::string& name) { return AssetStore::Exists("scenes/" + name); }

}  // namespace

std::vector<Node*> Scene::GetRootNodes() const {
    std::vector<Node*> v;
    for (size_t i = 0; i < root_->childCount(); ++i) v.push_back(root_->GetChild(i));
    return v;
}

void SceneManager::SetBuildList(std::vector<std::string> names) { St().build = std::move(names); }
const std::vector<std::string>& SceneManager::BuildList() { return St().build; }

// A missing list returns false silently and a malformed one is logged; either way the current list
// stays as it was.
bool SceneManager::LoadBuildListFromAssets() {
    auto text = AssetStore::ReadText("scenes/build");
    if (!text) return false;
    auto names = ParseStringArray(*text);
    if (!names) {
        LogError("scenes/build.json must be an array of scene names");
        return false;
    }
    SetBuildList(std::move(*names));
    return true;
}

Scene& SceneManager::ActiveScene() {
    auto& s = St();
    if (!s.active) {
        s.active = MakeScene("Untitled", -1);
        s.active->root_ = Node::MakeContainer("Untitled", true);
        // The back pointer is raw but stays valid, since the Scene lives on the heap and owns this
        // root.
        s.active->root_->scene_ = s.active.get();
    }
    return *s.active;
}

Node* SceneManager::ActiveRoot() { return ActiveScene().root(); }

Node* SceneManager::PersistentRoot() {
    auto& s = St();
    if (!s.persistent) {
        s.persistent = MakeScene("DontDestroyOnLoad", -1);
        s.persistent->root_ = Node::MakeContainer("DontDestroyOnLoad", true);
        s.persistent->root_->scene_ = s.persistent.get();
    }
    return s.persistent->root();
}

Node* SceneManager::TemplateRoot() {
    auto& s = St();
    if (!s.templates) s.templates = Node::MakeContainer("Templates", false);
    return s.templates.get();
}

bool SceneManager::LoadScene(int index) {
    auto& b = St().build;
    // Also refuses -1, the buildIndex of a scene outside the list, before it can index the vector.
    if (index < 0 || index >= static_cast<int>(b.size())) {
        LogError("LoadScene: no scene at build index " + std::to_string(index) + " (the build list has " +
                 std::to_string(b.size()) + "; see assets/scenes/build.json)");
        return false;
    }
    return LoadScene(b[index]);
}

bool SceneManager::LoadScene(const std::string& name) {
    if (!Known(name)) {
        LogError("LoadScene: no scene file scenes/" + name + ".json");
        return false;
    }
    St().pendingName = name;
    // True means accepted, not loaded. A second call before ApplyPendingLoad overwrites the name,
    // so the last request wins.
    St().pending = true;
    return true;
}

std::shared_ptr<SceneLoadOperation> SceneManager::LoadSceneAsync(const std::string& name) {
    auto op = std::make_shared<SceneLoadOperation>();
    op->sceneName = name;
    if (!Known(name)) {
        LogError("LoadSceneAsync: no scene file scenes/" + name + ".json");
        // An unknown name yields a finished operation rather than null, so a routine awaiting it
        // goes on without suspending.
        op->isDone = true;
        return op;
    }
    St().asyncOp = op;
    St().asyncFrame = Time::frameCount();
    return op;
}

bool SceneManager::LoadSceneNow(const std::string& name) {
    if (!AssetStore::Exists("scenes/" + name)) {
        LogError("LoadSceneNow: no scene file scenes/" + name + ".json");
        return false;
    }
    std::vector<std::unique_ptr<Node>> roots;
    bool loaded =
        AssetStore::LoadResolved("scenes/" + name, {"", ".json"},
                                 [&](const std::string& file, const std::string& text, bool, std::string*) {
                                     PrefabErrors errors;
                                     roots = LoadSceneTree(text, file, errors);
                                     for (auto& e : errors) LogError(e);
                                     if (errors.empty()) return true;
                                     roots.clear();
                                     return false;
                                 });
    // Returning here leaves the current scene untouched when the file fails to load.
    if (!loaded) return false;
    auto& s = St();
    // The old scene goes first, with its OnDisable/OnDestroy, so singletons of the new one take over.
    if (s.active) {
        Node* old = s.active->root();
        while (old->childCount() > 0) World::DestroyNodeNow(old->GetChild(old->childCount() - 1));
    }
    s.active = MakeScene(name, IndexOf(name));
    s.active->root_ = Node::MakeContainer(name, true);
    s.active->root_->scene_ = s.active.get();
    // Attach inert first, then wake the whole scene so every Awake sees all fields and refs set.
    Node* root = s.active->root();
    for (auto& r : roots) {
        r->parent_ = root;
        root->children_.push_back(std::move(r));
    }
    // Every root is entered into the world and has its active state refreshed before the first one
    // is awakened below.
    for (size_t i = 0; i < root->childCount(); ++i) {
        Node* c = root->GetChild(i);
        c->MarkDirty();
        c->SetInWorld(true);
        c->RefreshActive(true);
    }
    // Walks a copy of the root list because an Awake may move its node away. With roots A, B, C,
    // if A moved itself, B would slide to index 0 and a live index would go on to C.
    for (Node* c : s.active->GetRootNodes()) World::Awaken(c);
    return true;
}

void SceneManager::DontDestroyOnLoad(Node* node) {
    if (!node) return;
    // The whole tree moves, not just the given node. The climb ends where parent() is null, though
    // parent_ may still name the container that owns the tree.
    Node* top = node;
    while (top->parent()) top = top->parent();
    if (top->parent_ == PersistentRoot()) return;
    if (!top->parent_) return;
    auto owned = top->parent_->DetachChild(top);
    owned->parent_ = PersistentRoot();
    PersistentRoot()->children_.push_back(std::move(owned));
}

bool SceneManager::loadPending() { return St().asyncOp || St().pending; }

void SceneManager::ApplyPendingLoad() {
    auto& s = St();
    // A request made in frame 10 is served in frame 11 at the earliest.
    if (s.asyncOp && Time::frameCount() > s.asyncFrame) {
        auto op = std::move(s.asyncOp);
        s.asyncOp.reset();
        op->progress = 0.9f;
        LoadSceneNow(op->sceneName);
        op->progress = 1;
        // Means finished, not succeeded: the result of LoadSceneNow is not passed on.
        op->isDone = true;
    }
    if (s.pending) {
        // Cleared before the load, so a LoadScene called by code running during it stays set for
        // the next call. Coming after the async branch, this scene ends up active when both were
        // requested.
        s.pending = false;
        LoadSceneNow(s.pendingName);
    }
}

void SceneManager::UnloadAll() {
    auto& s = St();
    s.pending = false;
    s.asyncOp.reset();
    // The active scene is emptied first, so its teardown code can still reach persistent nodes.
    for (Scene* sc : {s.active.get(), s.persistent.get()}) {
        if (!sc) continue;
        Node* root = sc->root();
        while (root->childCount() > 0) World::DestroyNodeNow(root->GetChild(root->childCount() - 1));
    }
    s.active.reset();
    s.persistent.reset();
    s.templates.reset();
    AssetStore::ClearTemplates();
}

}  // namespace tl
