#pragma once
// A list of entries on a plate, one of them chosen: up and down choose, left and right change
// the chosen entry's value (shown between arrows), Accept (fire, START, Enter, A) takes it. Every menu works with the
// d-pad and a button alone. Under the entries there is room for a note of two lines: what the
// chosen entry asks for, or why it was refused. Every text fits the plate: a note is wrapped,
// and anything too long is shortened.
#include "screens/MenuInput.h"

#include <SDL.h>
#include <functional>
#include <string>
#include <vector>

class Menu {
  public:
    struct Entry {
        std::string label;
        std::function<std::string()> value;   // shown at the right; none for a plain entry
        std::function<void()> take;           // Accept
        std::function<void(int step)> change; // left (-1) or right (+1)
    };

    // withNotes: room is kept under the entries for a note.
    explicit Menu(std::string title, bool withNotes = true)
        : title(std::move(title)), withNotes(withNotes) {}
    void add(Entry entry) { entries.push_back(std::move(entry)); }

    // One frame of the player's presses.
    void handle(const MenuInput& input);
    // The plate, centred on the column centreX and the row centreY.
    void draw(SDL_Surface* screen, int centreX, int centreY) const;
    SDL_Rect plate(int centreX, int centreY) const;

    int chosen() const { return choice; }
    void choose(int entry) { choice = entry; }
    const std::string& labelOf(int entry) const { return entries[entry].label; }
    int size() const { return static_cast<int>(entries.size()); }
    void setNote(std::string text) { note = std::move(text); }
    const std::string& noteText() const { return note; }

    static constexpr int kWidth = 184; // fits the playfield, with a margin
    static constexpr int kNoteLines = 2;

  private:
    int height() const;

    std::string title;
    std::vector<Entry> entries;
    std::string note;
    bool withNotes;
    int choice = 0;
};
