#pragma once
// Games: the more-games list document, as served by the publisher:
//     {"games": [{"name": "Harbour Tales", "sprite": "https://cdn.example/ht.png", "gameId": "ht01",
//                 "show": true, "useAd": false, "unlocked": false}]}
// A missing field takes its default. The document comes from the network, so anything else that is not
// this shape (another type for a field, entries that are not objects) makes the whole text unreadable.
#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/GameItem.h"

namespace tl {

struct Games {
    // More entries than anyone shows in a panel; a longer list is cut here (with a warning) so a
    // broken or hostile server cannot make the panel start thousands of picture downloads.
    static constexpr size_t kMaxGames = 100;

    // Shared, because an entry's button and picture download refer to it after the list is replaced.
    std::vector<std::shared_ptr<GameItem>> games;

    // Nothing when the text is empty, is not JSON or is not the document above.
    static std::optional<Games> Parse(std::string_view text);
    // Sets show := false on every entry whose gameId, lower-cased and trimmed, is one of `ids`, each
    // lower-cased and trimmed.
    void Hide(const std::vector<std::string>& ids);
    // Lower case (ASCII letters) without the blanks at either end.
    static std::string Normalise(std::string_view id);
};

}  // namespace tl
