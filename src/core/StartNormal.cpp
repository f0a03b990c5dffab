/*
 * Closes the server flag and sets the player id first, then loads both save records, and enters
 * the game last, so the entry finds the records in place.
 */
#include "core/StartNormal.h"

#include "core/AreaManager.h"
#include "data/GameData.h"
#include "data/ServerAsk.h"
#include "engine/core/Registry.h"

namespace tl {

TL_REGISTER_COMPONENT(StartNormal);

void StartNormal::LoginLocally(const std::string& playerId) {
    auto& server = ServerAsk::Single();
    server.SERVER_OPEN = false;
    server.SetOpenId(playerId);
    auto& data = GameData::Single();
    data.LoadDataUnion("");
    data.LoadDataMap("");
    AreaManager::Single().GoinGame();
}

void StartNormal::StartLogin(StartLoading*) { LoginLocally(kPlayerId); }

}  // namespace tl
