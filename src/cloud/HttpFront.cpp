/*
 * Serves HTTP/1.1 on one libevent loop. Bytes go from a connection's input buffer through the
 * http_parser callbacks into a request, which Dispatch hands to the handler; the reply may come
 * from another thread, so it is queued under a mutex and the loop is woken to send it. The state
 * of a connection decides what a socket or timer event does: Idle, Reading, Waiting for the
 * answer, then Idle again or Closing. Replies name their connection by id, so one that comes too
 * late is dropped. Bind has to succeed before Run.
 */
#include "cloud/HttpFront.h"

#include <event2/buffer.h>
#include <event2/bufferevent.h>
#include <event2/event.h>
#include <event2/listener.h>
#include <event2/thread.h>
#include <http_parser.h>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <mutex>
#include <unordered_map>

namespace tl::cloud {

namespace {

// What a refused connection may still send before it is closed: reading on lets the client see the
// refusal instead of a reset, without keeping anything it sends.
constexpr size_t kMaxDiscardBytes = 256 * 1024;
// How long a closing connection waits for the client's end after its own sending side was shut.
constexpr int kLingerMs = 1000;
// A stop ends the loop after this long even when connections are still open.
constexpr int kStopGraceMs = 3000;
// Answers waiting to leave before the next pipelined request is read.
constexpr size_t kMaxPendingOutBytes = 4 * 1024 * 1024;

const char* StatusText(int status) {
    switch (status) {
        case 200:
            return "OK";
        case 204:
            return "No Content";
        case 400:
            return "Bad Request";
        case 404:
            return "Not Found";
        case 405:
            return "Method Not Allowed";
        case 408:
            return "Request Timeout";
        case 413:
            return "Payload Too Large";
        case 431:
            return "Request Header Fields Too Large";
        case 500:
            return "Internal Server Error";
        case 503:
            return "Service Unavailable";
        default:
            return "Status";
    }
}

// timeval wants whole seconds and the rest in microseconds: 1500 ms becomes 1 s and 500000 us.
timeval Millis(int ms) { return timeval{ms / 1000, (ms % 1000) * 1000}; }

// Only `a` is folded to lower case, so `b` has to be given in lower case.
bool SameNoCase(const std::string& a, const char* b) {
    size_t n = std::strlen(b);
    if (a.size() != n) return false;
    for (size_t i = 0; i < n; ++i) {
        char x = a[i] >= 'A' && a[i] <= 'Z' ? static_cast<char>(a[i] - 'A' + 'a') : a[i];
        if (x != b[i]) return false;
    }
    return true;
}

std::string Trim(const std::string& s) {
    // `e` is the last kept character, hence the + 1: for " ab " b is 1 and e is 2, which keeps 2
    // characters. Text of blanks alone has no first character and gives "".
    size_t b = s.find_first_not_of(" \t"), e = s.find_last_not_of(" \t");
    return b == std::string::npos ? "" : s.substr(b, e - b + 1);
}

// Header names separated by commas: what a preflight may ask for and get back as it is.
bool HeaderNames(const std::string& s) {
    // The accepted text is copied into an answer's header line, so line breaks and colons must not
    // pass. The bytes are unsigned because isalnum is undefined for negative values.
    for (unsigned char c : s)
        if (!std::isalnum(c) && c != '-' && c != '_' && c != ',' && c != ' ') return false;
    return !s.empty();
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Undoes query encoding: "%41" gives 4 * 16 + 1 = 65, the letter A. A percent sign without two hex
// digits after it, as in "a%2" or "%4G", is kept as it stands.
std::string Decode(const std::string& s) {
    std::string out;
    for (size_t i = 0; i < s.size(); ++i) {
        if (s[i] == '+') {
            out += ' ';
        } else if (s[i] == '%' && i + 2 < s.size() && HexDigit(s[i + 1]) >= 0 && HexDigit(s[i + 2]) >= 0) {
            out += static_cast<char>(HexDigit(s[i + 1]) * 16 + HexDigit(s[i + 2]));
            i += 2;
        } else {
            out += s[i];
        }
    }
    return out;
}

std::once_flag gThreadsOnce;

}  // namespace

// One client connection, touched on the loop's thread and owned by Impl::conns until Free deletes
// it. The request fields are reused by the next request on the same connection, so OnMessageBegin
// clears them.
struct Conn {
    enum State { Idle, Reading, Waiting, Closing };
    HttpFront::Impl* front = nullptr;
    uint64_t id = 0;
    bufferevent* bev = nullptr;
    event* timer = nullptr;
    http_parser parser{};
    State state = Idle;
    bool complete = false;  // a whole request was parsed; the parser is paused
    int refuse = 0;         // the status a parser callback refused the request with
    bool keepAlive = true;
    bool readPaused = false;  // answers are piling up: read on once they left
    bool shutDown = false;    // the answer of a closing connection has left
    // The client ended its side while output was left; OnWritten then frees the connection without
    // lingering.
    bool peerClosed = false;
    // Counts the URL, header names and header values of the current request, not the separators
    // between them.
    size_t headerBytes = 0;
    size_t discarded = 0;
    // Set once a piece of a header's value has come, so the next piece of a name is known to start
    // a new header.
    bool inValue = false;
    bool expectContinue = false;
    std::string url, field, value, origin;
    std::string askedHeaders;  // a preflight's Access-Control-Request-Headers, when plain header names
    HttpRequest req;
};

// Everything here belongs to the loop's thread, apart from running, which is atomic, and the two
// members under the mutex. The handler is called on that thread too, so a handler that blocks
// holds up every connection.
struct HttpFront::Impl {
    HttpFrontOptions o;
    Handler handler;
    event_base* base = nullptr;
    evconnlistener* listener = nullptr;
    // The listening socket from Bind. Once Run has made the listener, the listener owns it and
    // closes it.
    int fd = -1;
    int port = 0;
    event* wake = nullptr;
    event* acceptRetry = nullptr;
    event* stopTimer = nullptr;
    std::unordered_map<uint64_t, Conn*> conns;
    // Ids count up and are not reused, so a late answer cannot reach a newer connection.
    uint64_t nextId = 1;
    bool stopping = false;
    std::atomic<bool> running{false};
    std::mutex mutex;  // guards pending and stopAsked
    std::vector<std::pair<uint64_t, HttpResponse>> pending;
    bool stopAsked = false;
    http_parser_settings settings{};
    std::vector<std::string> origins;
    bool anyOrigin = true;

    // Hands an answer from any thread to the loop. Several wake-ups may merge into one before
    // OnWake runs, which is why OnWake takes the whole list.
    void Post(uint64_t id, HttpResponse r) {
        {
            std::lock_guard lock(mutex);
            pending.emplace_back(id, std::move(r));
        }
        event_active(wake, EV_READ, 0);
    }
    void AskStop() {
        {
            std::lock_guard lock(mutex);
            stopAsked = true;
        }
        event_active(wake, EV_READ, 0);
    }

    // Gives the value for Access-Control-Allow-Origin. The match is exact, and "" makes Send leave
    // the header out.
    std::string AllowedOrigin(const std::string& origin) const {
        if (anyOrigin) return "*";
        for (auto& o : origins)
            if (o == origin) return origin;
        return "";
    }

    static Conn* Of(http_parser* p) { return static_cast<Conn*>(p->data); }

    // Adding a timer that is already pending replaces its deadline, so one timer serves the idle,
    // request and linger limits in turn.
    void Arm(Conn* c, int ms) {
        timeval tv = Millis(ms);
        evtimer_add(c->timer, &tv);
    }

    // Deletes the connection and closes its socket, so callers must not touch `c` afterwards.
    // During a stop, the last connection to go ends the loop.
    void Free(Conn* c) {
        conns.erase(c->id);
        event_free(c->timer);
        bufferevent_free(c->bev);
        delete c;
        if (stopping && conns.empty()) event_base_loopbreak(base);
    }

    void ResetParser(Conn* c) {
        http_parser_init(&c->parser, HTTP_REQUEST);
        c->parser.data = c;
    }

    // Queues the answer and moves the connection on: to Closing when it is not kept alive,
    // otherwise back to Idle, ready for the next request. The bytes are copied into the output
    // buffer, and libevent sends them later.
    void Send(Conn* c, const HttpResponse& r, bool preflight = false) {
        std::string out;
        out.reserve(320 + r.body.size());
        out += "HTTP/1.1 " + std::to_string(r.status) + " " + StatusText(r.status) + "\r\n";
        // A 204 has no body, so it carries neither a length nor a type.
        if (r.status != 204) {
            if (!r.contentType.empty()) out += "Content-Type: " + r.contentType + "\r\n";
            out += "Content-Length: " + std::to_string(r.body.size()) + "\r\n";
        }
        std::string allowed = AllowedOrigin(c->origin);
        if (!allowed.empty()) out += "Access-Control-Allow-Origin: " + allowed + "\r\n";
        // The answer depends on the asking origin here, so caches must not give one origin's copy
        // to another.
        if (!anyOrigin) out += "Vary: Origin\r\n";
        if (preflight)
            out += "Access-Control-Allow-Methods: GET, POST, OPTIONS\r\nAccess-Control-Allow-Headers: " +
                   (c->askedHeaders.empty() ? std::string("Content-Type") : c->askedHeaders) +
                   "\r\nAccess-Control-Max-Age: 600\r\n";
        out += c->keepAlive ? "Connection: keep-alive\r\n\r\n" : "Connection: close\r\n\r\n";
        if (r.status != 204) out += r.body;
        evbuffer* output = bufferevent_get_output(c->bev);
        evbuffer_add(output, out.data(), out.size());
        // From here OnWritten takes over, once the output has drained.
        if (!c->keepAlive) {
            c->state = Conn::Closing;
            evtimer_del(c->timer);
            return;
        }
        c->state = Conn::Idle;
        // OnMessageComplete left the parser paused; a fresh start lets it read the next request.
        ResetParser(c);
        Arm(c, o.idleTimeoutMs);
        // Reading was switched off by Dispatch and stays off until OnWritten finds the output
        // empty, so a client that sends requests without reading answers cannot pile up more of
        // them.
        if (evbuffer_get_length(output) > kMaxPendingOutBytes) {
            c->readPaused = true;
            return;
        }
        bufferevent_enable(c->bev, EV_READ);
        // A pipelined request already here is read from the loop, not from inside this answer.
        if (evbuffer_get_length(bufferevent_get_input(c->bev)) > 0)
            bufferevent_trigger(c->bev, EV_READ, BEV_TRIG_DEFER_CALLBACKS);
    }

    // The connection closes after a refusal, since the rest of the input can no longer be split
    // into requests reliably.
    void Refuse(Conn* c, int status) {
        c->keepAlive = false;
        HttpResponse r;
        r.status = status;
        r.contentType = "text/plain";
        r.body = std::string(StatusText(status)) + "\n";
        Send(c, r);
    }

    // Passes a complete request on and stops reading until it is answered. One request at a time
    // per connection keeps pipelined answers in the order of their requests.
    void Dispatch(Conn* c) {
        c->complete = false;
        c->state = Conn::Waiting;
        evtimer_del(c->timer);
        // This has to be asked before Send resets the parser, which holds the request's version
        // and Connection header.
        c->keepAlive = o.keepAlive && !stopping && http_should_keep_alive(&c->parser);
        bufferevent_disable(c->bev, EV_READ);
        // A preflight is answered here and does not reach the handler.
        if (c->req.method == "OPTIONS") {
            HttpResponse r;
            r.status = 204;
            Send(c, r, true);
            return;
        }
        // The reply keeps the id and not the pointer, because the connection may be freed before
        // the answer comes.
        uint64_t id = c->id;
        handler(std::move(c->req), [this, id](HttpResponse r) { Post(id, std::move(r)); });
    }

    // Feeds buffered input to the parser, one contiguous piece at a time, until the buffer is
    // empty, a request is complete or the input is refused.
    void Parse(Conn* c) {
        evbuffer* input = bufferevent_get_input(c->bev);
        while (c->state == Conn::Idle || c->state == Conn::Reading) {
            size_t length = evbuffer_get_length(input);
            if (length == 0) return;
            if (c->state == Conn::Idle) {
                c->state = Conn::Reading;
                // The limit starts with the first bytes of a request and later bytes do not extend
                // it, so sending slowly gains no time.
                Arm(c, o.requestTimeoutMs);
            }
            evbuffer_iovec chunk;
            if (evbuffer_peek(input, -1, nullptr, &chunk, 1) < 1) return;
            size_t n = http_parser_execute(&c->parser, &settings, static_cast<const char*>(chunk.iov_base),
                                           chunk.iov_len);
            // Only what the parser consumed is removed; the start of a pipelined request stays in
            // the buffer.
            evbuffer_drain(input, n);
            // This test comes before the error test, because the pause that marks a complete
            // request also sets the parser's error number.
            if (c->complete) {
                Dispatch(c);
                return;
            }
            if (HTTP_PARSER_ERRNO(&c->parser) != HPE_OK || c->parser.upgrade || n < chunk.iov_len) {
                // A callback that failed has left its status in refuse; 0 means the parser itself
                // rejected the input.
                Refuse(c, c->refuse ? c->refuse : 400);
                return;
            }
        }
    }

    // Parser callbacks.
    static int CountHeader(Conn* c, size_t n) {
        // The limit itself still passes: with 16384, a total of 16384 goes on and 16385 is
        // refused. The -1 makes the parser stop, and Parse then sends the status kept in refuse.
        c->headerBytes += n;
        if (c->headerBytes <= c->front->o.maxHeaderBytes) return 0;
        c->refuse = 431;
        return -1;
    }
    // Takes in one finished header. Its name and value may have come in several pieces, so it is
    // looked at when the next name begins or the headers end. Of a repeated Origin the last one
    // counts.
    static void EndHeader(Conn* c) {
        if (SameNoCase(c->field, "origin")) c->origin = Trim(c->value);
        if (SameNoCase(c->field, "access-control-request-headers") && HeaderNames(c->value))
            c->askedHeaders = Trim(c->value);
        if (SameNoCase(c->field, "expect") && SameNoCase(Trim(c->value), "100-continue"))
            c->expectContinue = true;
        c->field.clear();
        c->value.clear();
        c->inValue = false;
    }
    static int OnMessageBegin(http_parser* p) {
        Conn* c = Of(p);
        c->req = HttpRequest{};
        c->url.clear();
        c->field.clear();
        c->value.clear();
        c->origin.clear();
        c->askedHeaders.clear();
        c->inValue = c->expectContinue = false;
        c->headerBytes = 0;
        c->refuse = 0;
        return 0;
    }
    // The URL may arrive in pieces, so it is collected here and split in OnHeadersComplete.
    static int OnUrl(http_parser* p, const char* at, size_t n) {
        Conn* c = Of(p);
        c->url.append(at, n);
        return CountHeader(c, n);
    }
    static int OnHeaderField(http_parser* p, const char* at, size_t n) {
        Conn* c = Of(p);
        if (c->inValue) EndHeader(c);
        c->field.append(at, n);
        return CountHeader(c, n);
    }
    static int OnHeaderValue(http_parser* p, const char* at, size_t n) {
        Conn* c = Of(p);
        c->inValue = true;
        c->value.append(at, n);
        return CountHeader(c, n);
    }
    static int OnHeadersComplete(http_parser* p) {
        Conn* c = Of(p);
        // No further name follows the last header, so it is ended here.
        if (c->inValue) EndHeader(c);
        c->req.method = http_method_str(static_cast<http_method>(p->method));
        http_parser_url u;
        http_parser_url_init(&u);
        if (http_parser_parse_url(c->url.data(), c->url.size(), 0, &u) != 0) {
            c->refuse = 400;
            return -1;
        }
        if (u.field_set & (1 << UF_PATH))
            c->req.path = c->url.substr(u.field_data[UF_PATH].off, u.field_data[UF_PATH].len);
        if (u.field_set & (1 << UF_QUERY))
            c->req.query = c->url.substr(u.field_data[UF_QUERY].off, u.field_data[UF_QUERY].len);
        // The flag is tested first because the parser's content_length is a huge placeholder when
        // no length was sent. Chunked bodies are measured in OnChunkHeader and OnBody instead.
        if ((p->flags & F_CONTENTLENGTH) && p->content_length > c->front->o.maxBodyBytes) {
            c->refuse = 413;
            return -1;
        }
        // This follows the size check, so a client that waits for permission gets the 413 instead
        // of sending a body that is too large.
        if (c->expectContinue) {
            static const char kContinue[] = "HTTP/1.1 100 Continue\r\n\r\n";
            evbuffer_add(bufferevent_get_output(c->bev), kContinue, sizeof kContinue - 1);
        }
        return 0;
    }
    // At this point content_length is the size of the coming chunk. The body held never exceeds
    // the limit, so the subtraction cannot wrap: with a limit of 1048576 and 1048000 bytes held, a
    // chunk of 576 passes and one of 577 does not.
    static int OnChunkHeader(http_parser* p) {
        Conn* c = Of(p);
        // A chunk that would pass the limit is refused before its data is read.
        if (p->content_length > c->front->o.maxBodyBytes - c->req.body.size()) {
            c->refuse = 413;
            return -1;
        }
        return 0;
    }
    static int OnBody(http_parser* p, const char* at, size_t n) {
        Conn* c = Of(p);
        if (c->req.body.size() + n > c->front->o.maxBodyBytes) {
            c->refuse = 413;
            return -1;
        }
        c->req.body.append(at, n);
        return 0;
    }
    static int OnMessageComplete(http_parser* p) {
        Of(p)->complete = true;
        // Without the pause the parser would run on into a pipelined request and overwrite this
        // one before it is dispatched.
        http_parser_pause(p, 1);
        return 0;
    }

    // Socket callbacks.
    static void OnAccept(evconnlistener*, evutil_socket_t fd, sockaddr*, int, void* arg) {
        auto* f = static_cast<Impl*>(arg);
        if (f->stopping) {
            evutil_closesocket(fd);
            return;
        }
        int one = 1;
        // Sends small answers at once instead of holding them back to be merged with later data.
        setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
        bufferevent* bev = bufferevent_socket_new(f->base, fd, BEV_OPT_CLOSE_ON_FREE);
        if (!bev) {
            evutil_closesocket(fd);
            return;
        }
        auto* c = new Conn;
        c->front = f;
        c->id = f->nextId++;
        c->bev = bev;
        c->timer = evtimer_new(f->base, OnTimer, c);
        f->ResetParser(c);
        f->conns[c->id] = c;
        bufferevent_setcb(bev, OnRead, OnWritten, OnEvent, c);
        timeval write = Millis(f->o.writeTimeoutMs);
        // Only writing has a timeout here; the connection's own timer limits the reading side.
        bufferevent_set_timeouts(bev, nullptr, &write);
        bufferevent_enable(bev, EV_READ);
        f->Arm(c, f->o.idleTimeoutMs);
    }
    static void OnAcceptError(evconnlistener* listener, void* arg) {
        auto* f = static_cast<Impl*>(arg);
        // Out of descriptors or memory: pause accepting for a moment instead of spinning on it.
        if (errno == EMFILE || errno == ENFILE || errno == ENOBUFS || errno == ENOMEM) {
            evconnlistener_disable(listener);
            timeval tv = Millis(100);
            evtimer_add(f->acceptRetry, &tv);
        }
    }
    static void OnAcceptRetry(evutil_socket_t, short, void* arg) {
        auto* f = static_cast<Impl*>(arg);
        // The listener may have been freed by a stop while this timer was pending.
        if (f->listener) evconnlistener_enable(f->listener);
    }
    static void OnRead(bufferevent* bev, void* arg) {
        auto* c = static_cast<Conn*>(arg);
        if (c->state == Conn::Closing) {
            evbuffer* input = bufferevent_get_input(bev);
            size_t n = evbuffer_get_length(input);
            c->discarded += n;
            evbuffer_drain(input, n);
            if (c->discarded > kMaxDiscardBytes) c->front->Free(c);
            return;
        }
        // Input that comes while an answer is awaited stays buffered; Send triggers the read for
        // it later.
        if (c->state != Conn::Waiting) c->front->Parse(c);
    }
    // Runs when the output buffer has drained. A closing connection shuts its sending side and
    // lingers to discard input; one paused for too much output starts reading again.
    static void OnWritten(bufferevent* bev, void* arg) {
        auto* c = static_cast<Conn*>(arg);
        Impl* f = c->front;
        if (c->state == Conn::Closing && !c->shutDown) {
            if (c->peerClosed) {
                f->Free(c);
                return;
            }
            c->shutDown = true;
            shutdown(bufferevent_getfd(bev), SHUT_WR);
            bufferevent_enable(bev, EV_READ);
            f->Arm(c, kLingerMs);
        } else if (c->state == Conn::Idle && c->readPaused) {
            c->readPaused = false;
            bufferevent_enable(bev, EV_READ);
            // The bytes already buffered cause no new read event, so they are parsed directly.
            f->Parse(c);
        }
    }
    static void OnEvent(bufferevent* bev, short what, void* arg) {
        auto* c = static_cast<Conn*>(arg);
        if ((what & BEV_EVENT_EOF) && !(what & BEV_EVENT_ERROR) &&
            evbuffer_get_length(bufferevent_get_output(bev)) > 0 && !c->shutDown) {
            // The client closed its side; what is still to be sent goes out first.
            c->peerClosed = true;
            c->keepAlive = false;
            c->state = Conn::Closing;
            return;
        }
        // Besides errors and a plain end of input, this is where a client that takes no data for
        // the write timeout is dropped.
        if (what & (BEV_EVENT_EOF | BEV_EVENT_ERROR | BEV_EVENT_TIMEOUT)) c->front->Free(c);
    }
    static void OnTimer(evutil_socket_t, short, void* arg) {
        auto* c = static_cast<Conn*>(arg);
        Impl* f = c->front;
        switch (c->state) {
            case Conn::Idle:
                // Still sending the last answer: a slow reader is the write timeout's business.
                if (evbuffer_get_length(bufferevent_get_output(c->bev)) > 0)
                    f->Arm(c, f->o.idleTimeoutMs);
                else
                    f->Free(c);
                break;
            case Conn::Closing:
                f->Free(c);
                break;
            case Conn::Reading:
                // The request was not complete in time.
                f->Refuse(c, 408);
                break;
            // Dispatch removed the timer, so the time a handler takes is not limited here.
            case Conn::Waiting:
                break;
        }
    }
    static void OnWake(evutil_socket_t, short, void* arg) {
        auto* f = static_cast<Impl*>(arg);
        std::vector<std::pair<uint64_t, HttpResponse>> ready;
        bool stop;
        {
            std::lock_guard lock(f->mutex);
            // Swapping the list out keeps the lock short, so handlers can post while the answers
            // are being sent.
            ready.swap(f->pending);
            stop = f->stopAsked;
        }
        for (auto& [id, response] : ready) {
            auto it = f->conns.find(id);
            // The connection may have been freed since the request was dispatched, in which case
            // its answer is dropped.
            if (it != f->conns.end() && it->second->state == Conn::Waiting) f->Send(it->second, response);
        }
        // Stopping comes after the answers, so those already posted are in the output buffers when
        // BeginStop decides which connections can go.
        if (stop && !f->stopping) f->BeginStop();
    }
    static void OnStopTimer(evutil_socket_t, short, void* arg) {
        event_base_loopbreak(static_cast<Impl*>(arg)->base);
    }

    void BeginStop() {
        // Set before any connection is freed, since Free ends the loop only when it sees this
        // flag.
        stopping = true;
        if (listener) {
            evconnlistener_free(listener);
            listener = nullptr;
            // Freeing the listener closed the socket, so the destructor must not close it again.
            fd = -1;
        }
        // Collected first and freed afterwards, because Free erases from conns and would break the
        // loop over it. Half-read requests are dropped along with idle connections.
        std::vector<Conn*> idle;
        for (auto& [id, c] : conns) {
            // Connections still waiting get their answer with "Connection: close" and end after
            // it.
            c->keepAlive = false;
            if (c->state != Conn::Idle && c->state != Conn::Reading) continue;
            if (evbuffer_get_length(bufferevent_get_output(c->bev)) > 0) {
                c->state = Conn::Closing;  // an answer is still leaving
                evtimer_del(c->timer);
            } else {
                idle.push_back(c);
            }
        }
        for (Conn* c : idle) Free(c);
        if (conns.empty()) {
            event_base_loopbreak(base);
            return;
        }
        timeval tv = Millis(kStopGraceMs);
        evtimer_add(stopTimer, &tv);
    }
};

HttpFront::HttpFront(HttpFrontOptions options, Handler handler) : impl_(std::make_unique<Impl>()) {
    // Locking has to be enabled before the first event base is created, or waking the loop from
    // another thread would not be synchronized.
    std::call_once(gThreadsOnce, [] { evthread_use_pthreads(); });
    Impl& f = *impl_;
    f.o = std::move(options);
    f.handler = std::move(handler);
    f.base = event_base_new();
    // Without a descriptor or timeout this event fires only through event_active.
    f.wake = event_new(f.base, -1, 0, Impl::OnWake, &f);
    f.acceptRetry = evtimer_new(f.base, Impl::OnAcceptRetry, &f);
    f.stopTimer = evtimer_new(f.base, Impl::OnStopTimer, &f);
    http_parser_settings_init(&f.settings);
    f.settings.on_message_begin = Impl::OnMessageBegin;
    f.settings.on_url = Impl::OnUrl;
    f.settings.on_header_field = Impl::OnHeaderField;
    f.settings.on_header_value = Impl::OnHeaderValue;
    f.settings.on_headers_complete = Impl::OnHeadersComplete;
    f.settings.on_chunk_header = Impl::OnChunkHeader;
    f.settings.on_body = Impl::OnBody;
    f.settings.on_message_complete = Impl::OnMessageComplete;
    f.anyOrigin = false;
    std::string list = f.o.allowOrigin;
    // Splits the list at commas: "a,b" gives "a" from 0 to 1 and "b" from 2 to 3, then start is 4,
    // past the size of 3. An empty list allows no origin.
    for (size_t start = 0; start <= list.size();) {
        size_t end = list.find(',', start);
        if (end == std::string::npos) end = list.size();
        std::string one = Trim(list.substr(start, end - start));
        if (one == "*") f.anyOrigin = true;
        if (!one.empty()) f.origins.push_back(one);
        start = end + 1;
    }
}

HttpFront::~HttpFront() {
    Impl& f = *impl_;
    // Free is not used here, as its erase would invalidate the iterator.
    for (auto it = f.conns.begin(); it != f.conns.end();) {
        Conn* c = it->second;
        it = f.conns.erase(it);
        event_free(c->timer);
        bufferevent_free(c->bev);
        delete c;
    }
    // After Run the listener owns the socket; without one, a socket left by Bind is closed
    // directly.
    if (f.listener)
        evconnlistener_free(f.listener);
    else if (f.fd >= 0)
        close(f.fd);
    event_free(f.wake);
    event_free(f.acceptRetry);
    event_free(f.stopTimer);
    event_base_free(f.base);
}

bool HttpFront::Bind(std::string* error, bool* inUse) {
    Impl& f = *impl_;
    if (inUse) *inUse = false;
    // The reason is built before the call, so its errno text is read before close can change it.
    auto fail = [&](const std::string& why) {
        if (error) *error = why;
        if (f.fd >= 0) close(f.fd);
        f.fd = -1;
        return false;
    };
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    hints.ai_flags = AI_PASSIVE | AI_NUMERICSERV;
    addrinfo* found = nullptr;
    std::string where = f.o.host + ":" + std::to_string(f.o.port);
    // An empty host becomes null, which together with AI_PASSIVE means every local address. Only
    // the first address found is tried.
    if (getaddrinfo(f.o.host.empty() ? nullptr : f.o.host.c_str(), std::to_string(f.o.port).c_str(), &hints,
                    &found) != 0 ||
        !found)
        return fail("cannot resolve " + where);
    f.fd = socket(found->ai_family, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (f.fd < 0) {
        freeaddrinfo(found);
        return fail("cannot open a socket for " + where + ": " + std::strerror(errno));
    }
    // SO_REUSEADDR only lets a restart bind while old connections linger; unlike SO_REUSEPORT it never
    // lets a second listener share the port.
    int one = 1;
    setsockopt(f.fd, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
    int bound = bind(f.fd, found->ai_addr, found->ai_addrlen);
    freeaddrinfo(found);
    if (bound != 0 || listen(f.fd, f.o.backlog) != 0) {
        if (errno == EADDRINUSE) {
            if (inUse) *inUse = true;
            return fail("port " + std::to_string(f.o.port) + " is in use");
        }
        return fail("cannot listen on " + where + ": " + std::strerror(errno));
    }
    sockaddr_storage addr{};
    socklen_t len = sizeof addr;
    // With port 0 the system picks a free port, so the real number is asked for here.
    getsockname(f.fd, reinterpret_cast<sockaddr*>(&addr), &len);
    f.port = addr.ss_family == AF_INET6 ? ntohs(reinterpret_cast<sockaddr_in6*>(&addr)->sin6_port)
                                        : ntohs(reinterpret_cast<sockaddr_in*>(&addr)->sin_port);
    return true;
}

int HttpFront::port() const { return impl_->port; }

void HttpFront::Run() {
    Impl& f = *impl_;
    if (f.fd < 0) return;
    // The backlog of 0 tells libevent that the socket is already listening.
    f.listener = evconnlistener_new(f.base, Impl::OnAccept, &f, LEV_OPT_CLOSE_ON_FREE | LEV_OPT_CLOSE_ON_EXEC,
                                    0, f.fd);
    if (!f.listener) return;
    evconnlistener_set_error_cb(f.listener, Impl::OnAcceptError);
    f.running = true;
    // Blocks until a stop breaks the loop.
    event_base_dispatch(f.base);
    f.running = false;
}

void HttpFront::Stop() { impl_->AskStop(); }

bool HttpFront::IsRunning() const { return impl_->running; }

// The first pair with the name wins, and names are decoded before comparing. In "cmd=TCget&x=1"
// the first pair ends at 9 and its "=" is at 3, which gives "TCget". A missing name and an empty
// value both give "".
std::string HttpFront::QueryValue(const std::string& query, const std::string& name) {
    for (size_t start = 0; start <= query.size();) {
        size_t end = query.find('&', start);
        if (end == std::string::npos) end = query.size();
        std::string pair = query.substr(start, end - start);
        size_t eq = pair.find('=');
        if (Decode(pair.substr(0, eq)) == name)
            return eq == std::string::npos ? "" : Decode(pair.substr(eq + 1));
        start = end + 1;
    }
    return "";
}

}  // namespace tl::cloud
