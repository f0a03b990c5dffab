#pragma once
// The system clipboard (text only).
#include <string>

namespace tl {

class Clipboard {
public:
    // False when there is no clipboard to write (no video subsystem, headless runs).
    static bool SetText(const std::string& text, std::string* error = nullptr);
    static std::string GetText();
};

}  // namespace tl
