// Http's transport in a web page: the browser's own requests through emscripten's fetch. The browser
// verifies certificates and follows redirects itself (a page cannot forbid that); the time limits and
// the size limit are kept here, looked at once per frame, so they end a transfer as curl's do.
#ifdef __EMSCRIPTEN__
#include <emscripten/emscripten.h>
#include <emscripten/fetch.h>

#include <cstring>
#include <map>
#include <memory>

#include "engine/net/HttpBackend.h"

// emscripten 3.1.6 frees a fetch on close without stopping its request, whose later events would then
// write into freed memory: stop the request first (its abort events arrive at once, still valid).
EM_JS(void, tl_fetch_abort, (unsigned id), {
    var x = typeof Fetch != "undefined" && Fetch.xhrs && Fetch.xhrs[id - 1];
    if (x) x.abort();
});

// A keepalive request goes through the page's fetch(), which XHR cannot do; its answer comes back
// through tl_keepalive_done while the page lives.
EM_JS(void, tl_fetch_keepalive,
      (unsigned id, const char* method, const char* url, const char* const* headers, const char* body,
       size_t bodySize),
      {
          var h = {};
          for (var i = 0;; i += 2) {
              var n = HEAPU32[(headers >> 2) + i];
              if (!n) break;
              h[UTF8ToString(n)] = UTF8ToString(HEAPU32[(headers >> 2) + i + 1]);
          }
          var init = {method : UTF8ToString(method), headers : h, keepalive : true, cache : "no-store"};
          if (bodySize) init.body = HEAPU8.slice(body, body + bodySize);
          var done = function(status, bytes) {
              var n = bytes ? bytes.length : 0;
              var p = n ? _malloc(n) : 0;
              if (n) HEAPU8.set(bytes, p);
              _tl_keepalive_done(id, status, p, n);
              if (p) _free(p);
          };
          fetch(UTF8ToString(url), init)
              .then(function(r) {
                  return r.arrayBuffer().then(function(b) { done(r.status, new Uint8Array(b)); });
              })
              .catch(function() { done(0, null); });
      });

namespace tl::httpbackend {
namespace {

void Close(emscripten_fetch_t* f) {
    f->userData = nullptr;  // the callbacks the close itself runs find no transfer
    if (f->readyState != 4) tl_fetch_abort(f->id);
    emscripten_fetch_close(f);
}

struct Transfer {
    HttpId id = 0;
    HttpRequest request;
    std::vector<std::string> headerText;  // the name/value strings the fetch attributes point into
    std::vector<const char*> headerList;
    emscripten_fetch_t* fetch = nullptr;
    double started = 0;   // ms, emscripten_get_now
    double lastByte = 0;  // ms of the last progress
    unsigned long long loaded = 0;
    bool finished = false;  // onsuccess or onerror ran
    bool failed = false;    // onerror: no answer (status 0) or an error status
    long status = 0;
    std::string body;

    ~Transfer() {
        if (fetch) Close(fetch);
    }
};

std::map<HttpId, std::unique_ptr<Transfer>>& Running() {
    static std::map<HttpId, std::unique_ptr<Transfer>> running;
    return running;
}

Transfer* Of(emscripten_fetch_t* f) {
    if (!f->userData) return nullptr;
    auto id = static_cast<HttpId>(reinterpret_cast<uintptr_t>(f->userData));
    auto it = Running().find(id);
    return it == Running().end() ? nullptr : it->second.get();
}

void Ended(emscripten_fetch_t* f, bool failed) {
    Transfer* t = Of(f);
    if (!t) return;  // a closed transfer: Close frees it
    t->finished = true;
    t->failed = failed;
    t->status = f->status;
    if (f->data && f->numBytes) t->body.assign(f->data, static_cast<size_t>(f->numBytes));
    t->fetch = nullptr;
    f->userData = nullptr;
    emscripten_fetch_close(f);
}

void OnSuccess(emscripten_fetch_t* f) { Ended(f, false); }
void OnError(emscripten_fetch_t* f) { Ended(f, true); }

void OnProgress(emscripten_fetch_t* f) {
    Transfer* t = Of(f);
    if (!t) return;
    unsigned long long now = f->dataOffset + f->numBytes;
    if (now > t->loaded) {
        t->loaded = now;
        t->lastByte = emscripten_get_now();
    }
}

}  // namespace

bool Start(HttpId id, const HttpRequest& request) {
    auto t = std::make_unique<Transfer>();
    t->id = id;
    t->request = request;
    emscripten_fetch_attr_t attr;
    emscripten_fetch_attr_init(&attr);
    std::strcpy(attr.requestMethod, request.method == HttpRequest::Post ? "POST" : "GET");
    attr.attributes = EMSCRIPTEN_FETCH_LOAD_TO_MEMORY;
    attr.onsuccess = OnSuccess;
    attr.onerror = OnError;
    attr.onprogress = OnProgress;
    attr.userData = reinterpret_cast<void*>(static_cast<uintptr_t>(id));
    // A backstop only: the limits are kept in Advance, with the words curl's give.
    attr.timeoutMSecs = static_cast<unsigned>(request.timeoutSeconds * 1000) + 1000;
    for (const auto& [name, value] : request.headers) {
        t->headerText.push_back(name);
        t->headerText.push_back(value);
    }
    for (const auto& h : t->headerText) t->headerList.push_back(h.c_str());
    t->headerList.push_back(nullptr);
    attr.requestHeaders = t->headerList.data();
    if (request.method == HttpRequest::Post) {
        attr.requestData = t->request.body.data();
        attr.requestDataSize = t->request.body.size();
    }
    t->started = t->lastByte = emscripten_get_now();
    Transfer* raw = t.get();
    Running().emplace(id, std::move(t));
    if (request.keepalive) {
        tl_fetch_keepalive(static_cast<unsigned>(id), attr.requestMethod, request.url.c_str(),
                           raw->headerList.data(), raw->request.body.data(), raw->request.body.size());
        return true;
    }
    raw->fetch = emscripten_fetch(&attr, request.url.c_str());
    if (!raw->fetch) {
        Running().erase(id);
        return false;
    }
    return true;
}

void Stop(HttpId id) { Running().erase(id); }

size_t Received(HttpId id) {
    auto it = Running().find(id);
    return it == Running().end() ? 0 : static_cast<size_t>(it->second->loaded);
}

void Advance(std::vector<std::pair<HttpId, HttpResponse>>& finished) {
    double now = emscripten_get_now();
    for (auto it = Running().begin(); it != Running().end();) {
        Transfer& t = *it->second;
        const HttpRequest& q = t.request;
        bool tooLarge = t.loaded > q.maxResponseBytes || t.body.size() > q.maxResponseBytes;
        if (tooLarge) {
            finished.emplace_back(t.id, Outcome(q, End::TooLarge, t.status, {}));
        } else if (t.finished) {
            // Status 0: no answer at all (refused, unreachable, cut off, or refused by the browser's
            // cross-origin rules, which a page cannot tell apart).
            if (t.failed && t.status == 0)
                finished.emplace_back(t.id, Outcome(q, End::ConnectionError, 0, {},
                                                    "no answer (the network or the server is down)"));
            else
                finished.emplace_back(t.id, Outcome(q, End::Done, t.status, std::move(t.body)));
        } else if (now - t.started > q.timeoutSeconds * 1000) {
            finished.emplace_back(t.id, Outcome(q, End::Timeout, 0, {}));
        } else if (q.stallSeconds > 0 && now - t.lastByte > StallSeconds(q) * 1000.0) {
            finished.emplace_back(t.id, Outcome(q, End::Stalled, 0, {}));
        } else {
            ++it;
            continue;
        }
        it = Running().erase(it);  // closes (aborts) a fetch still running
    }
}

void StopAll() { Running().clear(); }

}  // namespace tl::httpbackend

extern "C" EMSCRIPTEN_KEEPALIVE void tl_keepalive_done(unsigned id, int status, const char* data,
                                                       size_t size) {
    auto& running = tl::httpbackend::Running();
    auto it = running.find(id);
    if (it == running.end()) return;
    auto& t = *it->second;
    t.finished = true;
    t.status = status;
    t.failed = status == 0 || status >= 300;
    t.loaded = size;
    if (size) t.body.assign(data, size);
}
#endif
