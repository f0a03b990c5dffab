#pragma once
// HttpManager: runs the game's web requests. Request queues one; a persistent runner node
// "HttpManager" (made on first use) starts one request from the head of the queue each frame, and
// several may be in flight at once. Each request ends in exactly one of its callbacks, on the main
// thread in a later frame: onComplete with the answer, or onError with a readable error text
// (connection error, HTTP error status, timeout, oversized answer).
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/core/Component.h"

namespace tl {

class HttpManager : public Component {
    TL_COMPONENT_TYPE(HttpManager)
public:
    enum HttpType { GET = 0, POST = 1 };
    struct HttpBase {
        std::string url;
        std::string data;  // the body of a POST
        int timeout = 15;  // seconds
        HttpType httpType = GET;
        std::function<void(const std::string&)> onComplete;
        std::function<void(const std::string&)> onError;
        std::map<std::string, std::string> headers;
    };

    static void Request(std::shared_ptr<HttpBase> http);
    // While the game is being left (a web page hidden or closing, when no further frame may come):
    // requests start at once, not in the next frame, and are sent with keepalive (Http), and so is
    // whatever is still queued when this is switched on.
    static void SetLeaving(bool leaving);
    // Requests queued and not started yet.
    static size_t Queued();

    void Awake() override;
    void Update() override;
    void OnDestroy() override;
};

}  // namespace tl
