/*
 * Shows one level's score table over the title picture and turns the player's commands into
 * another level, another chosen game, a replay or the way back. The level and the chosen row are
 * kept here, while the entries are read afresh from the session's scores, so the row is checked
 * against their number before a replay is looked up. One frame acts on one command at most, Back
 * before the others.
 */
#include "screens/TableScreen.h"

#include "playerfiles/HighScores.h"
#include "screens/ScoreBoard.h"
#include "screens/ScreenStack.h"
#include "screens/TitleMenu.h"
#include "screens/TitleScreen.h"
#include "screens/TitleWords.h"
#include "screens/WatchScreen.h"
#include "shell/Lettering.h"
#include "shell/Pictures.h"
#include "shell/PlayfieldSign.h"
#include "shell/Screen.h"

namespace {
constexpr int kNoteY = TableScreen::kTop + kScoreBoardHeight + 4;
} // namespace

TableScreen::TableScreen(Session& session, Difficulty level) : session(session), shown(level) {
    // The press that opened this screen may still be held and must not count here.
    input.waitForRelease();
}

int TableScreen::panelPicture() const {
    return picture::kTitle;
}

void TableScreen::turn(int step) {
    // Adding kDifficulties keeps the sum from going below zero: a step of -1 from level 0 gives
    // kDifficulties - 1, the last level.
    shown =
        static_cast<Difficulty>((static_cast<int>(shown) + step + kDifficulties) % kDifficulties);
    // The row and the note belonged to the level just left.
    choice = 0;
    said.clear();
}

void TableScreen::watchChosen() {
    const std::vector<ScoreEntry> games = session.scores.table().entriesOf(shown);
    // This also covers an empty table, where choice 0 equals the size.
    if (choice >= static_cast<int>(games.size()))
        return;
    if (!session.offers.replays || games[choice].replay.empty()) {
        said = "NO REPLAY OF THIS GAME";
        return;
    }
    // Back to this table once the replay is over.
    const Difficulty level = shown;
    // Holds a copy of the level and takes the session as its argument, so it does not need this
    // screen to exist when it runs.
    const auto backHere = [level](Session& run) {
        TitleMenu::showAgain(run);
        run.stack.push(std::make_unique<TableScreen>(run, level));
    };
    std::string why;
    if (!WatchScreen::watchKept(session, games[choice].replay, why, backHere))
        said = "CANNOT WATCH IT: SEE THE MESSAGE";
}

void TableScreen::frame() {
    input.update();
    const int games = static_cast<int>(session.scores.table().entriesOf(shown).size());
    if (input.pressed(MenuCommand::Back)) {
        session.stack.pop();
    } else if (input.pressed(MenuCommand::Left) || input.pressed(MenuCommand::Right)) {
        turn(input.pressed(MenuCommand::Left) ? -1 : 1);
    } else if (games > 0 && (input.pressed(MenuCommand::Up) || input.pressed(MenuCommand::Down))) {
        // Up adds games - 1 instead of taking 1 away, so the sum never goes negative: with 5
        // games, row 0 goes up to (0 + 4) % 5 = 4. The check for games > 0 above keeps the
        // remainder from dividing by zero.
        choice = (choice + (input.pressed(MenuCommand::Up) ? games - 1 : 1)) % games;
        said.clear();
    } else if (input.pressed(MenuCommand::Accept)) {
        // With no game to watch, Accept leaves as Back does.
        if (games == 0)
            session.stack.pop();
        else
            watchChosen();
    }
}

void TableScreen::draw(SDL_Surface* screen) {
    TitleScreen::drawPicture();
    ScoreBoardLook look;
    look.turnable = true;
    // In an empty table choice is still 0, a row that does not exist, so -1 is passed instead.
    look.marked = session.scores.table().hasGamesOf(shown) ? choice : -1;
    look.notYetKept = [this](const ScoreEntry& game) { return !session.scores.isSaved(game); };
    drawScoreBoard(screen, (kScreenWidth - kScoreBoardWidth) / 2, kTop, session.scores.table(),
                   shown, look);
    if (!said.empty())
        drawPlayfieldSign(screen, shortened(said, kScoreBoardWidth - 8), kNoteY + 7, 1);
    if (session.offers.titleHints)
        drawTitleWords(screen,
                       tableWordsFor(platform::input().controlsInUse(), session.offers.replays));
}

void TableScreen::drawOverTitle(SDL_Surface* screen, const ScoreTable& table, Difficulty level) {
    TitleScreen::drawPicture();
    drawScoreBoard(screen, (kScreenWidth - kScoreBoardWidth) / 2, kTop, table, level);
}
