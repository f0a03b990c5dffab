#pragma once
// StartQXTT: a QX channel; its platform drives the whole login, so the start-up only hands over.
#include "core/IStart.h"

namespace tl {

class StartQXTT : public IStart {
    TL_COMPONENT_TYPE(StartQXTT)
public:
    void GetQuabData() {}
};

}  // namespace tl
