// How the page opens an address: in a new tab, cut off from the game's page (noopener), after
// the grown-up gate as on the desktop. With noopener the browser tells nothing back, so a
// blocked tab cannot be told from an opened one.
#include "platform/device/UrlOpener.h"

#include <emscripten.h>

namespace kg {

bool UrlOpener::Spawn(const std::vector<std::string>& argv) {
    if (argv.size() < 2) return false;
    EM_ASM({ window.open(UTF8ToString($0), '_blank', 'noopener,noreferrer'); }, argv[1].c_str());
    return true;
}

// Nothing to collect: a tab is not a child process.
void UrlOpener::ReapChildren() {}

}  // namespace kg
