/*
 * Builds the title's menu once from what the platform offers, then runs it over the stilled title.
 * Its entries are callbacks: the level and the mission are worked out when a callback runs, from
 * the settings as they are then. A change of level goes straight to the settings, and the practice
 * mission is fitted to that level whenever it is read. Each frame updates the input first, then
 * looks for Back, then for a request for the options, and leaves the rest to the entries.
 */
#include "screens/TitleMenu.h"

#include "playerfiles/ReplayShelf.h"
#include "playerfiles/SettingsStore.h"
#include "screens/ConfirmScreen.h"
#include "screens/OptionsScreen.h"
#include "screens/PlayScreen.h"
#include "screens/ScreenStack.h"
#include "screens/TableScreen.h"
#include "screens/TitleScreen.h"
#include "screens/WatchScreen.h"
#include "sprites/Playfield.h"

#include <algorithm>

namespace {
constexpr int kCentreY = 112; // over the title's sky, clear of its name and its foot
} // namespace

// The callbacks capture this object or the session by reference, so a copied menu would still act
// on the first one.
TitleMenu::TitleMenu(Session& session) : session(session) {
    const platform::Extras& offers = session.offers;
    if (offers.levels)
        entries.add({"PLAY", [this] { return titleOf(chosenLevel()); }, [this] { play(false); },
                     [this](int step) { changeLevel(step); }});
    else
        entries.add({"PLAY", nullptr, [this] { play(false); }, nullptr});
    if (offers.practice)
        entries.add(
            {"PRACTICE", [this] { return "MISSION " + std::to_string(practiceMission()); },
             [this] { play(true); },
             [this](int step) {
                 const int reached =
                     this->session.settings.current().reached[static_cast<int>(chosenLevel())];
                 // Counts from 0 for the remainder and adds the 1 back: with 4 missions reached,
                 // mission 1 and a step of -1 give (0 - 1 + 4) % 4 + 1 = 4. It relies on reached
                 // being at least 1.
                 practiceFrom = (practiceMission() - 1 + step + reached) % reached + 1;
             }});
    if (offers.keepsFiles)
        entries.add({"HIGH SCORES", nullptr,
                     [this] {
                         this->session.stack.push(
                             std::make_unique<TableScreen>(this->session, chosenLevel()));
                     },
                     nullptr});
    // Decided once, here: a replay kept later gets its entry when the menu is next built, as
    // showAgain does.
    if (offers.replays && !session.replays.newest().empty())
        entries.add({"LAST GAME", nullptr,
                     [this] {
                         std::string why;
                         if (!WatchScreen::watchKept(this->session, this->session.replays.newest(),
                                                     why, showAgain))
                             entries.setNote(why);
                     },
                     nullptr});
    if (offers.options)
        entries.add({"OPTIONS", nullptr,
                     [&session] { session.stack.push(std::make_unique<OptionsScreen>(session)); },
                     nullptr});
    if (offers.quitFromMenus)
        entries.add({"QUIT", nullptr,
                     [&session] { session.stack.push(ConfirmScreen::toQuit(session)); }, nullptr});
    input.waitForRelease();
}

void TitleMenu::showAgain(Session& session) {
    // The title must be on the stack first, since the menu draws no picture of its own and stands
    // over a still of what is beneath.
    PlayScreen::backToTitle(session);
    session.stack.push(std::make_unique<TitleMenu>(session));
}

Difficulty TitleMenu::chosenLevel() const {
    return PlayScreen::lastChosen(session).level;
}

// The level chosen is the settings': the next time, it is already chosen.
void TitleMenu::changeLevel(int step) {
    const int next = (static_cast<int>(chosenLevel()) + step + kDifficulties) % kDifficulties;
    session.settings.change([next](Settings& s) { s.difficulty = static_cast<Difficulty>(next); });
}

// The mission chosen last for practice, as far as this level has reached.
int TitleMenu::practiceMission() const {
    const int reached = session.settings.current().reached[static_cast<int>(chosenLevel())];
    // practiceFrom itself stays as chosen: 7 reads as 3 at a level that has reached 3, and as 7
    // again back at the first level, unless it was stepped in between. The clamp too needs reached
    // to be at least 1.
    return std::clamp(practiceFrom, 1, reached);
}

void TitleMenu::play(bool practice) {
    GameChoice choice = PlayScreen::lastChosen(session);
    if (practice) {
        // Just these two fields change; the level and the rest stay as lastChosen gave them.
        choice.practice = true;
        choice.firstMission = practiceMission();
    }
    PlayScreen::startNew(session, choice);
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
