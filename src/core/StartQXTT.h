#pragma once
// StartQXTT: a QX channel; its platform drives the whole login, so the start-up only hands over.
#include "core/IStart.h"

namespace tl {

class StartQXTT : public IStart {
    TL_COMPONENT_TYPE(StartQXTT)
public:
    void GetQuabData() {}
    // The platform's login never comes on the desktop: the start stays on the start screen, and the
    // log says why.
    void StartLogin(StartLoading* start) override;
};

}  // namespace tl
