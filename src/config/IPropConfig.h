/*
 * A prop record whose single `name` drives both text and picture, so renaming it affects the two
 * lookups together.
 */
#pragma once
#include <memory>
#include <string>

namespace tl {

class Sprite;
class TableRow;

struct IPropConfig {
    int id = 0;  // 101 coins, 102 bait (GameConfig::PropType)
    std::string name;

    void Read(const TableRow& row);
    std::string PropName() const;
    std::string PropIconPath() const { return "Image/prop/" + name; }
    std::shared_ptr<Sprite> PropIcon() const;
};

}  // namespace tl
