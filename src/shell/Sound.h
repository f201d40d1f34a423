#pragma once
#include <functional>

// The five sound effects and the volume buttons. A missing file or no audio device
// leaves the game silent; nothing here fails. A file that cannot be used is named on one
// line of stderr, with the reason.

constexpr int kSoundCount = 5;
constexpr int kSoundLaser1 = 0;     // loaded, never played
constexpr int kSoundLaser2 = 1;     // an enemy's radial cannon
constexpr int kSoundExplosion = 2;  // something destroyed
constexpr int kSoundClank = 3;      // a bullet or a ramming hits
constexpr int kSoundMachineGun = 4; // the player's cannon, always on channel 1

extern const char* const kSoundFiles[kSoundCount];

constexpr int kInitialVolume = 60;
constexpr int kMaxVolume = 128;

void loadSounds();
void playSound(int index);
void playSoundOn(int index, int channel);
// The volume buttons, read once a frame: one step while held.
void checkVolumeButtons();
void freeSounds();
int getVolume();
// The mixer's volume, 0 to kMaxVolume.
void setVolume(int level);
// Where the volume buttons' steps go. Unset (null), they set the mixer at once, as the game
// was made; where the player's settings keep the volume, the steps go to them, and they set
// the mixer in turn.
void setVolumeOwner(std::function<void(int level)> owner);
