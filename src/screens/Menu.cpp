/*
 * Moves the choice through a list of entries, runs the chosen entry's callbacks and draws the list
 * on a plate. Values are not stored here: an entry's value callback is asked at each draw, so the
 * row shows what it returns at that moment. The plate's height follows from the number of entries,
 * and drawing lays out its rows from the same constants, so the two must change together.
 */
#include "screens/Menu.h"

#include "shell/FontSheet.h"
#include "shell/Lettering.h"
#include "shell/PlayfieldSign.h"

namespace {
constexpr int kPadding = 8;
constexpr int kTitleScale = 2;
constexpr int kRowHeight = 11;
constexpr int kTitleHeight = fontsheet::kGlyphHeight * kTitleScale + 8;
constexpr int kNoteLineHeight = fontsheet::kCellHeight + 2;
constexpr int kNoteTop = 4; // between the last entry and the note
constexpr int kTextWidth = Menu::kWidth - 2 * kPadding;
constexpr int kGapBeforeValue = fontsheet::kCellWidth;
} // namespace

void Menu::handle(const MenuInput& input) {
    if (entries.empty())
        return;
    const int count = size();
    // Adding count keeps the remainder from going negative: with 5 entries, up from 0 gives (0 + 5
    // - 1) % 5 = 4, the last one.
    if (input.pressed(MenuCommand::Up))
        choice = (choice + count - 1) % count;
    if (input.pressed(MenuCommand::Down))
        choice = (choice + 1) % count;
    // Looked up after the move, so a left, right or Accept in the same frame acts on the newly
    // chosen entry. It refers into the list, so a callback must not add entries to this menu.
    Entry& entry = entries[choice];
    for (int step : {-1, 1})
        if (input.pressed(step < 0 ? MenuCommand::Left : MenuCommand::Right) && entry.change)
            entry.change(step);
    if (input.pressed(MenuCommand::Accept) && entry.take)
        entry.take();
}

int Menu::height() const {
    // The room is kept even while the note is empty, so the plate does not change size when a note
    // appears.
    const int notes = withNotes ? kNoteTop + kNoteLines * kNoteLineHeight : 0;
    return kPadding + kTitleHeight + size() * kRowHeight + notes + kPadding;
}

SDL_Rect Menu::plate(int centreX, int centreY) const {
    return {static_cast<Sint16>(centreX - kWidth / 2), static_cast<Sint16>(centreY - height() / 2),
            static_cast<Uint16>(kWidth), static_cast<Uint16>(height())};
}

void Menu::draw(SDL_Surface* screen, int centreX, int centreY) const {
    const SDL_Rect area = plate(centreX, centreY);
    drawPlate(screen, area);
    const SignColours colours = signColours(screen);
    const int top = area.y;
    drawCentredText(screen, centreX, top + kPadding, shortened(title, kTextWidth, kTitleScale),
                    colours.ink, kTitleScale);
    const int arrowLeft = area.x + kPadding;
    // One cell for the arrow and one of space; labels start here whether chosen or not, so they do
    // not shift.
    const int textLeft = arrowLeft + 2 * fontsheet::kCellWidth;
    const int textRight = area.x + kWidth - kPadding;
    for (int index = 0; index < size(); ++index) {
        const Entry& entry = entries[index];
        const int rowY = top + kPadding + kTitleHeight + index * kRowHeight;
        const Uint32 colour = index == choice ? colours.ink : colours.bright;
        if (index == choice)
            drawText(screen, arrowLeft, rowY, std::string(1, fontsheet::kArrowRight), colours.ink);
        const std::string label = shortened(entry.label, textRight - textLeft);
        drawText(screen, textLeft, rowY, label, colour);
        if (entry.value) {
            // The value gets what the label leaves, less one cell between them. The arrows and
            // their spaces take four cells more from a chosen value that can change.
            const int room = textRight - textLeft - textWidth(label) - kGapBeforeValue;
            // The chosen value between arrows: left and right change it.
            const std::string value =
                index == choice && entry.change
                    ? std::string(1, fontsheet::kArrowLeft) + " " +
                          shortened(entry.value(), room - 4 * fontsheet::kCellWidth) + " " +
                          fontsheet::kArrowRight
                    : shortened(entry.value(), room);
            drawText(screen, textRight - textWidth(value), rowY, value, colour);
        }
    }
    if (!withNotes)
        return;
    const int notesTop = top + kPadding + kTitleHeight + size() * kRowHeight + kNoteTop;
    const std::vector<std::string> lines = wrapped(note, kTextWidth, kNoteLines);
    for (int line = 0; line < static_cast<int>(lines.size()); ++line)
        drawCentredText(screen, centreX, notesTop + line * kNoteLineHeight, lines[line],
                        colours.ink);
}
