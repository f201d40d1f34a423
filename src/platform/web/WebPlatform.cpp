// The game in a web page: everything a desktop offers but the window's choices, which are
// the page's own (its Full screen button), and quitting, since a page cannot close itself.
#include "platform/Extras.h"

namespace platform {

const Extras& extras() {
    static const Extras page = [] {
        Extras offered = Extras::everything();
        offered.windowChoices = false;
        offered.quitFromMenus = false;
        return offered;
    }();
    return page;
}

} // namespace platform
