#include "screens/TitleMenu.h"

#include "screens/ConfirmScreen.h"
#include "screens/OptionsScreen.h"
#include "screens/PlayScreen.h"
#include "screens/ScreenStack.h"
#include "screens/TableScreen.h"
#include "sprites/Playfield.h"

namespace {
constexpr int kCentreY = 112; // over the title's sky, clear of its name and its foot
} // namespace

TitleMenu::TitleMenu(Session& session) : session(session) {
    entries.add({"PLAY", nullptr, [&session] { PlayScreen::startNew(session); }, nullptr});
    if (session.offers.keepsFiles)
        entries.add({"HIGH SCORES", nullptr,
                     [&session] { session.stack.push(std::make_unique<TableScreen>(session)); },
                     nullptr});
    if (session.offers.options)
        entries.add({"OPTIONS", nullptr,
                     [&session] { session.stack.push(std::make_unique<OptionsScreen>(session)); },
                     nullptr});
    if (session.offers.quitFromMenus)
        entries.add({"QUIT", nullptr,
                     [&session] { session.stack.push(ConfirmScreen::toQuit(session)); }, nullptr});
    input.waitForRelease();
}

// The page's Options button works here as on the title.
void TitleMenu::frame() {
    input.update();
    if (input.pressed(MenuCommand::Back))
        session.stack.pop();
    else if (session.offers.options && platform::input().takeOptionsRequest())
        session.stack.push(std::make_unique<OptionsScreen>(session));
    else
        entries.handle(input);
}

void TitleMenu::draw(SDL_Surface* screen) {
    entries.draw(screen, kPlayfieldLeft + kPlayfieldWidth / 2, kCentreY);
}
