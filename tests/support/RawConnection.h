#pragma once
// A plain TCP connection to 127.0.0.1 for tests that must send what no HTTP client would: half a
// request, a header line every few seconds, a body larger than it declares.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cctype>
#include <chrono>
#include <map>
#include <optional>
#include <string>

namespace tl::test {

class RawConnection {
public:
    explicit RawConnection(int port) {
        fd_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_port = htons(static_cast<uint16_t>(port));
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        connected_ = ::connect(fd_, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0;
        int one = 1;
        setsockopt(fd_, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
    }
    ~RawConnection() {
        if (fd_ >= 0) ::close(fd_);
    }
    RawConnection(const RawConnection&) = delete;
    RawConnection& operator=(const RawConnection&) = delete;

    bool connected() const { return connected_; }

    // False once the peer closed or reset the connection.
    bool Send(const std::string& bytes) {
        size_t sent = 0;
        while (sent < bytes.size()) {
            ssize_t n = ::send(fd_, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
            if (n <= 0) return false;
            sent += static_cast<size_t>(n);
        }
        return true;
    }

    struct Response {
        int status = 0;
        std::map<std::string, std::string> headers;  // names in lower case
        std::string body;
    };

    // One whole response (a 100 Continue first is skipped), none when it does not come in time.
    std::optional<Response> Read(int timeoutMs = 5000) {
        auto deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
        for (;;) {
            size_t end = buffer_.find("\r\n\r\n");
            if (end != std::string::npos) {
                Response r = Head(buffer_.substr(0, end));
                size_t length =
                    r.headers.count("content-length") ? std::stoul(r.headers["content-length"]) : 0;
                if (r.status == 100) {
                    buffer_.erase(0, end + 4);
                    continue;
                }
                if (buffer_.size() >= end + 4 + length) {
                    r.body = buffer_.substr(end + 4, length);
                    buffer_.erase(0, end + 4 + length);
                    return r;
                }
            }
            if (!Fill(deadline)) return std::nullopt;
        }
    }

    // True when the peer closes the connection before the time is up (what it sends is kept).
    bool ClosedWithin(int timeoutMs) {
        auto deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
        while (Fill(deadline)) {
        }
        return closed_;
    }

    // True when `text` has arrived (it stays in what Read reads next).
    bool WaitFor(const std::string& text, int timeoutMs) {
        auto deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
        while (buffer_.find(text) == std::string::npos)
            if (!Fill(deadline)) return false;
        return true;
    }

private:
    using Clock = std::chrono::steady_clock;

    // Reads what arrives before the deadline; false on timeout or when the peer is gone.
    bool Fill(Clock::time_point deadline) {
        if (closed_) return false;
        auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
        if (left <= 0) return false;
        pollfd p{fd_, POLLIN, 0};
        if (::poll(&p, 1, static_cast<int>(left)) <= 0) return false;
        char chunk[65536];
        ssize_t n = ::recv(fd_, chunk, sizeof chunk, 0);
        if (n <= 0) {
            closed_ = true;
            return false;
        }
        buffer_.append(chunk, static_cast<size_t>(n));
        return true;
    }

    static Response Head(const std::string& head) {
        Response r;
        size_t line = head.find("\r\n");
        std::string first = head.substr(0, line);
        size_t space = first.find(' ');
        if (space != std::string::npos) r.status = std::atoi(first.c_str() + space + 1);
        while (line != std::string::npos) {
            size_t next = head.find("\r\n", line + 2);
            std::string h =
                head.substr(line + 2, next == std::string::npos ? std::string::npos : next - line - 2);
            size_t colon = h.find(':');
            if (colon != std::string::npos) {
                std::string name = h.substr(0, colon);
                for (auto& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
                size_t v = h.find_first_not_of(' ', colon + 1);
                r.headers[name] = v == std::string::npos ? "" : h.substr(v);
            }
            line = next;
        }
        return r;
    }

    int fd_ = -1;
    bool connected_ = false;
    bool closed_ = false;
    std::string buffer_;
};

}  // namespace tl::test
