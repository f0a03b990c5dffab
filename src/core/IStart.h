#pragma once
// IStart: base of the login variants of the publishing channels. The start-up attaches one to its own
// node, hands it the progress bar and text, and calls StartLogin.
#include "core/LoadingProgress.h"
#include "engine/core/Component.h"

namespace tl {

class StartLoading;

class IStart : public Component {
public:
    LoadingProgress progress;
    virtual void StartLogin(StartLoading* start) {}
};

}  // namespace tl
