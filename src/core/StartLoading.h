#pragma once
// StartLoading: drives the program from launch to the entry into the saved sea area: language table,
// the area's tables (one per frame), the channel's login variant, which loads the saves and enters.
#include <string>
#include <vector>

#include "core/LoadingProgress.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace tl {

class StartLoading : public Component {
    TL_COMPONENT_TYPE(StartLoading)
public:
    static constexpr const char* kAreaIndexKey = "AreaIndex";
    static constexpr int kFrameRate = 60;
    static constexpr float kStepTween = 0.2f;

    float waitTime = 8;
    LoadingProgress progress;
    // The login variant by component name; the plain release uses StartNormal.
    std::string loginVariant = "StartNormal";
    // The hot-update component of the HotFix step; made on the start-up's node when the scene has none.
    Ref<class HotFixManager> hotFixManager;

    void OnEnable() override;
    void Reflect(Reflector& r) override;

    // The pictures a scene file and the templates it places name (of a list of alternatives, the first),
    // for decoding them ahead.
    static std::vector<std::string> PicturesOfScene(const std::string& sceneFile);

    void LoadConfig();
    // The hot-update step, taken when a deployment names a content server: the update, then LoadConfig; a
    // failure offers a retry.
    void HotFix();
    void StartGame();
    // The simulated progress run: half the bar over waitTime seconds, then LoadConfig.
    Routine AppLoading();

    // The area whose tables were asked for (the saved "AreaIndex").
    int requestedArea() const { return requestedArea_; }
    // Target of the running progress tween (the bar's value once the tween ends).
    float progressTarget() const { return progressTarget_; }
    // Moves the bar to `to` over `seconds` (the login variants continue the start-up's bar).
    void TweenProgress(float to, float seconds);

private:
    Routine ProgressTween(float from, float to, float seconds);
    // The game scene's pictures and sounds decoded on worker threads while the start-up waits.
    Routine PreloadGameScene(int area);
    void OnConfigLoaded();
    bool startedOnce_ = false;
    int requestedArea_ = 0;
    float progressTarget_ = 0;
    RoutineId tween_ = 0;
};

}  // namespace tl
