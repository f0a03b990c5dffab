/*
 * Queues web requests behind a runner component made on demand and hands them to Http. Request
 * appends to the queue, Update takes one from its front per frame, and Send copies it into an
 * HttpRequest whose response picks the callback. Queue, runner and leaving flag are shared by the
 * whole file, and the flag makes requests bypass the queue.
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
bool gLeaving = false;

void Send(std::shared_ptr<HttpManager::HttpBase> http) {
    HttpRequest q;
    q.url = http->url;
    q.method = http->httpType == HttpManager::GET ? HttpRequest::Get : HttpRequest::Post;
    if (q.method == HttpRequest::Post) q.body = http->data;
    q.timeoutSeconds = http->timeout;
    q.keepalive = gLeaving;
    for (const auto& h : http->headers) q.headers.emplace_back(h.first, h.second);
    // The lambda holds the shared pointer, so the request and its callbacks outlive the queue
    // entry until the answer arrives.
    Http::Send(std::move(q), [http](const HttpResponse& r) {
        if (r.ok()) {
            if (http->onComplete) http->onComplete(r.body);
        } else if (http->onError) {
            http->onError(r.error);
        }
    });
}
}  // namespace

void HttpManager::Request(std::shared_ptr<HttpBase> http) {
    if (gLeaving) {
        Send(std::move(http));
        return;
    }
    if (!gRunner) Node::Create("HttpManager")->AddComponent<HttpManager>();
    gQueue.push_back(std::move(http));
}

void HttpManager::SetLeaving(bool leaving) {
    // Set before the flush below, because Send reads the flag for keepalive.
    gLeaving = leaving;
    if (!leaving) return;
    auto queued = std::move(gQueue);
    gQueue.clear();
    for (auto& http : queued) Send(std::move(http));
}

size_t HttpManager::Queued() { return gQueue.size(); }

void HttpManager::Awake() {
    if (gRunner && gRunner.get() != this) {
        Destroy(node());
        return;
    }
    gRunner = this;
    if (!node()->parent()) SceneManager::DontDestroyOnLoad(node());
}

void HttpManager::OnDestroy() {
    // A duplicate runner destroyed by Awake must leave the real runner's queue alone.
    if (gRunner != this) return;
    gRunner.Reset();
    // Requests queued for a runner that is gone would otherwise start with the next one's first frame.
    gQueue.clear();
}

void HttpManager::Update() {
    if (gQueue.empty()) return;
    std::shared_ptr<HttpBase> http = std::move(gQueue.front());
    gQueue.pop_front();
    Send(std::move(http));
}

}  // namespace tl
