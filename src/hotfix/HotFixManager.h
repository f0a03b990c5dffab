#pragma once
// HotFixManager: the hot update with its progress texts taken from the language table.
#include "hotfix/HotFixCheck.h"

namespace tl {

class HotFixManager : public HotFixCheck {
    TL_COMPONENT_TYPE(HotFixManager)
public:
    void StartHotFix(std::function<void()> success, std::function<void()> failed) override;
};

}  // namespace tl
