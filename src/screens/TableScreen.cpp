#include "screens/TableScreen.h"

#include "playerfiles/HighScores.h"
#include "screens/ScoreBoard.h"
#include "screens/ScreenStack.h"
#include "screens/TitleScreen.h"
#include "screens/TitleWords.h"
#include "shell/Pictures.h"
#include "shell/Screen.h"

TableScreen::TableScreen(Session& session) : session(session) {
    input.waitForRelease();
}

int TableScreen::panelPicture() const {
    return picture::kTitle;
}

void TableScreen::frame() {
    input.update();
    if (input.pressed(MenuCommand::Back) || input.pressed(MenuCommand::Accept))
        session.stack.pop();
}

void TableScreen::draw(SDL_Surface* screen) {
    drawOverTitle(screen, session.scores.table());
    if (session.offers.titleHints)
        drawTitleWords(screen, tableWordsFor(platform::input().controlsInUse()));
}

// The table stands where the helicopter flies on the title: the game's name above it and the
// hints below stay in view.
void TableScreen::drawOverTitle(SDL_Surface* screen, const ScoreTable& table) {
    TitleScreen::drawPicture();
    drawScoreBoard(screen, (kScreenWidth - kScoreBoardWidth) / 2, kTop, table, -1);
}
