/*
 * Reads the more-games list from JSON text and hides entries by game id. Parse is all or nothing
 * for the entries it reaches: one field of the wrong type discards the whole list. Hide compares
 * ids only after Normalise has treated both sides alike.
 */
#include "platform/Games.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"

namespace tl {

namespace {

using Json = nlohmann::json;

// False when the field is there with another type.
bool Take(const Json& o, const char* key, std::string& out) {
    // A missing or null field counts as success and leaves out at its default.
    auto it = o.find(key);
    if (it == o.end() || it->is_null()) return true;
    if (!it->is_string()) return false;
    out = it->get<std::string>();
    return true;
}

bool Take(const Json& o, const char* key, bool& out) {
    auto it = o.find(key);
    if (it == o.end() || it->is_null()) return true;
    if (!it->is_boolean()) return false;
    out = it->get<bool>();
    return true;
}

}  // namespace

std::optional<Games> Games::Parse(std::string_view text) {
    // With exceptions off, bad text gives a discarded value, which is not an object and so fails
    // the next check.
    Json doc = Json::parse(text.begin(), text.end(), nullptr, false);
    if (!doc.is_object()) return std::nullopt;
    Games out;
    auto list = doc.find("games");
    if (list == doc.end() || list->is_null()) return out;
    if (!list->is_array()) return std::nullopt;
    for (const Json& g : *list) {
        if (!g.is_object()) return std::nullopt;
        // Entry 101 must still be an object, but its fields and everything after it are not looked
        // at.
        if (out.games.size() == kMaxGames) {
            LogWarning("更多游戏列表过长，只显示前" + std::to_string(kMaxGames) + "个");
            break;
        }
        auto item = std::make_shared<GameItem>();
        if (!Take(g, "name", item->name) || !Take(g, "sprite", item->sprite) ||
            !Take(g, "gameId", item->gameId) || !Take(g, "show", item->show) ||
            !Take(g, "useAd", item->useAd) || !Take(g, "unlocked", item->unlocked))
            return std::nullopt;
        out.games.push_back(std::move(item));
    }
    return out;
}

// " HT01\n" becomes "ht01". Only A to Z change, so multi-byte UTF-8 characters pass through whole.
std::string Games::Normalise(std::string_view id) {
    auto blank = [](char c) {
        return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f';
    };
    size_t a = 0, b = id.size();
    while (a < b && blank(id[a])) ++a;
    while (b > a && blank(id[b - 1])) --b;
    std::string out(id.substr(a, b - a));
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return out;
}

// Only turns show off, never on; a blank id in the list matches entries with an empty gameId.
void Games::Hide(const std::vector<std::string>& ids) {
    std::vector<std::string> hidden;
    for (const auto& id : ids) hidden.push_back(Normalise(id));
    for (auto& g : games)
        if (std::find(hidden.begin(), hidden.end(), Normalise(g->gameId)) != hidden.end()) g->show = false;
}

}  // namespace tl
