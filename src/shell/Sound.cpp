// The five sound effects and the master volume. Without an audio device, or with a file
// missing, the game simply plays silently: the mixer refuses null chunks.
#include "shell/Sound.h"

#include "shell/Buttons.h"

#include <SDL_mixer.h>

namespace {
Mix_Chunk* effects[kSoundCount] = {};
// Lives for the whole run; a new game keeps the player's setting.
int volume = kInitialVolume;

constexpr int kMixRate = 22050;
constexpr Uint16 kMixFormat = 0x8010; // signed 16-bit, little-endian
constexpr int kMixChannels = 2;       // stereo
constexpr int kMixBufferFrames = 128; // small, so a shot is heard in the frame it is fired
constexpr int kAllChannels = -1;
constexpr int kFirstFreeChannel = -1;
} // namespace

void loadSounds() {
    Mix_OpenAudio(kMixRate, kMixFormat, kMixChannels, kMixBufferFrames);
    Mix_Volume(kAllChannels, volume);
    for (int index = 0; index < kSoundCount; ++index)
        effects[index] = Mix_LoadWAV_RW(SDL_RWFromFile(kSoundFiles[index], "rb"), 1);
}

void playSound(int index) {
    Mix_PlayChannelTimed(kFirstFreeChannel, effects[index], 0, -1);
}

// Cuts whatever the channel was playing, so a repeated sound restarts instead of piling up.
void playSoundOn(int index, int channel) {
    Mix_PlayChannelTimed(channel, effects[index], 0, -1);
}

// One step per frame while held; volume-up wins when both are held.
void checkVolumeButtons() {
    if (isButtonHeld(kButtonVolumeUp)) {
        if (volume < kMaxVolume)
            Mix_Volume(kAllChannels, ++volume);
    } else if (isButtonHeld(kButtonVolumeDown)) {
        if (volume > 0)
            Mix_Volume(kAllChannels, --volume);
    }
}

void freeSounds() {
    for (Mix_Chunk*& effect : effects) {
        Mix_FreeChunk(effect);
        effect = nullptr;
    }
    Mix_CloseAudio();
}

int getVolume() {
    return volume;
}
