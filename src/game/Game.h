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

// What ended a game's frames: a quit request, or the player asking for another game.
enum class GameEnd { Quit, AnotherGame };

// Plays from the first game until the player quits, with another game each time the player
// asks for one after game over, where the platform offers it. False when the next game could
// not be set up (a picture went missing meanwhile; the line on stderr says which).
bool runGame();
void startGame();
GameEnd runFrames();
void endGame();
// Another game in the same run: a fresh world, the pictures as they were loaded, a score of 0
// under the run's high score. False when the pictures cannot be loaded again.
bool startAnotherGame();
void gameOver();
void redrawBackground();
void fillPlayfield();

// One frame of the loop. runFrames() runs runFrame(true) until it returns false, with the
// platform between frames (pause, another game); the headless driver and the tests call
// runFrame(false), which skips what the platform adds to a frame - the rest that paces it and
// a sign over the playfield - and nothing else. Returns false once a quit request was read.
bool runFrame(bool onThePlatform);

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
