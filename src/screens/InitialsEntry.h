#pragma once
// Three initials set arcade style: up and down turn the letter under the cursor through the
// alphabet, left and right move between the letters, and a typed letter takes its place and
// moves on.
#include <string>

class InitialsEntry {
  public:
    explicit InitialsEntry(const std::string& start);

    void up();
    void down();
    void left();
    void right();
    // A letter typed on a keyboard; anything but A to Z (either case) is ignored.
    void type(char letter);

    const std::string& initials() const { return letters; }
    int cursor() const { return at; }

  private:
    void turn(int steps);
    std::string letters;
    int at = 0;
};
