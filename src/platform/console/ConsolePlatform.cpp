// The handheld console the game was made for: its SDL draws straight onto the 320 x 240
// screen, its buttons are joystick 0, a run is one game as its menu program starts it, and
// nothing is kept. All of that is the platform layer's defaults; what the console adds is its
// menu program, which takes this process over again when the run ends.
#include "platform/Extras.h"
#include "platform/Host.h"
#include "platform/Input.h"
#include "platform/Storage.h"
#include "platform/Window.h"

#include <unistd.h>

namespace platform {
namespace {
constexpr const char* kMenuFolder = "/usr/gp2x";
constexpr const char* kMenuProgram = "/usr/gp2x/gp2xmenu";

class ConsoleHost : public Host {
  public:
    // Started in its own folder. When the menu cannot be started, execl returns and so do we:
    // the run ends with status 0.
    void leaveToMenu() override {
        [[maybe_unused]] const int moved = chdir(kMenuFolder);
        execl(kMenuProgram, kMenuProgram, static_cast<char*>(nullptr));
    }
};
} // namespace

const Extras& extras() {
    static const Extras nothingAround;
    return nothingAround;
}

Window& window() {
    static Window screen;
    return screen;
}

Input& input() {
    static Input buttons;
    return buttons;
}

Storage& storage() {
    static Storage nothingKept;
    return nothingKept;
}

Host& host() {
    static ConsoleHost withItsMenu;
    return withItsMenu;
}

} // namespace platform
