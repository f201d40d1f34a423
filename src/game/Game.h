#pragma once
// The world: its lists, the player, the mission script and the background, and the frame
// loop that advances and draws them. Module state lives in Game.cpp.

class ParticleList;
class Chopper;
class BulletList;
class EnemyList;
class SpriteList;
class CloudList;
class Level;

#include <SDL.h>

// What ended a game's frames: a quit request, or the player asking for another game.
enum class GameEnd { Quit, AnotherGame };

// The screens around the game that share its frames once it is over - the initials, the
// score table, the offer of another game (src/frontend). They see every event the game itself
// ignores, draw over the playfield just before each frame is shown, and after each frame say
// whether the player asked for another game. A frame of play never depends on them.
class ScreensAroundPlay {
  public:
    virtual ~ScreensAroundPlay() = default;
    // A new game begins.
    virtual void gameStarts() = 0;
    virtual void notice(const SDL_Event& event) = 0;
    virtual void drawOverPlayfield(SDL_Surface* screen) = 0;
    // Once after every frame, with whether the game-over screen has settled (its banner gone).
    virtual bool anotherGameAsked(bool gameOverSettled) = 0;
    // The game's frames end (a quit, or another game begins).
    virtual void gameEnds() = 0;
    // The game stands still (the pause key, or its window out of sight): shows the pause until
    // the game goes on (true) or the player quits (false).
    virtual bool playOnAfterPause() = 0;
};

constexpr int kFirstMission = 1;
// Plays from the first game until the player quits, with another game each time the player
// asks for one, each from firstMission. False when the next game could not be set up (a
// picture went missing meanwhile; the line on stderr says which).
bool runGame(ScreensAroundPlay& around, int firstMission = kFirstMission);
// A new world, at the level of difficulty() and by its rules until the next game starts; a
// practice game starts at a later mission, with that mission's banner and colours.
void startGame(int firstMission = kFirstMission);
GameEnd runFrames(ScreensAroundPlay& around);
void endGame();
// Another game in the same run: a fresh world, the pictures as they were loaded, a score of 0
// under the run's high score, from the mission the last game started at. False when the
// pictures cannot be loaded again.
bool startAnotherGame();
void gameOver();
void redrawBackground();
void fillPlayfield();

// One frame of the loop. runFrames() runs runFrame(&around, Pacing::SixtyASecond) until it
// returns false, with the platform between frames (pause, the page's new game); the headless
// driver and the tests call runFrame(nullptr), which skips what is added around a frame - the
// screens over the playfield, the rest that paces it - and nothing else. Returns false once a
// quit request was read.
enum class Pacing { AsFastAsItGoes, SixtyASecond };
bool runFrame(ScreensAroundPlay* around, Pacing pacing = Pacing::AsFastAsItGoes);

// The world's members, null outside startGame()..endGame().
ParticleList* particles();
Chopper* player();
BulletList* playerBullets();
BulletList* enemyBullets();
EnemyList* enemies();
SpriteList* effects();
CloudList* clouds();
Level* level();
bool isGameOver(); // true once the last life is lost
// The game is over and its banner has flown its course: only the sky moves on.
bool isGameOverBannerGone();
