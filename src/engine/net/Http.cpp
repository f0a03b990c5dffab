/*
 * Keeps the ids, callbacks and delivery of HTTP requests while httpbackend moves the bytes. Send
 * files a started request under running, or puts an InvalidRequest answer straight into answers.
 * Poll, which the World loop runs in its Input phase once Register has added it, moves finished
 * requests from running to answers and then runs the callbacks that are due. All of this shares
 * one static State without a lock, so the calls must come from one thread.
 */
#include "engine/net/Http.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>

#include "engine/core/World.h"
#include "engine/net/HttpBackend.h"

namespace tl {
namespace {

struct Waiting {
    uint64_t sentInPoll = 0;
    Http::Callback done;
};

struct Answer {
    HttpId id;
    uint64_t sentInPoll;
    HttpResponse response;
    Http::Callback done;
    bool cancelled = false;
};

struct State {
    HttpId nextId = 1;
    uint64_t pollCount = 0;
    std::map<HttpId, Waiting> running;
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

std::string Seconds(double s) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%g", s);
    return buf;
}

void Register() {
    auto& s = St();
    if (s.registered) return;
    s.registered = true;
    World::AddSystem(
        World::Phase::Input, [] { Http::Poll(); }, -50, "http");
    // Callbacks capture objects of the world being torn down; none may run afterwards.
    World::AddShutdownHook([] {
        auto& st = St();
        httpbackend::StopAll();
        st.running.clear();
        st.answers.clear();
    });
}

bool Acceptable(const HttpRequest& q) {
    if (q.url.rfind("http://", 0) != 0 && q.url.rfind("https://", 0) != 0) return false;
    if (q.timeoutSeconds <= 0) return false;
    // A line break in a name or value would start a further header line, and a colon in a name
    // would end the name early.
    for (const auto& [name, value] : q.headers)
        if (name.find_first_of(":\r\n") != std::string::npos ||
            value.find_first_of("\r\n") != std::string::npos)
            return false;
    return true;
}

}  // namespace

namespace httpbackend {

// 0.2 becomes 1 and 2.5 becomes 3. Outcome uses the same rounding, so its text names the rounded
// limit.
long StallSeconds(const HttpRequest& q) { return std::max(1L, static_cast<long>(std::ceil(q.stallSeconds))); }

HttpResponse Outcome(const HttpRequest& q, End end, long status, std::string body,
                     const std::string& detail) {
    HttpResponse r;
    r.status = status;
    r.body = std::move(body);
    const std::string where = Where(q.url);
    switch (end) {
        case End::TooLarge:
            r.result = HttpResponse::TooLarge;
            r.body.clear();
            r.error = "The answer of " + where + " is larger than the limit of " +
                      std::to_string(q.maxResponseBytes) + " bytes";
            break;
        case End::Timeout:
            r.result = HttpResponse::Timeout;
            r.error = where + " did not answer within " + Seconds(q.timeoutSeconds) + " s";
            break;
        case End::Stalled:
            r.result = HttpResponse::Timeout;
            r.error = where + " sent nothing for " + Seconds(StallSeconds(q)) + " s";
            break;
        case End::ConnectionError:
            r.result = HttpResponse::ConnectionError;
            r.error = "Request to " + where + " failed: " + detail;
            break;
        case End::Done:
            // Below 400 the result stays Success, so a redirect status such as 302 is something
            // the caller must check for itself.
            if (status >= 400) {
                r.result = HttpResponse::HttpError;
                r.error = where + " answered with HTTP status " + std::to_string(status);
            }
            break;
    }
    return r;
}

}  // namespace httpbackend

HttpId Http::Send(HttpRequest request, Callback done) {
    Register();
    auto& s = St();
    HttpId id = s.nextId++;
    if (!Acceptable(request) || !httpbackend::Start(id, request)) {
        HttpResponse r;
        r.result = HttpResponse::InvalidRequest;
        r.error = "Cannot send a request to '" + Where(request.url) +
                  "': only http and https addresses, a positive timeout and single-line headers are accepted";
        // Queued rather than called, so a refusal also reaches the caller through a later Poll and
        // not inside Send.
        s.answers.push_back({id, s.pollCount, std::move(r), std::move(done)});
        return id;
    }
    s.running.emplace(id, Waiting{s.pollCount, std::move(done)});
    return id;
}

// A request is either running, waiting in answers or in the batch Poll is delivering, so all three
// are searched.
void Http::Cancel(HttpId id) {
    auto& s = St();
    if (auto it = s.running.find(id); it != s.running.end()) {
        httpbackend::Stop(id);
        s.running.erase(it);
    }
    std::erase_if(s.answers, [id](const Answer& a) { return a.id == id; });
    // Only flagged, because erasing would shift the vector Poll is looping over.
    if (s.delivering)
        for (auto& a : *s.delivering)
            if (a.id == id) a.cancelled = true;
}

size_t Http::Received(HttpId id) { return St().running.count(id) ? httpbackend::Received(id) : 0; }

size_t Http::Pending() { return St().running.size() + St().answers.size(); }

void Http::Poll() {
    auto& s = St();
    if (!s.registered) return;
    // A request carries the count at its Send: one sent after poll 7 is stamped 7 and becomes due
    // once a later poll has raised the count to 8 or more.
    ++s.pollCount;
    if (!s.running.empty()) {
        std::vector<std::pair<HttpId, HttpResponse>> finished;
        httpbackend::Advance(finished);
        for (auto& [id, response] : finished) {
            auto it = s.running.find(id);
            // An id that is no longer in running has no callback left to answer.
            if (it == s.running.end()) continue;
            s.answers.push_back({id, it->second.sentInPoll, std::move(response), std::move(it->second.done)});
            s.running.erase(it);
        }
    }
    // Only answers of requests sent before this poll; a callback that sends again waits a frame.
    std::vector<Answer> due, later;
    for (auto& a : s.answers) (a.sentInPoll < s.pollCount ? due : later).push_back(std::move(a));
    // Callbacks may call Send, which can append to s.answers; the loop below is unaffected because
    // it walks the separate due.
    s.answers = std::move(later);
    s.delivering = &due;
    for (auto& a : due)
        if (a.done && !a.cancelled) a.done(a.response);
    // due ends with this call, so Cancel must not find a pointer to it afterwards.
    s.delivering = nullptr;
}

}  // namespace tl
