/*
 * Runs HTTP requests inside the frame loop with curl's multi interface. Sending only queues a
 * transfer, or a ready failure when the request is not acceptable; the poll registered in the
 * input phase moves the transfers on, turns finished ones into answers and then runs the
 * callbacks. All of it shares one state object without locks, so sending, cancelling and polling
 * belong on the same thread. The first send sets up curl, the poll and the shutdown hook.
 */
#include "engine/net/Http.h"

#include <curl/curl.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <map>
#include <memory>

#include "engine/core/World.h"

namespace tl {
namespace {

// curl keeps raw pointers to this object, its errorText and its request body, so it must not move
// or die while the handle is in use; the map therefore holds it by unique_ptr.
struct Transfer {
    HttpId id = 0;
    CURL* easy = nullptr;
    curl_slist* headers = nullptr;
    HttpRequest request;
    std::string received;
    bool tooLarge = false;
    uint64_t sentInPoll = 0;
    Http::Callback done;
    char errorText[CURL_ERROR_SIZE] = {};

    ~Transfer() {
        // The handle goes first because it still refers to the header list. It must have left the
        // multi handle before this runs.
        if (easy) curl_easy_cleanup(easy);
        if (headers) curl_slist_free_all(headers);
    }
};

struct Answer {
    HttpId id;
    uint64_t sentInPoll;
    HttpResponse response;
    Http::Callback done;
    bool cancelled = false;
};

struct State {
    CURLM* multi = nullptr;
    HttpId nextId = 1;
    uint64_t pollCount = 0;
    std::map<HttpId, std::unique_ptr<Transfer>> running;
    std::vector<Answer> answers;                // finished, callback not yet run
    std::vector<Answer>* delivering = nullptr;  // the answers Poll is handing out right now
    bool registered = false;
};

State& St() {
    static State s;
    return s;
}

// The address without its query: enough to name it in an error, and no tokens end up in a log.
std::string Where(const std::string& url) { return url.substr(0, url.find_first_of("?#")); }

size_t OnData(char* data, size_t size, size_t count, void* user) {
    auto* t = static_cast<Transfer*>(user);
    size_t n = size * count;
    // With a limit of 1000 and 900 bytes held, a block of 100 still fits and one of 101 is refused
    // whole. A server need not announce a length, so the limit is also enforced as bytes arrive.
    if (t->received.size() + n > t->request.maxResponseBytes) {
        t->tooLarge = true;
        return 0;  // curl ends the transfer with a write error
    }
    t->received.append(data, n);
    return n;
}

std::string Seconds(double s) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%g", s);
    return buf;
}

// curl counts this limit in whole seconds and takes 0 as off, so the value is rounded up and kept
// at 1 or more: 0.2 becomes 1 and 2.1 becomes 3.
long StallSeconds(const HttpRequest& q) { return std::max(1L, static_cast<long>(std::ceil(q.stallSeconds))); }

HttpResponse Finish(Transfer& t, CURLcode code) {
    HttpResponse r;
    curl_easy_getinfo(t.easy, CURLINFO_RESPONSE_CODE, &r.status);
    r.body = std::move(t.received);
    const std::string where = Where(t.request.url);
    const std::string detail = t.errorText[0] ? t.errorText : curl_easy_strerror(code);
    // Tested before the other codes, since the refusal in OnData arrives here as a plain write
    // error.
    if (t.tooLarge || code == CURLE_FILESIZE_EXCEEDED) {
        r.result = HttpResponse::TooLarge;
        r.body.clear();
        r.error = "The answer of " + where + " is larger than the limit of " +
                  std::to_string(t.request.maxResponseBytes) + " bytes";
    } else if (code == CURLE_OPERATION_TIMEDOUT) {
        r.result = HttpResponse::Timeout;
        // curl reports a stall ("too slow") with the same code as the whole-transfer limit.
        bool stalled = t.request.stallSeconds > 0 && std::strstr(t.errorText, "too slow");
        r.error = stalled ? where + " sent nothing for " + Seconds(StallSeconds(t.request)) + " s"
                          : where + " did not answer within " + Seconds(t.request.timeoutSeconds) + " s";
    } else if (code != CURLE_OK) {
        r.result = HttpResponse::ConnectionError;
        r.error = "Request to " + where + " failed: " + detail;
    } else if (r.status >= 400) {
        // The body is kept, so the callback can still read what the server said about the error.
        r.result = HttpResponse::HttpError;
        r.error = where + " answered with HTTP status " + std::to_string(r.status);
    }
    return r;
}

void Register() {
    auto& s = St();
    if (s.registered) return;
    s.registered = true;
    curl_global_init(CURL_GLOBAL_DEFAULT);
    s.multi = curl_multi_init();
    World::AddSystem(
        World::Phase::Input, [] { Http::Poll(); }, -50, "http");
    // Callbacks capture objects of the world being torn down; none may run afterwards.
    World::AddShutdownHook([] {
        // Each handle leaves the multi handle before clear() destroys its transfer. The multi
        // handle itself stays, so a later Send can use it again.
        auto& st = St();
        for (auto& [id, t] : st.running) curl_multi_remove_handle(st.multi, t->easy);
        st.running.clear();
        st.answers.clear();
    });
}

bool Configure(Transfer& t) {
    const HttpRequest& q = t.request;
    if (q.url.rfind("http://", 0) != 0 && q.url.rfind("https://", 0) != 0) return false;
    if (q.timeoutSeconds <= 0) return false;
    CURL* e = t.easy = curl_easy_init();
    if (!e) return false;
    curl_easy_setopt(e, CURLOPT_URL, q.url.c_str());
    curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
    // Redirects are not followed: a 302 reaches the callback as an answer with that status.
    curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(e, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(e, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, static_cast<long>(q.timeoutSeconds * 1000));
    if (q.stallSeconds > 0) {
        curl_easy_setopt(e, CURLOPT_LOW_SPEED_LIMIT, 1L);
        curl_easy_setopt(e, CURLOPT_LOW_SPEED_TIME, StallSeconds(q));
    }
    curl_easy_setopt(e, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(q.maxResponseBytes));
    curl_easy_setopt(e, CURLOPT_ACCEPT_ENCODING, "");
    curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, OnData);
    curl_easy_setopt(e, CURLOPT_WRITEDATA, &t);
    curl_easy_setopt(e, CURLOPT_ERRORBUFFER, t.errorText);
    curl_easy_setopt(e, CURLOPT_PRIVATE, &t);
    if (q.method == HttpRequest::Post) {
        curl_easy_setopt(e, CURLOPT_POST, 1L);
        // curl does not copy the body here, so it must stay unchanged until the transfer ends. The
        // explicit size lets it contain zero bytes.
        curl_easy_setopt(e, CURLOPT_POSTFIELDS, q.body.data());
        curl_easy_setopt(e, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(q.body.size()));
    } else {
        curl_easy_setopt(e, CURLOPT_HTTPGET, 1L);
    }
    // Without this curl waits a second for "100 Continue" before sending a larger body.
    t.headers = curl_slist_append(t.headers, "Expect:");
    for (const auto& [name, value] : q.headers) {
        // A line break would start a further header line and a colon would move the end of the
        // name, so such a request is refused. The handle and list built so far are freed by the
        // destructor of Transfer.
        if (name.find_first_of(":\r\n") != std::string::npos ||
            value.find_first_of("\r\n") != std::string::npos)
            return false;
        t.headers = curl_slist_append(t.headers, (name + ": " + value).c_str());
    }
    curl_easy_setopt(e, CURLOPT_HTTPHEADER, t.headers);
    return true;
}

}  // namespace

HttpId Http::Send(HttpRequest request, Callback done) {
    Register();
    auto& s = St();
    auto t = std::make_unique<Transfer>();
    t->id = s.nextId++;
    t->request = std::move(request);
    t->sentInPoll = s.pollCount;
    t->done = std::move(done);
    HttpId id = t->id;
    // A refused request is also answered through Poll, so its callback does not run inside Send
    // and the caller has the id first.
    if (!Configure(*t) || curl_multi_add_handle(s.multi, t->easy) != CURLM_OK) {
        HttpResponse r;
        r.result = HttpResponse::InvalidRequest;
        r.error = "Cannot send a request to '" + Where(t->request.url) +
                  "': only http and https addresses, a positive timeout and single-line headers are accepted";
        s.answers.push_back({id, t->sentInPoll, std::move(r), std::move(t->done)});
        return id;
    }
    s.running.emplace(id, std::move(t));
    return id;
}

void Http::Cancel(HttpId id) {
    auto& s = St();
    if (auto it = s.running.find(id); it != s.running.end()) {
        curl_multi_remove_handle(s.multi, it->second->easy);
        s.running.erase(it);
    }
    std::erase_if(s.answers, [id](const Answer& a) { return a.id == id; });
    // An answer being handed out is only marked: erasing it would disturb the loop in Poll, which
    // may be running this very callback.
    if (s.delivering)
        for (auto& a : *s.delivering)
            if (a.id == id) a.cancelled = true;
}

size_t Http::Received(HttpId id) {
    auto& s = St();
    auto it = s.running.find(id);
    return it == s.running.end() ? 0 : it->second->received.size();
}

size_t Http::Pending() { return St().running.size() + St().answers.size(); }

void Http::Poll() {
    auto& s = St();
    if (!s.registered) return;
    ++s.pollCount;
    if (!s.running.empty()) {
        int active = 0;
        curl_multi_perform(s.multi, &active);
        int left = 0;
        while (CURLMsg* m = curl_multi_info_read(s.multi, &left)) {
            if (m->msg != CURLMSG_DONE) continue;
            Transfer* raw = nullptr;
            curl_easy_getinfo(m->easy_handle, CURLINFO_PRIVATE, &raw);
            // Read before the handle is removed, because the removal invalidates m.
            CURLcode code = m->data.result;
            curl_multi_remove_handle(s.multi, m->easy_handle);
            auto it = s.running.find(raw->id);
            s.answers.push_back({raw->id, raw->sentInPoll, Finish(*raw, code), std::move(raw->done)});
            s.running.erase(it);
        }
    }
    // Only answers of requests sent before this poll; a callback that sends again waits a frame.
    std::vector<Answer> due, later;
    // A request sent after poll 4 carries 4 and is due in poll 5. When a callback in poll 5 sends
    // a request that is refused, the answer goes into the fresh s.answers, not into the list being
    // walked, and waits for poll 6.
    for (auto& a : s.answers) (a.sentInPoll < s.pollCount ? due : later).push_back(std::move(a));
    s.answers = std::move(later);
    s.delivering = &due;
    for (auto& a : due)
        if (a.done && !a.cancelled) a.done(a.response);
    s.delivering = nullptr;
}

}  // namespace tl
