/*
 * Starts an Xvfb process on a display number that looks free, waits for its socket and only then
 * redirects DISPLAY and SDL_VIDEODRIVER to it. The destructor puts the variables back and ends the
 * server, so the object must outlive every window opened on it. When startup fails, the
 * environment stays untouched and ok() is false.
 */
#pragma once
// A private X server (Xvfb) for the length of a test, so a real window can be opened and read back
// without touching the desktop. Its socket is a local one; nothing listens on the network.
#include <SDL.h>
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>

extern char** environ;

namespace tl::test {

class PrivateDisplay {
public:
    // Starts the server and points SDL's video at it; ok() tells whether it came up.
    PrivateDisplay(int width = 1280, int height = 720) {
        // The process id spreads concurrent test programs over 150 to 449: id 1234 starts at 184.
        // Taken numbers are skipped up to 499, and the first successful spawn ends the loop
        // through pid_.
        for (int n = 150 + ::getpid() % 300; n < 500 && pid_ == 0; ++n) {
            if (std::filesystem::exists("/tmp/.X11-unix/X" + std::to_string(n)) ||
                std::filesystem::exists("/tmp/.X" + std::to_string(n) + "-lock"))
                continue;
            name_ = ":" + std::to_string(n);
            std::string screen = std::to_string(width) + "x" + std::to_string(height) + "x24";
            const char* argv[] = {"Xvfb",         name_.c_str(), "-screen", "0",
                                  screen.c_str(), "-nolisten",   "tcp",     nullptr};
            posix_spawn_file_actions_t io;
            posix_spawn_file_actions_init(&io);
            posix_spawn_file_actions_addopen(&io, 1, "/dev/null", O_WRONLY, 0);
            posix_spawn_file_actions_addopen(&io, 2, "/dev/null", O_WRONLY, 0);
            pid_t pid = 0;
            if (posix_spawnp(&pid, "Xvfb", &io, nullptr, const_cast<char**>(argv), environ) == 0) pid_ = pid;
            posix_spawn_file_actions_destroy(&io);
            if (!pid_) return;
            auto socket = "/tmp/.X11-unix/X" + std::to_string(n);
            // Waits at most 200 times 25 ms, about five seconds, since the spawn returns before
            // the server accepts clients.
            for (int i = 0; i < 200 && !std::filesystem::exists(socket); ++i)
                std::this_thread::sleep_for(std::chrono::milliseconds(25));
            ok_ = std::filesystem::exists(socket);
        }
        if (!ok_) return;
        if (const char* d = std::getenv("DISPLAY")) oldDisplay_ = d;
        if (const char* v = std::getenv("SDL_VIDEODRIVER")) oldDriver_ = v;
        // SDL picks its video driver when the subsystem starts, so a running one is shut down for
        // the next start to see the new variables.
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        ::setenv("DISPLAY", name_.c_str(), 1);
        ::setenv("SDL_VIDEODRIVER", "x11", 1);
    }
    ~PrivateDisplay() {
        if (ok_) {
            SDL_QuitSubSystem(SDL_INIT_VIDEO);
            Restore("DISPLAY", oldDisplay_);
            Restore("SDL_VIDEODRIVER", oldDriver_);
        }
        // Outside the ok_ check, because a server whose socket never appeared still has to be
        // ended and reaped.
        if (pid_) {
            ::kill(pid_, SIGTERM);
            ::waitpid(pid_, nullptr, 0);
        }
    }
    PrivateDisplay(const PrivateDisplay&) = delete;
    PrivateDisplay& operator=(const PrivateDisplay&) = delete;
    bool ok() const { return ok_; }
    const std::string& name() const { return name_; }

private:
    // An empty value stands for a variable that was not set before, so it is removed.
    static void Restore(const char* var, const std::string& value) {
        if (value.empty())
            ::unsetenv(var);
        else
            ::setenv(var, value.c_str(), 1);
    }
    pid_t pid_ = 0;
    bool ok_ = false;
    std::string name_, oldDisplay_, oldDriver_;
};

}  // namespace tl::test
