// A Linux desktop, and the handhelds that PortMaster runs the same build on: everything the
// game offers around it. Its keys and pads are the shared input's, it has the machine to
// itself and leaves by ending; its window and its folders are its own (DesktopWindow.cpp,
// DesktopStorage.cpp).
#include "platform/Extras.h"
#include "platform/Host.h"
#include "platform/Input.h"

namespace platform {

const Extras& extras() {
    static const Extras all = Extras::everything();
    return all;
}

Input& input() {
    static Input keyboardAndPads;
    return keyboardAndPads;
}

Host& host() {
    static Host ownMachine;
    return ownMachine;
}

} // namespace platform
