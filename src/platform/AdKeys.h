#pragma once
// Which configured ad unit of its kind a request means. Every request of the game uses key1.
namespace tl {

enum class AdKeys { key1 = 0, key2, key3, key4, key5, key6, key7, key8, key9, key10 };

}  // namespace tl
