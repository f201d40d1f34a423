// On the console the game is one program of its menu: when a run ends, the menu takes over
// this process again, started in its own folder.
#include "platform/Platform.h"

#include <unistd.h>

namespace platform {
namespace {
constexpr const char* kMenuFolder = "/usr/gp2x";
constexpr const char* kMenuProgram = "/usr/gp2x/gp2xmenu";
} // namespace

// A run on the console is one game, as the menu starts it: after game over the player holds
// START and SELECT to go back to the menu.
// The title keeps the picture as it was made.
Controls controlsInUse() {
    return Controls::AsPictured;
}

const char* anotherGameSign() {
    return nullptr;
}

bool takeOptionsRequest() {
    return false;
}

bool takeNewGameRequest() {
    return false;
}

// The console's screen is all there is.
void showScene(Scene) {}
void announce(const std::string&) {}

// When the menu cannot be started, execl returns and so do we: the run ends with status 0.
void leaveToMenu() {
    [[maybe_unused]] const int moved = chdir(kMenuFolder);
    execl(kMenuProgram, kMenuProgram, static_cast<char*>(nullptr));
}

} // namespace platform
