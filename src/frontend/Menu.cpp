/*
 * Moves the choice through a list of entries and draws the list on a plate. handle settles the
 * choice first, so left, right or fire in the same frame acts on the entry just reached. draw
 * places its rows by the same constants that height adds up, so a change to one must reach the
 * other.
 */
#include "frontend/Menu.h"

#include "shell/Buttons.h"
#include "shell/FontSheet.h"
#include "shell/Lettering.h"
#include "shell/PlayfieldSign.h"

namespace {
constexpr int kPadding = 8;
constexpr int kTitleScale = 2;
constexpr int kRowHeight = 11;
constexpr int kTitleHeight = fontsheet::kGlyphHeight * kTitleScale + 8;
constexpr int kNoteHeight = 14;
} // namespace

void Menu::handle(const MenuButtons& buttons) {
    if (entries.empty())
        return;
    const int count = size();
    // Adding count before the remainder keeps the choice from going negative: from the first of 5
    // entries, (0 + 5 - 1) % 5 is 4, the last.
    if (buttons.pressed(kButtonUp))
        choice = (choice + count - 1) % count;
    if (buttons.pressed(kButtonDown))
        choice = (choice + 1) % count;
    // This refers into the list, so a callback must not add entries to the menu it runs from.
    Entry& entry = entries[choice];
    for (int step : {-1, 1}) {
        if (!buttons.pressed(step < 0 ? kButtonLeft : kButtonRight))
            continue;
        if (entry.change)
            entry.change(step);
    }
    if ((buttons.pressed(kButtonFire) || buttons.pressed(kButtonStart)) && entry.take)
        entry.take();
}

int Menu::height() const {
    // The note's room counts even while no note is set, so the plate keeps its size when one
    // appears.
    return kPadding + kTitleHeight + size() * kRowHeight + (withNotes ? kNoteHeight : 0) + kPadding;
}

void Menu::draw(SDL_Surface* screen, int centreX, int y) const {
    const int left = centreX - kWidth / 2;
    drawPlate(screen, {static_cast<Sint16>(left), static_cast<Sint16>(y), static_cast<Uint16>(kWidth),
                       static_cast<Uint16>(height())});
    const SignColours colours = signColours(screen);
    drawCentredText(screen, centreX, y + kPadding, title, colours.ink, kTitleScale);
    const int textLeft = left + kPadding + 2 * fontsheet::kCellWidth;
    const int textRight = left + kWidth - kPadding;
    for (int index = 0; index < size(); ++index) {
        const Entry& entry = entries[index];
        const int rowY = y + kPadding + kTitleHeight + index * kRowHeight;
        const Uint32 colour = index == choice ? colours.ink : colours.bright;
        if (index == choice)
            drawText(screen, left + kPadding, rowY, std::string(1, fontsheet::kArrowRight), colours.ink);
        drawText(screen, textLeft, rowY, entry.label, colour);
        if (entry.value) {
            const std::string value = entry.value();
            drawText(screen, textRight - textWidth(value), rowY, value, colour);
        }
    }
    if (!note.empty())
        drawCentredText(screen, centreX, y + height() - kPadding - fontsheet::kGlyphHeight, note,
                        colours.ink);
}
