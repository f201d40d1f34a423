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

constexpr int kFirstMission = 1;
// A new world, at the level of difficulty() and by its rules until the next game starts; a
// practice game starts at a later mission, with that mission's banner and colours.
void startGame(int firstMission = kFirstMission);
// Another game in the same run: a fresh world, the pictures as they were loaded, a score of 0
// under the run's high score, at firstMission (the mission the last game started at, unless
// told). False when the pictures cannot be loaded again (the line on stderr says which).
constexpr int kSameFirstMission = 0;
bool startAnotherGame(int firstMission = kSameFirstMission);
// One frame of the world: the playfield filled, then everything moves and draws itself in
// update order, and the lives and shield's plate is brought up to date where it is shown. The
// events, the volume, what is drawn over the playfield and showing it are the caller's.
void advanceWorld();
// The playfield, drawn, onto the screen.
void showPlayfield();
// One whole frame as the headless tools and the tests play it, as fast as the machine goes:
// the world's frame, the events (false once a quit request was read), the volume buttons, and
// the playfield shown.
bool runFrame();
void endGame();
void gameOver();
void redrawBackground();
void fillPlayfield();
// Whether the left-hand panel shows the lives left and the shield's time during play (the
// game as it was made shows only its picture there), and the plate drawn with the life on its
// way back lit, for a game that stands still.
void setLivesPlateShown(bool shown);
void showLivesSteadily();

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
