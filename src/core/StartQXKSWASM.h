#pragma once
// StartQXKSWASM: a QX channel; its platform drives the whole login, so the start-up only hands over.
#include "core/IStart.h"

namespace tl {

class StartQXKSWASM : public IStart {
    TL_COMPONENT_TYPE(StartQXKSWASM)
public:
    void GetQuabData() {}
    // The platform's login never comes on the desktop: the start stays on the start screen, and the
    // log says why.
    void StartLogin(StartLoading* start) override;
};

}  // namespace tl
