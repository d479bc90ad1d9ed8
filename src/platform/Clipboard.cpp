/*
 * Passes text between SDL's clipboard and std::string, so that callers never hold memory that SDL
 * allocated.
 */
#include "platform/Clipboard.h"

#include "base/Console.h"

#include <SDL.h>

namespace numbleap::clipboard {

std::string text() {
    char* held = SDL_GetClipboardText();
    if (held == nullptr) {
        return {};
    }
    std::string copy(held);
    SDL_free(held);
    return copy;
}

bool setText(std::string_view text) {
    // The view need not end in a null character, which SDL requires, hence the temporary string.
    if (SDL_SetClipboardText(std::string(text).c_str()) != 0) {
        console::printLine(std::string("Clipboard: cannot copy: ") + SDL_GetError());
        return false;
    }
    return true;
}

} // namespace numbleap::clipboard
