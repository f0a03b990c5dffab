// Http's transport in the native program: libcurl's multi interface, advanced once per frame.
//
// libcurl is opened when the first request starts, not linked: with it come some twenty libraries (TLS,
// Kerberos, LDAP, SSH...) whose loading costs every start about 4 MB of memory and several milliseconds,
// while most runs send nothing.
#ifndef __EMSCRIPTEN__
#include <curl/curl.h>
#include <dlfcn.h>

#include <cstring>
#include <map>
#include <memory>

#include "engine/core/Log.h"
#include "engine/net/HttpBackend.h"

namespace tl::httpbackend {
namespace {

// The libcurl functions used here, found in the library once it is opened.
struct Curl {
    CURLcode (*global_init)(long);
    CURLM* (*multi_init)();
    CURLMcode (*multi_add_handle)(CURLM*, CURL*);
    CURLMcode (*multi_remove_handle)(CURLM*, CURL*);
    CURLMcode (*multi_perform)(CURLM*, int*);
    CURLMsg* (*multi_info_read)(CURLM*, int*);
    CURL* (*easy_init)();
    void (*easy_cleanup)(CURL*);
    CURLcode (*easy_setopt)(CURL*, CURLoption, ...);
    CURLcode (*easy_getinfo)(CURL*, CURLINFO, ...);
    const char* (*easy_strerror)(CURLcode);
    curl_slist* (*slist_append)(curl_slist*, const char*);
    void (*slist_free_all)(curl_slist*);
};

// libcurl's functions, or nullptr (logged once) when the library cannot be opened.
const Curl* Api() {
    static const Curl* api = []() -> const Curl* {
        static Curl c;
        void* lib = dlopen("libcurl.so.4", RTLD_NOW | RTLD_LOCAL);
        bool ok = lib != nullptr;
        auto find = [&](auto& fn, const char* name) {
            if (ok) fn = reinterpret_cast<std::remove_reference_t<decltype(fn)>>(dlsym(lib, name));
            ok = ok && fn != nullptr;
        };
        find(c.global_init, "curl_global_init");
        find(c.multi_init, "curl_multi_init");
        find(c.multi_add_handle, "curl_multi_add_handle");
        find(c.multi_remove_handle, "curl_multi_remove_handle");
        find(c.multi_perform, "curl_multi_perform");
        find(c.multi_info_read, "curl_multi_info_read");
        find(c.easy_init, "curl_easy_init");
        find(c.easy_cleanup, "curl_easy_cleanup");
        find(c.easy_setopt, "curl_easy_setopt");
        find(c.easy_getinfo, "curl_easy_getinfo");
        find(c.easy_strerror, "curl_easy_strerror");
        find(c.slist_append, "curl_slist_append");
        find(c.slist_free_all, "curl_slist_free_all");
        if (!ok) {
            const char* why = dlerror();
            LogError(std::string("http: libcurl cannot be opened, no request can be sent: ") +
                     (why ? why : "a function is missing"));
            return nullptr;
        }
        return &c;
    }();
    return api;
}

struct Transfer {
    HttpId id = 0;
    CURL* easy = nullptr;
    curl_slist* headers = nullptr;
    HttpRequest request;
    std::string received;
    bool tooLarge = false;
    char errorText[CURL_ERROR_SIZE] = {};

    ~Transfer() {
        if (easy) Api()->easy_cleanup(easy);
        if (headers) Api()->slist_free_all(headers);
    }
};

struct State {
    CURLM* multi = nullptr;
    std::map<HttpId, std::unique_ptr<Transfer>> running;
};

// The transfers, with curl set up on first use; nullptr when curl is not there.
State* St() {
    static State s;
    const Curl* c = Api();
    if (!c) return nullptr;
    if (!s.multi) {
        c->global_init(CURL_GLOBAL_DEFAULT);
        s.multi = c->multi_init();
    }
    return s.multi ? &s : nullptr;
}

size_t OnData(char* data, size_t size, size_t count, void* user) {
    auto* t = static_cast<Transfer*>(user);
    size_t n = size * count;
    if (t->received.size() + n > t->request.maxResponseBytes) {
        t->tooLarge = true;
        return 0;  // curl ends the transfer with a write error
    }
    t->received.append(data, n);
    return n;
}

HttpResponse Finish(Transfer& t, CURLcode code) {
    long status = 0;
    Api()->easy_getinfo(t.easy, CURLINFO_RESPONSE_CODE, &status);
    End end = End::Done;
    if (t.tooLarge || code == CURLE_FILESIZE_EXCEEDED)
        end = End::TooLarge;
    else if (code == CURLE_OPERATION_TIMEDOUT)
        // curl reports a stall ("too slow") with the same code as the whole-transfer limit.
        end =
            t.request.stallSeconds > 0 && std::strstr(t.errorText, "too slow") ? End::Stalled : End::Timeout;
    else if (code != CURLE_OK)
        end = End::ConnectionError;
    return Outcome(t.request, end, status, std::move(t.received),
                   t.errorText[0] ? t.errorText : Api()->easy_strerror(code));
}

bool Configure(Transfer& t) {
    const HttpRequest& q = t.request;
    const Curl& c = *Api();
    CURL* e = t.easy = c.easy_init();
    if (!e) return false;
    c.easy_setopt(e, CURLOPT_URL, q.url.c_str());
    c.easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
    c.easy_setopt(e, CURLOPT_FOLLOWLOCATION, 0L);
    c.easy_setopt(e, CURLOPT_SSL_VERIFYPEER, 1L);
    c.easy_setopt(e, CURLOPT_SSL_VERIFYHOST, 2L);
    c.easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
    c.easy_setopt(e, CURLOPT_TIMEOUT_MS, static_cast<long>(q.timeoutSeconds * 1000));
    if (q.stallSeconds > 0) {
        c.easy_setopt(e, CURLOPT_LOW_SPEED_LIMIT, 1L);
        c.easy_setopt(e, CURLOPT_LOW_SPEED_TIME, StallSeconds(q));
    }
    c.easy_setopt(e, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(q.maxResponseBytes));
    c.easy_setopt(e, CURLOPT_ACCEPT_ENCODING, "");
    c.easy_setopt(e, CURLOPT_WRITEFUNCTION, OnData);
    c.easy_setopt(e, CURLOPT_WRITEDATA, &t);
    c.easy_setopt(e, CURLOPT_ERRORBUFFER, t.errorText);
    c.easy_setopt(e, CURLOPT_PRIVATE, &t);
    if (q.method == HttpRequest::Post) {
        c.easy_setopt(e, CURLOPT_POST, 1L);
        c.easy_setopt(e, CURLOPT_POSTFIELDS, q.body.data());
        c.easy_setopt(e, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(q.body.size()));
    } else {
        c.easy_setopt(e, CURLOPT_HTTPGET, 1L);
    }
    // Without this curl waits a second for "100 Continue" before sending a larger body.
    t.headers = c.slist_append(t.headers, "Expect:");
    for (const auto& [name, value] : q.headers)
        t.headers = c.slist_append(t.headers, (name + ": " + value).c_str());
    c.easy_setopt(e, CURLOPT_HTTPHEADER, t.headers);
    return true;
}

// Set by the first request that starts: the calls below need curl only once a transfer runs.
State* gStarted = nullptr;

}  // namespace

bool Start(HttpId id, const HttpRequest& request) {
    State* s = St();
    if (!s) return false;
    gStarted = s;
    auto t = std::make_unique<Transfer>();
    t->id = id;
    t->request = request;
    if (!Configure(*t) || Api()->multi_add_handle(s->multi, t->easy) != CURLM_OK) return false;
    s->running.emplace(id, std::move(t));
    return true;
}

namespace {
State* Running() { return gStarted && !gStarted->running.empty() ? gStarted : nullptr; }
}  // namespace

void Stop(HttpId id) {
    State* s = Running();
    if (!s) return;
    if (auto it = s->running.find(id); it != s->running.end()) {
        Api()->multi_remove_handle(s->multi, it->second->easy);
        s->running.erase(it);
    }
}

size_t Received(HttpId id) {
    State* s = Running();
    if (!s) return 0;
    auto it = s->running.find(id);
    return it == s->running.end() ? 0 : it->second->received.size();
}

void Advance(std::vector<std::pair<HttpId, HttpResponse>>& finished) {
    State* s = Running();
    if (!s) return;
    const Curl& c = *Api();
    int active = 0;
    c.multi_perform(s->multi, &active);
    int left = 0;
    while (CURLMsg* m = c.multi_info_read(s->multi, &left)) {
        if (m->msg != CURLMSG_DONE) continue;
        Transfer* raw = nullptr;
        c.easy_getinfo(m->easy_handle, CURLINFO_PRIVATE, &raw);
        CURLcode code = m->data.result;
        c.multi_remove_handle(s->multi, m->easy_handle);
        finished.emplace_back(raw->id, Finish(*raw, code));
        s->running.erase(raw->id);
    }
}

void StopAll() {
    State* s = Running();
    if (!s) return;
    for (auto& [id, t] : s->running) Api()->multi_remove_handle(s->multi, t->easy);
    s->running.clear();
}

}  // namespace tl::httpbackend
#endif
