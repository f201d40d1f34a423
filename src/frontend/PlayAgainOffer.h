#pragma once

// After game over, once the banner has flown its course, the player may start another game
// with START (or fire). A button still held from play does not count: it must be let go and
// pressed again, so nobody skips the game-over screen by accident.
class PlayAgainOffer {
  public:
    // Once after every frame: whether the game-over screen has settled (the banner gone).
    // True when the player has just asked for another game.
    bool anotherGameAsked(bool gameOverSettled);
    // The offer stands: its sign is shown over the playfield.
    bool isOpen() const { return open; }
    // Another game began some other way.
    void withdraw() { open = startLetGo = pressSeen = false; }
    // START or fire pressed, as an event: it counts even if let go before the frame looked.
    void notePress() { pressSeen = true; }

  private:
    bool open = false;
    bool startLetGo = false; // START and fire were both up since the offer opened
    bool pressSeen = false;
};
