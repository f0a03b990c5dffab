#pragma once
// The content check: every table, language key, prefab, scene, picture and sound the game loads,
// judged by the rules the game reads them with (see ContentCheck.cpp).
//
//     auto report = tl::app::CheckContent();  // what the asset store serves now
//     for (auto& line : report.problems) std::cout << line << "\n";
#include <cstddef>
#include <string>
#include <vector>

namespace tl::app {

struct ContentReport {
    std::vector<std::string> problems;  // one line each, naming the file
    size_t pictures = 0, keys = 0;      // pictures the records ask for, language keys in use
};

// Checks the content as the asset store serves it now: the assets folder, with the files of the
// registered packages laid over it. Leaves the scene world empty.
ContentReport CheckContent();

}  // namespace tl::app
