/*
 * Edits a fixed row of capital letters at a cursor, which stops at both ends while the letters
 * themselves wrap round.
 */
#include "screens/InitialsEntry.h"

#include "playerfiles/ScoreTable.h"

namespace {
constexpr int kLetters = 26;
}

InitialsEntry::InitialsEntry(const std::string& start)
    : letters(ScoreTable::areInitials(start) ? start : "AAA") {}

void InitialsEntry::turn(int steps) {
    char& letter = letters[at];
    // Adding 26 keeps the remainder from going negative: A turned by -1 gives 25, which is Z.
    letter = static_cast<char>('A' + (letter - 'A' + steps + kLetters) % kLetters);
}

void InitialsEntry::up() {
    turn(1);
}

void InitialsEntry::down() {
    turn(-1);
}

void InitialsEntry::left() {
    if (at > 0)
        --at;
}

void InitialsEntry::right() {
    if (at < ScoreTable::kInitials - 1)
        ++at;
}

void InitialsEntry::type(char letter) {
    if (letter >= 'a' && letter <= 'z')
        letter = static_cast<char>(letter - 'a' + 'A');
    if (letter < 'A' || letter > 'Z')
        return;
    letters[at] = letter;
    right();
}
