// The five sound effects and the master volume. Without an audio device, or with a file
// missing or unusable, the game plays on without it: the mixer refuses null chunks.
#include "shell/Sound.h"

#include "platform/Host.h"
#include "shell/Buttons.h"
#include "shell/DataFolder.h"

#include <SDL_mixer.h>

#include <algorithm>
#include <cstdio>
#include <functional>

namespace {
Mix_Chunk* effects[kSoundCount] = {};
// Lives for the whole run; a new game keeps the player's setting.
int volume = kInitialVolume;
// The mixer divides by its channel count when every channel's volume is set: without a sound
// device there are none, and the volume is only remembered.
bool mixerOpen = false;
// Where the volume buttons' steps go: straight to the mixer, unless the player's settings
// keep the volume.
std::function<void(int)> volumeOwner = setVolume;

constexpr int kMixRate = 22050;
constexpr Uint16 kMixFormat = 0x8010; // signed 16-bit, little-endian
constexpr int kMixChannels = 2;       // stereo
constexpr int kMixBufferFrames = 128; // small, so a shot is heard in the frame it is fired
constexpr int kAllChannels = -1;
constexpr int kFirstFreeChannel = -1;
constexpr int kMixerOpened = 0;

// A sound that cannot be used leaves its effect silent; the player who replaced it hears
// nothing, so say which file and why. Editors readily export 24-bit and float WAVs, which
// the mixer refuses.
void reportUnusable(const char* path) {
    if (isMissing(path))
        std::fprintf(stderr, "rotorstorm: the sound %s is missing; that effect stays silent\n",
                     fullPathOf(path).c_str());
    else
        std::fprintf(stderr,
                     "rotorstorm: cannot use the sound %s (%s); that effect stays silent: the "
                     "game plays 16-bit or 8-bit PCM WAV files\n",
                     fullPathOf(path).c_str(), Mix_GetError());
}

Mix_Chunk* loadEffect(const char* path) {
    Mix_Chunk* effect = Mix_LoadWAV_RW(SDL_RWFromFile(path, "rb"), 1);
    if (!effect)
        reportUnusable(path);
    return effect;
}
} // namespace

// Without a sound device every effect stays silent for that reason alone: the files are not
// read, so nothing blames them.
void loadSounds() {
    if (Mix_OpenAudio(kMixRate, kMixFormat, kMixChannels, kMixBufferFrames) != kMixerOpened)
        return;
    mixerOpen = true;
    Mix_Volume(kAllChannels, volume);
    for (int index = 0; index < kSoundCount; ++index) {
        effects[index] = loadEffect(kSoundFiles[index]);
        platform::host().loadingStep();
    }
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
            volumeOwner(volume + 1);
    } else if (isButtonHeld(kButtonVolumeDown)) {
        if (volume > 0)
            volumeOwner(volume - 1);
    }
}

void setVolumeOwner(std::function<void(int)> owner) {
    volumeOwner = owner ? std::move(owner) : setVolume;
}

void freeSounds() {
    for (Mix_Chunk*& effect : effects) {
        Mix_FreeChunk(effect);
        effect = nullptr;
    }
    if (mixerOpen)
        Mix_CloseAudio();
    mixerOpen = false;
}

int getVolume() {
    return volume;
}

void setVolume(int level) {
    volume = std::clamp(level, 0, kMaxVolume);
    if (mixerOpen)
        Mix_Volume(kAllChannels, volume);
}
