// Shared main of the test executables: every run gets its own temporary data folder, so no test can
// touch a player's saves, and the engine is shut down between tests by the fixtures that use it.
#include <gtest/gtest.h>

#include <unistd.h>
#include <cstdlib>
#include <filesystem>
#include <string>

int main(int argc, char** argv) {
    auto dir = std::filesystem::temp_directory_path() / ("tidelorn-test-" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
    setenv("TL_DATA_DIR", dir.c_str(), 1);
    setenv("XDG_DATA_HOME", dir.c_str(), 1);
    setenv("XDG_CONFIG_HOME", dir.c_str(), 1);  // no deployment settings of the machine reach a test
    setenv("HOME", dir.c_str(), 1);
    if (!std::getenv("SDL_VIDEODRIVER")) setenv("SDL_VIDEODRIVER", "dummy", 1);
    if (!std::getenv("SDL_AUDIODRIVER")) setenv("SDL_AUDIODRIVER", "dummy", 1);
    ::testing::InitGoogleTest(&argc, argv);
    int rc = RUN_ALL_TESTS();
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
    return rc;
}
