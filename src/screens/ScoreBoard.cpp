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

std::string rightAligned(const std::string& text, std::size_t width) {
    return text.size() >= width ? text : std::string(width - text.size(), ' ') + text;
}

// "2026-12-17" as "17 DEC": the year is in the file, and the table has no room for it.
std::string dayOf(const std::string& date) {
    const int month = std::stoi(date.substr(5, 2));
    return date.substr(8, 2) + " " + kMonths[month - 1];
}

std::string rowText(int place, const ScoreEntry* game, std::size_t scoreWidth) {
    const std::string rank = rightAligned(std::to_string(place + 1), 2);
    if (!game)
        return rank + " ---  " + rightAligned("-", scoreWidth);
    return rank + " " + game->initials + "  " +
           rightAligned(std::to_string(game->score), scoreWidth) + " M" +
           std::to_string(game->mission) + " " + dayOf(game->date);
}
} // namespace

void drawScoreBoard(SDL_Surface* screen, int x, int y, const ScoreTable& table, int marked) {
    drawPlate(screen,
              {static_cast<Sint16>(x), static_cast<Sint16>(y),
               static_cast<Uint16>(kScoreBoardWidth), static_cast<Uint16>(kScoreBoardHeight)});
    const SignColours colours = signColours(screen);
    const int centre = x + kScoreBoardWidth / 2;
    drawCentredText(screen, centre, y + kPadding, "HIGH SCORES", colours.ink, kHeadingScale);

    const auto& games = table.entries();
    std::size_t scoreWidth = 5;
    for (const ScoreEntry& game : games)
        scoreWidth = std::max(scoreWidth, std::to_string(game.score).size());
    // The rows and the mark before one of them, centred together.
    const int markWidth = 2 * kCellWidth;
    const int rowWidth = textWidth(rowText(0, nullptr, scoreWidth) + " M4 00 MMM");
    const int left = x + (kScoreBoardWidth - markWidth - rowWidth) / 2 + markWidth;
    for (int place = 0; place < ScoreTable::kPlaces; ++place) {
        const bool taken = place < static_cast<int>(games.size());
        const int rowY = y + kFirstRowY + place * kRowHeight;
        const Uint32 colour = place == marked ? colours.ink : taken ? colours.bright : colours.dim;
        drawText(screen, left, rowY, rowText(place, taken ? &games[place] : nullptr, scoreWidth),
                 colour);
        if (place == marked) {
            drawText(screen, left - 2 * kCellWidth, rowY, std::string(1, fontsheet::kArrowRight),
                     colours.ink);
        }
    }
}
