#pragma once
// GameTables: what the save records need to know of the configuration tables, which sit above them.
// The tables answer here while they are loaded (config/ConfigInit.cpp fills `current` in), so a save can
// load, check and mend itself without knowing the tables' classes.
#include <optional>
#include <vector>

namespace tl {

class GameTables {
public:
    virtual ~GameTables() = default;

    // The tables in use, or nullptr before any are loaded.
    static const GameTables* Current() { return current ? current() : nullptr; }
    static inline const GameTables* (*current)() = nullptr;

    // The bait a new day fills up to.
    virtual int DefBait() const = 0;
    // The highest map index, and whether that map row exists and is open from the start.
    virtual int MapCount() const = 0;
    virtual bool MapOpenFromStart(int index) const = 0;
    // The fish table: whether it has rows, whether one has this id, the ids of one type in table order.
    virtual bool HasFishRows() const = 0;
    virtual bool HasFish(int id) const = 0;
    virtual std::vector<int> FishOfType(int type) const = 0;
    // The income bonus of a role or ship skin (a fraction), or nothing when the id has no row.
    virtual std::optional<float> RoleBuff(int id) const = 0;
    virtual std::optional<float> ShipBuff(int id) const = 0;
};

}  // namespace tl
