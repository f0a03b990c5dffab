#pragma once

namespace tl {

// Names of the events on the EventManager.
struct EventKeys {
    static constexpr const char* refresh_money = "refresh_money";
    static constexpr const char* change_role = "change_role";
    static constexpr const char* change_ship = "change_ship";
};

}  // namespace tl
