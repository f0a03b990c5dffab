/*
 * Hands each line to up to three receivers, in this order: the spdlog logger, the innermost living
 * LogCapture and the listener. SetLogLevel filters the printed output only, so captures and the
 * listener also get lines the console drops. Captures form a stack linked by outer_ with gCapture
 * on top, so they must be destroyed in reverse order of creation.
 */
#include "engine/core/Log.h"

#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

namespace tl {
namespace {

LogCapture* gCapture = nullptr;
LogListener gListener = nullptr;

spdlog::logger& Logger() {
    // Built on the first call and kept. It must happen once, since spdlog throws when a logger
    // name is registered twice.
    static std::shared_ptr<spdlog::logger> logger = [] {
        auto l = spdlog::stderr_color_mt("tidelorn");
        l->set_pattern("%H:%M:%S.%e %^%l%$ %v");
        l->set_level(spdlog::level::info);
        return l;
    }();
    return *logger;
}

spdlog::level::level_enum ToSpd(LogLevel level) {
    switch (level) {
        case LogLevel::Debug:
            return spdlog::level::debug;
        case LogLevel::Info:
            return spdlog::level::info;
        case LogLevel::Warning:
            return spdlog::level::warn;
        case LogLevel::Error:
            return spdlog::level::err;
    }
    return spdlog::level::info;
}

}  // namespace

void LogAt(LogLevel level, std::string_view text) {
    // The text is an argument, not the format string, so braces in it are printed as they are.
    Logger().log(ToSpd(level), "{}", text);
    // The view may point at a temporary, so the capture keeps its own copy.
    if (gCapture) gCapture->lines_.push_back({level, std::string(text)});
    if (gListener && level != LogLevel::Debug) gListener(level, text);
}

void LogDebug(std::string_view text) { LogAt(LogLevel::Debug, text); }
void LogInfo(std::string_view text) { LogAt(LogLevel::Info, text); }
void LogWarning(std::string_view text) { LogAt(LogLevel::Warning, text); }
void LogError(std::string_view text) { LogAt(LogLevel::Error, text); }

bool SetLogLevel(std::string_view name) {
    // The names must match exactly. With "off" nothing is printed, yet captures still fill.
    static const std::pair<std::string_view, spdlog::level::level_enum> names[] = {
        {"debug", spdlog::level::debug},
        {"info", spdlog::level::info},
        {"warning", spdlog::level::warn},
        {"error", spdlog::level::err},
        {"off", spdlog::level::off}};
    for (auto& [n, l] : names) {
        if (n == name) {
            Logger().set_level(l);
            return true;
        }
    }
    return false;
}

void SetLogListener(LogListener listener) { gListener = listener; }

// outer_ takes the previous capture before gCapture is replaced; that one receives nothing until
// this one is gone.
LogCapture::LogCapture() : outer_(gCapture) { gCapture = this; }
LogCapture::~LogCapture() { gCapture = outer_; }

bool LogCapture::Contains(std::string_view fragment, LogLevel level) const {
    // The level must be equal, not merely as high: asking for Warning does not find an Error line.
    for (auto& l : lines_)
        if (l.level == level && l.text.find(fragment) != std::string::npos) return true;
    return false;
}

size_t LogCapture::Count(LogLevel level) const {
    size_t n = 0;
    for (auto& l : lines_) n += l.level == level;
    return n;
}

}  // namespace tl
