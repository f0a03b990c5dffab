#pragma once
// A PostgreSQL server of the test's own: Debian's initdb and pg_ctl (never whatever else is on the
// PATH) make a cluster in a temporary folder and serve it on a free port of 127.0.0.1. PostgreSQL
// refuses to run as root, so as root the server runs as the unprivileged "postgres" user the package
// creates (or "nobody").
#include <fcntl.h>
#include <grp.h>
#include <libpq-fe.h>
#include <netinet/in.h>
#include <pwd.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace tl::test {

class TempPostgres {
public:
    // `durable`: the server syncs its writes as in production (benchmarks); tests skip that.
    explicit TempPostgres(bool durable = false) : durable_(durable) {
        bin_ = FindBin();
        if (bin_.empty())
            throw std::runtime_error("PostgreSQL is not installed (scripts/install-deps installs it)");
        char pattern[] = "/tmp/tl-pg-XXXXXX";
        if (!mkdtemp(pattern)) throw std::runtime_error("cannot make a temporary folder");
        dir_ = pattern;
        if (geteuid() == 0) {
            passwd* user = getpwnam("postgres");
            if (!user) user = getpwnam("nobody");
            if (!user) throw std::runtime_error("no unprivileged user to run PostgreSQL as");
            uid_ = user->pw_uid;
            gid_ = user->pw_gid;
            if (chown(dir_.c_str(), uid_, gid_) != 0) throw std::runtime_error("cannot hand the folder over");
        }
        if (Run({bin_ + "/initdb", "-D", dir_ + "/data", "-U", "tidelorn", "-A", "trust", "-E", "UTF8",
                 "--locale=C", "--no-sync"},
                dir_ + "/initdb.log") != 0)
            throw std::runtime_error("initdb failed: " + Slurp(dir_ + "/initdb.log"));
        port_ = FreePort();
        Start();
    }
    ~TempPostgres() {
        if (running_)
            Run({bin_ + "/pg_ctl", "-D", dir_ + "/data", "-m", "immediate", "-w", "stop"}, "/dev/null");
        std::error_code ignored;
        std::filesystem::remove_all(dir_, ignored);
    }
    TempPostgres(const TempPostgres&) = delete;
    TempPostgres& operator=(const TempPostgres&) = delete;

    void Start() {
        std::string options = "-p " + std::to_string(port_) + " -k " + dir_ +
                              " -c listen_addresses=127.0.0.1 -c max_connections=300" +
                              (durable_ ? "" : " -c fsync=off -c synchronous_commit=off");
        if (Run({bin_ + "/pg_ctl", "-D", dir_ + "/data", "-l", dir_ + "/server.log", "-w", "-t", "60", "-o",
                 options, "start"},
                dir_ + "/pg_ctl.log") != 0)
            throw std::runtime_error("the PostgreSQL server did not start: " + Slurp(dir_ + "/server.log"));
        running_ = true;
    }
    void Stop() {
        Run({bin_ + "/pg_ctl", "-D", dir_ + "/data", "-m", "fast", "-w", "stop"}, dir_ + "/pg_ctl.log");
        running_ = false;
    }

    int port() const { return port_; }
    std::string Uri(const std::string& database) const {
        return "postgresql://tidelorn@127.0.0.1:" + std::to_string(port_) + "/" + database;
    }
    // A fresh database; its URI.
    std::string CreateDatabase(const std::string& name) {
        Admin("DROP DATABASE IF EXISTS " + name);
        Admin("CREATE DATABASE " + name);
        return Uri(name);
    }
    // Runs one statement on the server's own database (no parameters: tests only).
    void Admin(const std::string& sql) {
        PGconn* c = PQconnectdb(Uri("postgres").c_str());
        PGresult* r = PQstatus(c) == CONNECTION_OK ? PQexec(c, sql.c_str()) : nullptr;
        bool ok = r && (PQresultStatus(r) == PGRES_COMMAND_OK || PQresultStatus(r) == PGRES_TUPLES_OK);
        std::string message = PQerrorMessage(c);
        PQclear(r);
        PQfinish(c);
        if (!ok) throw std::runtime_error(sql + ": " + message);
    }

private:
    static std::string FindBin() {
        // Debian's own layout; the newest installed major version, 15 on Debian 12.
        std::string best;
        int bestVersion = 0;
        std::error_code ec;
        for (auto& e : std::filesystem::directory_iterator("/usr/lib/postgresql", ec)) {
            int v = std::atoi(e.path().filename().c_str());
            if (v > bestVersion && std::filesystem::exists(e.path() / "bin" / "initdb")) {
                bestVersion = v;
                best = (e.path() / "bin").string();
            }
        }
        return best;
    }
    static int FreePort() {
        int s = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        bind(s, reinterpret_cast<sockaddr*>(&a), sizeof a);
        socklen_t len = sizeof a;
        getsockname(s, reinterpret_cast<sockaddr*>(&a), &len);
        close(s);
        return ntohs(a.sin_port);
    }
    static std::string Slurp(const std::string& path) {
        std::ifstream in(path);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    // Runs a PostgreSQL program as the server's user, its output to `log`; the exit code.
    int Run(const std::vector<std::string>& args, const std::string& log) {
        pid_t pid = fork();
        if (pid == 0) {
            int out = open(log.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
            if (out >= 0) {
                dup2(out, 1);
                dup2(out, 2);
            }
            if (chdir(dir_.c_str()) != 0) _exit(126);
            if (uid_ != 0 && (setgroups(0, nullptr) != 0 || setgid(gid_) != 0 || setuid(uid_) != 0))
                _exit(126);
            std::vector<char*> argv;
            for (auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
            argv.push_back(nullptr);
            execv(argv[0], argv.data());
            _exit(127);
        }
        int status = 0;
        waitpid(pid, &status, 0);
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    bool durable_;
    std::string bin_, dir_;
    uid_t uid_ = 0;
    gid_t gid_ = 0;
    int port_ = 0;
    bool running_ = false;
};

}  // namespace tl::test
