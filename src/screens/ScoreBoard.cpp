/*
 * Lays out one level's table as a plate, a heading and a fixed number of text rows. Each row is
 * built as a single string padded to fixed widths, so columns line up without being placed one by
 * one. The left edge comes from the widest possible row, not from the games present, so it stays
 * put from level to level.
 */
#include "screens/ScoreBoard.h"

#include "shell/FontSheet.h"
#include "shell/Lettering.h"
#include "shell/PlayfieldSign.h"

#include <algorithm>
#include <string>

namespace {
using fontsheet::kCellWidth;
constexpr int kPadding = 8;
constexpr int kHeadingScale = 2;
constexpr int kRowHeight = 10;
constexpr int kFirstRowY = 32; // below the heading
constexpr const char* kMonths[] = {"JAN", "FEB", "MAR", "APR", "MAY", "JUN",
                                   "JUL", "AUG", "SEP", "OCT", "NOV", "DEC"};

// Text already wide enough comes back whole; the test also keeps the unsigned subtraction from
// wrapping. "4200" at width 6 gets two spaces.
std::string rightAligned(const std::string& text, std::size_t width) {
    return text.size() >= width ? text : std::string(width - text.size(), ' ') + text;
}

// "2026-12-17" as "17 DEC": the year is in the file, and the table has no room for it.
std::string dayOf(const std::string& date) {
    // Relies on the date having that form: characters 5 and 6 give 12, which picks kMonths[11].
    const int month = std::stoi(date.substr(5, 2));
    return date.substr(8, 2) + " " + kMonths[month - 1];
}

// Place 0 with ANN, 4200 points, width 6, mission 2, 2026-12-17 and speed 75 gives " 1 ANN   4200
// M2 17 DEC 75%". A null game gives the rank and dashes, the last one under the scores' final
// digit.
std::string rowText(int place, const ScoreEntry* game, std::size_t scoreWidth, bool notYetKept) {
    const std::string rank = rightAligned(std::to_string(place + 1), 2);
    if (!game)
        return rank + " --- " + rightAligned("-", scoreWidth);
    const std::string speed = game->speed == 100 ? "" : " " + std::to_string(game->speed) + "%";
    return rank + " " + game->initials + " " +
           rightAligned(std::to_string(game->score), scoreWidth) + " M" +
           std::to_string(game->mission) + " " + dayOf(game->date) + speed +
           (notYetKept ? "*" : "");
}

// Sized for the widest row there can be, so that the rows of every table stand alike.
const std::string kWidestRow = "10 ANN 999999 M4 17 DEC 75%*";

std::string levelHeading(Difficulty level, bool turnable) {
    const std::string name = titleOf(level);
    if (!turnable)
        return name;
    return std::string(1, fontsheet::kArrowLeft) + " " + name + " " + fontsheet::kArrowRight;
}
} // namespace

void drawScoreBoard(SDL_Surface* screen, int x, int y, const ScoreTable& table, Difficulty level,
                    const ScoreBoardLook& look) {
    drawPlate(screen,
              {static_cast<Sint16>(x), static_cast<Sint16>(y),
               static_cast<Uint16>(kScoreBoardWidth), static_cast<Uint16>(kScoreBoardHeight)});
    const SignColours colours = signColours(screen);
    const int centre = x + kScoreBoardWidth / 2;
    drawCentredText(screen, centre, y + kPadding, levelHeading(level, look.turnable), colours.ink,
                    kHeadingScale);

    const std::vector<ScoreEntry> games = table.entriesOf(level);
    // The digits of the largest score allowed, so every score ends in the same column.
    const std::size_t scoreWidth = std::to_string(ScoreTable::kLargestScore).size();
    // The rows and the mark before one of them, centred together.
    const int markWidth = 2 * kCellWidth;
    // Mark and row are centred as one block, then the mark's width is added back to reach the
    // text. The arrow is drawn in that space, so marking a row does not shift it.
    const int left = x + (kScoreBoardWidth - markWidth - textWidth(kWidestRow)) / 2 + markWidth;
    for (int place = 0; place < ScoreTable::kPlaces; ++place) {
        const bool taken = place < static_cast<int>(games.size());
        // The tenth row starts at 32 + 9 * 10 = 122, within the plate's 136.
        const int rowY = y + kFirstRowY + place * kRowHeight;
        // Places count from 0, so a mark of -1 matches no row.
        const bool marked = place == look.marked;
        const Uint32 colour = marked ? colours.ink : taken ? colours.bright : colours.dim;
        // The order matters: taken keeps the index within games, and the second test avoids
        // calling an empty function, which would throw.
        const bool notKept = taken && look.notYetKept && look.notYetKept(games[place]);
        drawText(screen, left, rowY,
                 rowText(place, taken ? &games[place] : nullptr, scoreWidth, notKept), colour);
        if (marked)
            drawText(screen, left - markWidth, rowY, std::string(1, fontsheet::kArrowRight),
                     colours.ink);
    }
}
