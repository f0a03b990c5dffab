#pragma once
// SourceTree: where the game's source folder was when it was built (its assets beside it), for a
// program started from the build folder and for tests and benchmarks. The path lives in this one
// translation unit only, so that the compiler cache shares every other object between two clones
// of the repository in different folders.
#include <filesystem>

namespace tl {

class SourceTree {
public:
    static std::filesystem::path Root();
    static std::filesystem::path Assets() { return Root() / "assets"; }
};

}  // namespace tl
