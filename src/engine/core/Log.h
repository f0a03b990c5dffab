#pragma once
// Logging for engine and game. Texts are UTF-8 and printed unchanged.
#include <string>
#include <string_view>
#include <vector>

namespace tl {

enum class LogLevel { Debug, Info, Warning, Error };

void LogDebug(std::string_view text);
void LogInfo(std::string_view text);
void LogWarning(std::string_view text);
void LogError(std::string_view text);
void LogAt(LogLevel level, std::string_view text);

// Lowest level printed; "debug", "info", "warning" or "error". Returns false for an unknown name.
bool SetLogLevel(std::string_view name);

// Called for every line at or above Info, after printing; the script driver counts error lines with it.
using LogListener = void (*)(LogLevel, std::string_view);
void SetLogListener(LogListener listener);

// Collects log lines while alive (tests read what a call logged). Nests; the innermost sees all lines.
class LogCapture {
public:
    struct Line {
        LogLevel level;
        std::string text;
    };
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<Line>& lines() const { return lines_; }
    bool Contains(std::string_view fragment, LogLevel level) const;
    size_t Count(LogLevel level) const;
    void Clear() { lines_.clear(); }

private:
    friend void LogAt(LogLevel, std::string_view);
    std::vector<Line> lines_;
    LogCapture* outer_;
};

}  // namespace tl
