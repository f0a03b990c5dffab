// Shared main of the test executables: every run gets its own temporary data folder, so no test can
// touch a player's saves, and the engine is shut down between tests by the fixtures that use it.
#include <gtest/gtest.h>

#include <unistd.h>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

int main(int argc, char** argv) {
    // mkdtemp, not the process id: under node every program has the same id, and suites run side by side.
    std::string pattern = (std::filesystem::temp_directory_path() / "tidelorn-test-XXXXXX").string();
    if (!mkdtemp(pattern.data())) {
        std::perror("tidelorn tests: mkdtemp");
        return 2;
    }
    std::filesystem::path dir = pattern;
    setenv("TL_TEST_RUN", dir.filename().c_str(), 1);  // for the fixtures' own folders
    setenv("TL_DATA_DIR", dir.c_str(), 1);
    setenv("XDG_DATA_HOME", dir.c_str(), 1);
    setenv("XDG_CONFIG_HOME", dir.c_str(), 1);  // no deployment settings of the machine reach a test
    setenv("HOME", dir.c_str(), 1);
    if (!std::getenv("SDL_VIDEODRIVER")) setenv("SDL_VIDEODRIVER", "dummy", 1);
    if (!std::getenv("SDL_AUDIODRIVER")) setenv("SDL_AUDIODRIVER", "dummy", 1);
    // A peer that closes while a test still writes (a refused upload) is a result to check, not a
    // reason for the whole program to die of SIGPIPE.
    std::signal(SIGPIPE, SIG_IGN);
    ::testing::InitGoogleTest(&argc, argv);
    int rc = RUN_ALL_TESTS();
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
    return rc;
}
