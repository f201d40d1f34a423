/*
 * Waits for a fresh press and hands the answer to PlayScreen's static functions, which normally
 * replace the whole stack, this screen included. Until then it draws the table, if a place was
 * given, and the sign below.
 */
#include "screens/PlayAgainScreen.h"

#include "playerfiles/HighScores.h"
#include "screens/ScoreBoard.h"
#include "screens/ScreenStack.h"
#include "shell/PlayfieldSign.h"
#include "sprites/Playfield.h"

PlayAgainScreen::PlayAgainScreen(Session& session, const GameChoice& played, int marked)
    : session(session), played(played), marked(marked) {
    input.waitForRelease();
}

void PlayAgainScreen::frame() {
    input.update();
    // Accept wins when both commands arrive in one frame.
    if (input.pressed(MenuCommand::Accept))
        PlayScreen::startNew(session, played);
    else if (input.pressed(MenuCommand::Back))
        PlayScreen::backToTitle(session);
}

void PlayAgainScreen::draw(SDL_Surface* screen) {
    if (marked >= 0) {
        ScoreBoardLook look;
        look.marked = marked;
        // Asked again at each draw, so the star goes once the game is saved.
        look.notYetKept = [this](const ScoreEntry& game) { return !session.scores.isSaved(game); };
        drawScoreBoard(screen, kPlayfieldLeft + (kPlayfieldWidth - kScoreBoardWidth) / 2, kTableTop,
                       session.scores.table(), played.level, look);
    }
    drawPlayfieldSign(screen, platform::input().startWords(), kAnotherGameSignY);
}
