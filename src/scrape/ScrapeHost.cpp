#include "scrape/ScrapeHost.h"

namespace tl {
namespace {
Ref<ScrapeHost> hosts[2];
}

ScrapeHost* ScrapeHost::For(Kind kind) { return hosts[static_cast<int>(kind)].get(); }

void ScrapeHost::Register(Kind kind, ScrapeHost* host) { hosts[static_cast<int>(kind)] = host; }

void ScrapeHost::Unregister(ScrapeHost* host) {
    for (auto& h : hosts)
        if (h.get() == host) h.Reset();
}

}  // namespace tl
