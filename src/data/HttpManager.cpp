/*
 * Holds waiting web requests in one file-wide queue and passes one per frame to Http, whose answer
 * goes to that request's own callbacks. All callers share the queue and the single runner, and
 * both are cleared together.
 */
#include "data/HttpManager.h"

#include <deque>

#include "engine/core/Node.h"
#include "engine/core/Registry.h"
#include "engine/core/SceneManager.h"
#include "engine/net/Http.h"

namespace tl {

TL_REGISTER_COMPONENT(HttpManager);

namespace {
Ref<HttpManager> gRunner;
std::deque<std::shared_ptr<HttpManager::HttpBase>> gQueue;
}  // namespace

void HttpManager::Request(std::shared_ptr<HttpBase> http) {
    if (!gRunner) Node::Create("HttpManager")->AddComponent<HttpManager>();
    gQueue.push_back(std::move(http));
}

size_t HttpManager::Queued() { return gQueue.size(); }

void HttpManager::Awake() {
    // A second runner removes itself, so the queue is not drained twice per frame.
    if (gRunner && gRunner.get() != this) {
        Destroy(node());
        return;
    }
    gRunner = this;
    if (!node()->parent()) SceneManager::DontDestroyOnLoad(node());
}

void HttpManager::OnDestroy() {
    // A duplicate that Awake turned away must leave the live runner and its queue alone.
    if (gRunner != this) return;
    gRunner.Reset();
    // Requests queued for a runner that is gone would otherwise start with the next one's first frame.
    gQueue.clear();
}

void HttpManager::Update() {
    if (gQueue.empty()) return;
    std::shared_ptr<HttpBase> http = std::move(gQueue.front());
    gQueue.pop_front();
    HttpRequest q;
    q.url = http->url;
    q.method = http->httpType == GET ? HttpRequest::Get : HttpRequest::Post;
    if (q.method == HttpRequest::Post) q.body = http->data;
    q.timeoutSeconds = http->timeout;
    for (const auto& h : http->headers) q.headers.emplace_back(h.first, h.second);
    // The captured shared pointer keeps the request and its callbacks alive after it has left the
    // queue.
    Http::Send(std::move(q), [http](const HttpResponse& r) {
        if (r.ok()) {
            if (http->onComplete) http->onComplete(r.body);
        } else if (http->onError) {
            http->onError(r.error);
        }
    });
}

}  // namespace tl
