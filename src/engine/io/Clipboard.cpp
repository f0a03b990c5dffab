/*
 * Copies text to and from the system clipboard through SDL. Without the video subsystem, writing
 * reports an error and reading gives an empty string.
 */
#include "engine/io/Clipboard.h"

#include <SDL.h>

namespace tl {

bool Clipboard::SetText(const std::string& text, std::string* error) {
    if (SDL_WasInit(SDL_INIT_VIDEO) == 0) {
        if (error) *error = "no video subsystem, so no clipboard";
        return false;
    }
    if (SDL_SetClipboardText(text.c_str()) != 0) {
        if (error) *error = SDL_GetError();
        return false;
    }
    return true;
}

std::string Clipboard::GetText() {
    if (SDL_WasInit(SDL_INIT_VIDEO) == 0 || !SDL_HasClipboardText()) return {};
    char* text = SDL_GetClipboardText();
    std::string out = text ? text : "";
    // SDL allocated the buffer, so SDL must free it, after the copy.
    SDL_free(text);
    return out;
}

}  // namespace tl
