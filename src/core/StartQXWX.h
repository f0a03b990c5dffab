#pragma once
// StartQXWX: a QX channel; its platform drives the whole login, so the start-up only hands over.
#include "core/IStart.h"

namespace tl {

class StartQXWX : public IStart {
    TL_COMPONENT_TYPE(StartQXWX)
public:
    void GetQuabData() {}
    // The platform's login never comes on the desktop: the start stays on the start screen, and the
    // log says why.
    void StartLogin(StartLoading* start) override;
};

}  // namespace tl
