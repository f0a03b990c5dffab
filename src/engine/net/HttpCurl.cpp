// Http's transport in the native program: libcurl's multi interface, advanced once per frame.
#ifndef __EMSCRIPTEN__
#include <curl/curl.h>

#include <cstring>
#include <map>
#include <memory>

#include "engine/net/HttpBackend.h"

namespace tl::httpbackend {
namespace {

struct Transfer {
    HttpId id = 0;
    CURL* easy = nullptr;
    curl_slist* headers = nullptr;
    HttpRequest request;
    std::string received;
    bool tooLarge = false;
    char errorText[CURL_ERROR_SIZE] = {};

    ~Transfer() {
        if (easy) curl_easy_cleanup(easy);
        if (headers) curl_slist_free_all(headers);
    }
};

struct State {
    CURLM* multi = nullptr;
    std::map<HttpId, std::unique_ptr<Transfer>> running;
};

State& St() {
    static State s;
    if (!s.multi) {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        s.multi = curl_multi_init();
    }
    return s;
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
    curl_easy_getinfo(t.easy, CURLINFO_RESPONSE_CODE, &status);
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
                   t.errorText[0] ? t.errorText : curl_easy_strerror(code));
}

bool Configure(Transfer& t) {
    const HttpRequest& q = t.request;
    CURL* e = t.easy = curl_easy_init();
    if (!e) return false;
    curl_easy_setopt(e, CURLOPT_URL, q.url.c_str());
    curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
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
        curl_easy_setopt(e, CURLOPT_POSTFIELDS, q.body.data());
        curl_easy_setopt(e, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(q.body.size()));
    } else {
        curl_easy_setopt(e, CURLOPT_HTTPGET, 1L);
    }
    // Without this curl waits a second for "100 Continue" before sending a larger body.
    t.headers = curl_slist_append(t.headers, "Expect:");
    for (const auto& [name, value] : q.headers)
        t.headers = curl_slist_append(t.headers, (name + ": " + value).c_str());
    curl_easy_setopt(e, CURLOPT_HTTPHEADER, t.headers);
    return true;
}

}  // namespace

bool Start(HttpId id, const HttpRequest& request) {
    auto& s = St();
    auto t = std::make_unique<Transfer>();
    t->id = id;
    t->request = request;
    if (!Configure(*t) || curl_multi_add_handle(s.multi, t->easy) != CURLM_OK) return false;
    s.running.emplace(id, std::move(t));
    return true;
}

void Stop(HttpId id) {
    auto& s = St();
    if (auto it = s.running.find(id); it != s.running.end()) {
        curl_multi_remove_handle(s.multi, it->second->easy);
        s.running.erase(it);
    }
}

size_t Received(HttpId id) {
    auto& s = St();
    auto it = s.running.find(id);
    return it == s.running.end() ? 0 : it->second->received.size();
}

void Advance(std::vector<std::pair<HttpId, HttpResponse>>& finished) {
    auto& s = St();
    if (s.running.empty()) return;
    int active = 0;
    curl_multi_perform(s.multi, &active);
    int left = 0;
    while (CURLMsg* m = curl_multi_info_read(s.multi, &left)) {
        if (m->msg != CURLMSG_DONE) continue;
        Transfer* raw = nullptr;
        curl_easy_getinfo(m->easy_handle, CURLINFO_PRIVATE, &raw);
        CURLcode code = m->data.result;
        curl_multi_remove_handle(s.multi, m->easy_handle);
        finished.emplace_back(raw->id, Finish(*raw, code));
        s.running.erase(raw->id);
    }
}

void StopAll() {
    auto& s = St();
    for (auto& [id, t] : s.running) curl_multi_remove_handle(s.multi, t->easy);
    s.running.clear();
}

}  // namespace tl::httpbackend
#endif
