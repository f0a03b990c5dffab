#include "engine/loop/MainLoop.h"

#include <memory>
#include <utility>

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

namespace tl {

#ifdef __EMSCRIPTEN__

namespace {
struct Loop {
    MainLoop::Frame frame;
    std::function<void()> done;
};

void OneFrame(void* arg) {
    auto* loop = static_cast<Loop*>(arg);
    if (loop->frame()) return;
    emscripten_cancel_main_loop();
    auto done = std::move(loop->done);
    delete loop;
    if (done) done();
}
}  // namespace

void MainLoop::Run(Frame frame, std::function<void()>, std::function<void()> done) {
    // Frame rate 0: the browser's animation frames (the display's rate; none while the page is hidden).
    // The last argument unwinds this call, so the code after it never runs.
    emscripten_set_main_loop_arg(&OneFrame, new Loop{std::move(frame), std::move(done)}, 0, 1);
}

#else

void MainLoop::Run(Frame frame, std::function<void()> wait, std::function<void()> done) {
    while (frame())
        if (wait) wait();
    if (done) done();
}

#endif

}  // namespace tl
