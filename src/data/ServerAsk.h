#pragma once
// ServerAsk: the client side of the cloud save service: the player id that names the save files and
// the switch of the cloud save.
#include <string>

namespace tl {

class ServerAsk {
public:
    static ServerAsk& Single();

    static constexpr const char* gameId = "tidelorn";
    // The cloud save is on; the local login variant switches it off.
    bool SERVER_OPEN = true;

    void SetOpenId(const std::string& id) { openId_ = id; }
    const std::string& OpenId() const { return openId_; }

private:
    std::string openId_;
};

}  // namespace tl
