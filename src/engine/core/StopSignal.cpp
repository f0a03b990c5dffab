/*
 * Turns two signals into one polled number; a later signal overwrites an earlier one until Clear.
 */
#include "engine/core/StopSignal.h"

#include <csignal>

namespace tl {
namespace {
volatile std::sig_atomic_t received = 0;
void OnStop(int sig) { received = sig; }
}  // namespace

void StopSignal::Catch() {
    struct sigaction sa {};
    sa.sa_handler = &OnStop;
    sigemptyset(&sa.sa_mask);
    // Restartable system calls resume after the handler instead of failing with EINTR.
    sa.sa_flags = SA_RESTART;
    sigaction(SIGTERM, &sa, nullptr);
    sigaction(SIGINT, &sa, nullptr);
}

int StopSignal::Received() { return received; }

void StopSignal::Clear() { received = 0; }

}  // namespace tl
