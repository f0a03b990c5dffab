#pragma once
// StartNormal: the local login of the plain release: no cloud save, player id "local", both save
// records from the local files, then the entry into the current sea area.
#include <string>

#include "core/IStart.h"

namespace tl {

class StartNormal : public IStart {
    TL_COMPONENT_TYPE(StartNormal)
public:
    static constexpr const char* kPlayerId = "local";
    void StartLogin(StartLoading* start) override;

protected:
    static void LoginLocally(const std::string& playerId);
};

}  // namespace tl
