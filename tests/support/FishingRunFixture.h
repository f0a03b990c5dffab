#pragma once
// A fishing scene over the real area tables and prefabs: the status flags, the world camera with its
// follower and darkness overlay, the run with its hook point, and the population under its parent.
// The sea can be emptied so that the run's own mechanics show without catches.
#include "engine/core/AssetStore.h"
#include "engine/core/Node.h"
#include "engine/render/Camera.h"
#include "engine/render/DarknessRenderer.h"
#include "fishing/CameraFollow.h"
#include "fishing/FishBase.h"
#include "fishing/FishManager.h"
#include "fishing/FishingLogic.h"
#include "fishing/Hook.h"
#include "support/GameFixture.h"

namespace tl::test {

class FishingRunTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        AssetStore::SetRoot(GameAssets());
    }
    // The scene of `area`; the population is complete on return.
    void Build(int area = 0) {
        LoadGame(area);
        status = Node::Create("Status")->AddComponent<GameStatus>();
        status->optimize = false;
        Node* camNode = Node::Create("Camera");
        camNode->SetPosition({0, 0, -10});
        camera = camNode->AddComponent<Camera>();
        follow = camNode->AddComponent<CameraFollow>();
        follow->targetCamera = camera;
        follow->zPoint = -10;
        follow->left = -10.8f;
        follow->right = 10.8f;
        deep = Node::Create("DeepLight", camNode)->AddComponent<DarknessRenderer>();
        Node* fishing = Node::Create("Fishing");
        fishing->SetActive(false);
        hookPoint = Node::Create("HookPoint", fishing);
        Node* camPos = Node::Create("PlayerCameraPos", fishing);
        camPos->SetPosition({0, 1, 0});
        fishParent = Node::Create("FishParent", fishing);
        run = fishing->AddComponent<FishingLogic>();
        run->hookPoint = hookPoint;
        run->playerCameraPos = camPos;
        run->cameraFollow = follow;
        run->cameraWord = camera;
        run->deepLight = deep;
        manager = fishing->AddComponent<FishManager>();
        manager->fishParent = fishParent;
        fishing->SetActive(true);
        FramesUntil([&] { return manager->ready; });
    }
    void EmptySea() {
        for (FishBase* f : manager->Swimmers()) Destroy(f->node());
        manager->fishLists.clear();
        manager->GSLIDS.clear();
        manager->GSLConfig.Reset();
        Frames(1);
    }
    Node* HookNode() const { return run->hook ? run->hook->node() : nullptr; }
    // Game seconds until the run is idle again (at most `limit`).
    float SecondsUntilIdle(float limit = 20) {
        int frames = 0;
        while (run->Phase() != "idle" && frames < limit * 60) {
            Frames(1);
            ++frames;
        }
        return static_cast<float>(frames) / 60.f;
    }

    GameStatus* status = nullptr;
    Camera* camera = nullptr;
    CameraFollow* follow = nullptr;
    DarknessRenderer* deep = nullptr;
    Node* hookPoint = nullptr;
    Node* fishParent = nullptr;
    FishingLogic* run = nullptr;
    FishManager* manager = nullptr;
};

}  // namespace tl::test
