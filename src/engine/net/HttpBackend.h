#pragma once
// The transport under Http (Http.cpp keeps the ids, the checks and the delivery of answers): libcurl's
// multi interface natively (HttpCurl.cpp), the browser's fetch in a web page (HttpFetch.cpp). Only
// engine/net includes this.
#include <string>
#include <utility>
#include <vector>

#include "engine/net/Http.h"

namespace tl::httpbackend {

// Starts a transfer of a request that passed Http's checks; false when the transport refuses it.
bool Start(HttpId id, const HttpRequest& request);
// Ends a running transfer without an answer.
void Stop(HttpId id);
// Bytes of the answer received so far.
size_t Received(HttpId id);
// Advances the transfers and hands over the answers of those that finished.
void Advance(std::vector<std::pair<HttpId, HttpResponse>>& finished);
// Ends every transfer (the world shuts down).
void StopAll();

// How a transfer ended, in the words every transport uses.
enum class End { Done, TooLarge, Timeout, Stalled, ConnectionError };
HttpResponse Outcome(const HttpRequest& request, End end, long status, std::string body,
                     const std::string& detail = {});
// Whole seconds of a stall limit (at least 1).
long StallSeconds(const HttpRequest& request);

}  // namespace tl::httpbackend
