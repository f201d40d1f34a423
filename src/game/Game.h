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

void runGame();
void startGame();
void runFrames();
void endGame();
void gameOver();
void redrawBackground();
void fillPlayfield();

// One frame of the loop. runFrames() runs runFrame(true) until it returns false, holding
// between frames while the game is paused; the headless driver and the tests call
// runFrame(false), which skips the rest that paces the frames and nothing else.
// Returns false once a quit request has been read.
bool runFrame(bool pauseBetweenReads);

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
