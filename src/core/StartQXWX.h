#pragma once
// StartQXWX: a QX channel; its platform drives the whole login, so the start-up only hands over.
#include "core/IStart.h"

namespace tl {

class StartQXWX : public IStart {
    TL_COMPONENT_TYPE(StartQXWX)
public:
    void GetQuabData() {}
};

}  // namespace tl
