#pragma once
// What the upgrade shop asks of an upgrade row.
#include <memory>
#include <string>

namespace tl {

class Sprite;

class IShopViewData {
public:
    virtual ~IShopViewData() = default;
    virtual int Id() const = 0;
    virtual std::string Name() const = 0;
    virtual int Price() const = 0;
    virtual std::string AttDesc() const = 0;
    // Resource path of the icon sprite.
    virtual std::string IconPath() const = 0;
    // The icon through the resource cache (nullptr and an error line when it is missing).
    std::shared_ptr<Sprite> Icon() const;
    virtual int Level() const = 0;
    // Progress pips within the current tool: 1..5, or -1 for none.
    virtual int Progress() const = 0;
    virtual bool IsMaxLevel() const = 0;
};

}  // namespace tl
