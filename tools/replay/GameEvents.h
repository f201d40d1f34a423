#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <vector>

class GameSprite;

// Spots the moments that matter in a game by looking at the world after each frame: a
// mission starting, a UFO arriving or going down, a power-up dropping and being picked up,
// a life lost, the game ending, another game beginning. A replay's report with these in it says
// what was played, and a changed recording says what changed.
class GameEvents {
  public:
    // Call once after every frame, with the number of the frame just run.
    void observe(int64_t frame, std::vector<std::string>& lines);

  private:
    struct Seen {
        int x, y, width, height;
    };
    void observePowerups(const std::string& at, std::vector<std::string>& lines);

    bool started = false;
    int32_t mission = 0;
    int32_t lives = 0;
    int ufos = 0;
    bool over = false;
    std::map<const GameSprite*, Seen> powerups;
};
