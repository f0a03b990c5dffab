#pragma once
// Scenes: the build list (index 0 is the start scene), the active scene, the persistent set
// (DontDestroyOnLoad) and the hidden store of object templates.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Routine.h"

namespace tl {

class Node;

class Scene {
public:
    std::string name;
    int buildIndex = -1;
    Node* root() const { return root_.get(); }
    std::vector<Node*> GetRootNodes() const;

private:
    friend class SceneManager;
    std::unique_ptr<Node> root_;
};

class SceneLoadOperation : public AsyncOperation {
public:
    std::string sceneName;
    bool allowSceneActivation = true;
};

class SceneManager {
public:
    // Scene names in build order; a scene "Name" is the file assets/scenes/Name.json.
    static void SetBuildList(std::vector<std::string> names);
    static const std::vector<std::string>& BuildList();
    // Reads assets/scenes/build.json (an array of names) when present.
    static bool LoadBuildListFromAssets();

    static Scene& ActiveScene();
    static Node* ActiveRoot();
    static Node* PersistentRoot();
    static Node* TemplateRoot();

    // Replaces the active scene at the end of this frame. Unknown scenes log an error and change nothing.
    static bool LoadScene(int buildIndex);
    static bool LoadScene(const std::string& name);
    // Reads the scene in the next frame and switches at the end of it; isDone turns true after the switch.
    static std::shared_ptr<SceneLoadOperation> LoadSceneAsync(const std::string& name);
    // Loads the scene now (outside a frame: start-up, tests, tools).
    static bool LoadSceneNow(const std::string& name);
    // A load asked for (LoadScene, LoadSceneAsync) that the next frame carries out.
    static bool loadPending();

    // Moves a top-level node into the persistent set; children are moved with their top-level node.
    static void DontDestroyOnLoad(Node* node);

    // Frame loop plumbing.
    static void ApplyPendingLoad();
    static void UnloadAll();
};

}  // namespace tl
