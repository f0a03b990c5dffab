#pragma once
// StartBiliBili: the local login with an empty player id.
#include "core/StartNormal.h"

namespace tl {

class StartBiliBili : public StartNormal {
    TL_COMPONENT_TYPE(StartBiliBili)
public:
    void StartLogin(StartLoading* start) override;
};

}  // namespace tl
