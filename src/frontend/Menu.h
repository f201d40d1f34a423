#pragma once
// A list of entries on a plate, one of them chosen: up and down choose, left and right change
// the chosen entry's value, fire or START take it. Every menu works with the d-pad and fire or
// START alone; its last entry goes back.
#include "frontend/MenuButtons.h"

#include <SDL.h>
#include <functional>
#include <string>
#include <vector>

class Menu {
  public:
    struct Entry {
        std::string label;
        std::function<std::string()> value;   // shown at the right; none for a plain entry
        std::function<void()> take;           // fire or START
        std::function<void(int step)> change; // left (-1) or right (+1); none: left and right take
    };

    // withNotes: room is kept under the entries for a line of note.
    explicit Menu(std::string title, bool withNotes = true)
        : title(std::move(title)), withNotes(withNotes) {}
    void add(Entry entry) { entries.push_back(std::move(entry)); }

    // One frame of the player's buttons.
    void handle(const MenuButtons& buttons);
    // The plate, centred on the column centreX with its top at y.
    void draw(SDL_Surface* screen, int centreX, int y) const;
    int height() const;

    int chosen() const { return choice; }
    void choose(int entry) { choice = entry; }
    const std::string& labelOf(int entry) const { return entries[entry].label; }
    int size() const { return static_cast<int>(entries.size()); }
    // A line under the entries: what the chosen entry asks for, or why it was refused.
    void setNote(std::string text) { note = std::move(text); }

    static constexpr int kWidth = 184;

  private:
    std::string title;
    std::vector<Entry> entries;
    std::string note;
    bool withNotes;
    int choice = 0;
};
