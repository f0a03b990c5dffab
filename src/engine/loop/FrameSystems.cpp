#include "engine/loop/FrameSystems.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/platform/PlatformMessages.h"
#include "engine/render/Graphics.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasSystem.h"
#include "engine/ui/EventSystem.h"

namespace tl {

const std::vector<FrameSystem>& FrameSystems() {
    using P = World::Phase;
    static const std::vector<FrameSystem> list = {
        // Keys and pointer of this frame; then the platform's answers, which arrive between frames,
        // before any component's Start or Update sees the frame; then the UI's pointer events.
        {P::Input, "input", [] { Input::BeginFrame(); }},
        {P::Input, "platform messages", [] { PlatformMessages::Deliver(); }},
        {P::Input, "ui events", [] { EventSystem::Tick(); }},
        {P::Tweens, "tweens", [] { Tween::UpdateAll(Time::deltaTime(), Time::unscaledDeltaTime()); }},
        {P::Physics, "physics2d", [] { PhysicsWorld::Get().Step(Time::deltaTime()); }},
        // Layout before drawing, so a frame draws the rectangles it computed.
        {P::Render, "ui layout", [] { CanvasSystem::Update(); }},
        {P::Render, "graphics", [] { Graphics::RenderStep(); }},
        {P::EndOfFrame, "audio", [] { AudioSource::UpdateAll(); }},
    };
    return list;
}

namespace {
[[maybe_unused]] const bool gJoined = [] {
    for (const auto& s : FrameSystems()) World::AddSystem(s.phase, s.run, 0, std::string(s.name));
    return true;
}();
}  // namespace

}  // namespace tl
