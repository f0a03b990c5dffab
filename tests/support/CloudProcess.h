#pragma once
// tidelorn-cloud as its own process (the binary the build made), for what only a process shows: its
// exit code, and a kill -9 in the middle of its work.
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace tl::test {

class CloudProcess {
public:
    // Starts TL_CLOUD_BINARY with `args`; its output goes to `logBase`.out and .err.
    CloudProcess(const std::vector<std::string>& args, const std::string& logBase)
        : out_(logBase + ".out"), err_(logBase + ".err") {
        // A log left by an earlier process must not be taken for this one's.
        std::remove(out_.c_str());
        std::remove(err_.c_str());
        pid_ = fork();
        if (pid_ == 0) {
            int o = open(out_.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
            int e = open(err_.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
            dup2(o, 1);
            dup2(e, 2);
            std::vector<char*> argv;
            static std::string binary = TL_CLOUD_BINARY;
            argv.push_back(binary.data());
            for (auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
            argv.push_back(nullptr);
            execv(argv[0], argv.data());
            _exit(127);
        }
    }
    ~CloudProcess() { Kill(); }
    CloudProcess(const CloudProcess&) = delete;
    CloudProcess& operator=(const CloudProcess&) = delete;

    // The port it listens on once it says so; 0 when it exits or stays silent.
    int WaitListening(int timeoutMs = 20000) {
        auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
        while (std::chrono::steady_clock::now() < until) {
            std::string text = Out();
            size_t at = text.find("listening on http://");
            if (at != std::string::npos) {
                size_t colon = text.find(':', at + 20);
                if (colon != std::string::npos && text.find('\n', colon) != std::string::npos)
                    return std::atoi(text.c_str() + colon + 1);
            }
            if (Exited()) return 0;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return 0;
    }
    // Waits for the process to end by itself; its exit code, -1 when it is still running then.
    int WaitExit(int timeoutMs = 20000) {
        auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
        while (std::chrono::steady_clock::now() < until) {
            if (Exited()) return code_;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return -1;
    }
    void Kill(int signal = SIGKILL) {
        if (pid_ > 0 && !Exited()) {
            kill(pid_, signal);
            waitpid(pid_, &status_, 0);
            code_ = WIFEXITED(status_) ? WEXITSTATUS(status_) : 128 + WTERMSIG(status_);
            pid_ = -1;
        }
    }
    std::string Out() const { return Slurp(out_); }
    std::string Err() const { return Slurp(err_); }

private:
    bool Exited() {
        if (pid_ <= 0) return true;
        if (waitpid(pid_, &status_, WNOHANG) != pid_) return false;
        code_ = WIFEXITED(status_) ? WEXITSTATUS(status_) : 128 + WTERMSIG(status_);
        pid_ = -1;
        return true;
    }
    static std::string Slurp(const std::string& path) {
        std::ifstream in(path);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }

    std::string out_, err_;
    pid_t pid_ = -1;
    int status_ = 0;
    int code_ = -1;
};

}  // namespace tl::test
