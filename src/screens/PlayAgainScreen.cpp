#include "screens/PlayAgainScreen.h"

#include "playerfiles/HighScores.h"
#include "screens/PlayScreen.h"
#include "screens/ScoreBoard.h"
#include "screens/ScreenStack.h"
#include "shell/PlayfieldSign.h"
#include "sprites/Playfield.h"

PlayAgainScreen::PlayAgainScreen(Session& session, int marked) : session(session), marked(marked) {
    input.waitForRelease();
}

void PlayAgainScreen::frame() {
    input.update();
    if (input.pressed(MenuCommand::Accept))
        PlayScreen::startNew(session);
    else if (input.pressed(MenuCommand::Back))
        PlayScreen::backToTitle(session);
}

void PlayAgainScreen::draw(SDL_Surface* screen) {
    if (marked >= 0)
        drawScoreBoard(screen, kPlayfieldLeft + (kPlayfieldWidth - kScoreBoardWidth) / 2, kTableTop,
                       session.scores.table(), marked);
    drawPlayfieldSign(screen, platform::input().startWords(), kAnotherGameSignY);
}
