#pragma once
// The world the actors live in, on the dummy drivers: the bitmap bank, a fresh game per
// test, buttons held by the test, and a look at which sound effects were started.
#include "TestDisplay.h"

#include "actors/BulletBase.h"
#include "actors/Enemy.h"
#include "game/Game.h"
#include "game/Random.h"
#include "game/Score.h"
#include "shell/BitmapBank.h"
#include "shell/HeldButtons.h"
#include "shell/Pictures.h"
#include "shell/Screen.h"
#include "shell/Sound.h"
#include "sprites/GameSprite.h"
#include "sprites/SpriteList.h"
#include "sprites/render/RenderEngine.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <algorithm>
#include <cstdlib>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

// Which effects are playing. The audio device is paused, so nothing ever finishes by
// itself: what a call started stays visible until clear().
class SoundSpy {
  public:
    SoundSpy() {
        static const bool opened = [] {
            openTestDisplay(); // SDL first, on the dummy drivers
            loadSounds();
            std::atexit(freeSounds); // the mixer's thread must not outlive the program's exit
            SDL_PauseAudio(1);
            return true;
        }();
        (void)opened;
        // Learn which chunk is which effect by playing each once.
        for (int index = 0; index < kSoundCount; ++index) {
            clear();
            playSound(index);
            chunks[index] = chunkOnFirstBusyChannel();
        }
        clear();
    }
    ~SoundSpy() { clear(); }

    bool ready() const {
        return std::all_of(std::begin(chunks), std::end(chunks), [](Mix_Chunk* c) { return c; });
    }
    void clear() { Mix_HaltChannel(-1); }

    // The effects playing now, by index, sorted.
    std::vector<int> playing() const {
        std::vector<int> found;
        for (int channel = 0; channel < MIX_CHANNELS; ++channel)
            if (Mix_Playing(channel))
                found.push_back(effectOn(channel));
        std::sort(found.begin(), found.end());
        return found;
    }
    int effectOn(int channel) const {
        Mix_Chunk* chunk = Mix_GetChunk(channel);
        for (int index = 0; index < kSoundCount; ++index)
            if (chunks[index] == chunk)
                return index;
        return -1;
    }

  private:
    static Mix_Chunk* chunkOnFirstBusyChannel() {
        for (int channel = 0; channel < MIX_CHANNELS; ++channel)
            if (Mix_Playing(channel))
                return Mix_GetChunk(channel);
        return nullptr;
    }

    Mix_Chunk* chunks[kSoundCount] = {};
};

// A fresh game for every test: the random sequence where a run starts it, an empty effects list (no
// mission banner), no button held, silence.
class WorldTest : public ::testing::Test {
  protected:
    void SetUp() override {
        loadTestBitmaps();
        ASSERT_TRUE(sounds.ready()) << "run the tests from the build tree, where sfx/ is generated";
        setButtonSource(&buttons);
        seedRandom(kRunSeed);
        startGame();
        resetScore();
        effects()->clear();
        sounds.clear();
    }
    void TearDown() override {
        endGame();
        setButtonSource(nullptr);
        sounds.clear();
    }

    HeldButtons buttons;
    SoundSpy sounds;
};

struct PixelPoint {
    int x;
    int y;
};

inline SDL_Surface* surfaceShown(GameSprite& sprite) {
    return sprite.getRenderEngine()->getSurface();
}

// The first pixel of a picture that is not the transparent magenta, scanning rows.
inline PixelPoint firstSolidPixel(SDL_Surface* surface) {
    for (int y = 0; y < surface->h; ++y)
        for (int x = 0; x < surface->w; ++x)
            if (!isColourKey(surface, x, y))
                return {x, y};
    ADD_FAILURE() << "a picture with no solid pixel";
    return {0, 0};
}

// Puts mover so that its first solid pixel lies on the first solid pixel of target:
// the two collide whatever the pictures look like.
inline void placeOver(GameSprite& mover, GameSprite& target) {
    PixelPoint m = firstSolidPixel(surfaceShown(mover));
    PixelPoint t = firstSolidPixel(surfaceShown(target));
    mover.setRawX(target.getRawX() + pixelToRaw(t.x - m.x));
    mover.setRawY(target.getRawY() + pixelToRaw(t.y - m.y));
}

// Draws a hand-made picture the way every bank-picture engine does.
class PictureRenderEngine : public RenderEngine {
  public:
    explicit PictureRenderEngine(SDL_Surface* picture) : picture(picture) {}
    bool draw() override { return drawSurface(picture); }
    SDL_Surface* getSurface() override { return picture; }
    int getWidth() override { return picture->w; }
    int getHeight() override { return picture->h; }

  private:
    SDL_Surface* picture;
};

// An enemy that stands still and is solid all over, so hits land wherever a bullet is.
class SolidEnemy : public Enemy {
  public:
    SolidEnemy(SDL_Surface* picture, int x, int y, int32_t points, int32_t hits) {
        setRenderEngine(new PictureRenderEngine(picture));
        setX(x);
        setY(y);
        setScoreValue(points);
        setHitPoints(hits);
    }
};

// A shot whose picture covers the whole playfield: it hits any enemy wherever it flies,
// whatever its picture looks like in the frame of the test.
class BlanketBullet : public BulletBase {
  public:
    BlanketBullet() {
        static SurfacePtr blanket = makeKeyedPicture(192, 240, rgb(0, 0, 0));
        setRenderEngine(new PictureRenderEngine(blanket.get()));
        setX(64);
        setY(0);
    }
};
