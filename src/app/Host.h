#pragma once
// The game's host: starts the engine, runs the start scene in a window or headless, ends cleanly.
#include <string>

#include "app/Commands.h"

namespace tl::app {

struct HostOptions {
    bool headless = false;
    int frames = -1;  // -1: until the window closes (headless: until the script ends, else 1 frame)
    std::string scene;
    std::string script;
    std::string screenshot;
    bool debugUi = false;
    bool still = false;  // no ambient motion
    std::string ads;
    std::string adsBridge;
    std::string platform;  // mini-game platform whose panels show, over the login variant's
    std::string channel;   // login variant, over the deployment settings
};

void ApplyHostOptions(const CommonOptions& o);
int RunHost(const HostOptions& options);

}  // namespace tl::app
