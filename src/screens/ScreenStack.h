#pragma once
// The screens of a run on a stack, and the one loop that runs them. Once a frame, and for
// every screen alike, it takes the events (the platform's own first), ends the run on a quit
// request or START and SELECT held together, stops the game's frames while the game stands
// still (the pause key, the window out of focus), runs the frame of the screen on top (and of
// the running ones beneath it), draws them, reads the volume buttons, shows what changed and
// rests until the next frame is due. A screen added or taken off during a frame takes effect
// in the same frame; one taken off lives until the frame is over.
#include "screens/StackedScreen.h"

#include <functional>
#include <memory>
#include <vector>

class ScreenStack {
  public:
    ScreenStack();
    ~ScreenStack();
    ScreenStack(const ScreenStack&) = delete;
    ScreenStack& operator=(const ScreenStack&) = delete;

    void push(std::unique_ptr<StackedScreen> screen);
    // Takes the top screen off; what it stood over shows again as it was.
    void pop();
    void replaceTop(std::unique_ptr<StackedScreen> screen);
    // Every screen goes, and this one stands alone.
    void replaceAll(std::unique_ptr<StackedScreen> screen);
    StackedScreen* top() const;
    bool empty() const { return screens.empty(); }
    // The run ends after this frame, as on a quit request.
    void quit() { quitting = true; }

    // Called once a frame, before the screens' frames: what the run keeps an eye on (the
    // settings' saving, the page's New game button).
    void everyFrame(std::function<void()> work) { frameWork = std::move(work); }
    // Drawn last over every screen, once a frame (the volume's gauge on the panel).
    void drawnLast(std::function<void(SDL_Surface*, int panelPicture)> draw) {
        lastLayer = std::move(draw);
    }

    // At 60 frames a second, as the game is played; or as fast as the machine goes, for the
    // tests.
    enum class Pacing { SixtyASecond, AsFastAsItGoes };
    void setPacing(Pacing chosen) { pacing = chosen; }

    // The loop: until the stack is empty or the run ends.
    void run();
    // One turn of it, for the tests: false once the run has ended.
    bool runOneFrame();

  private:
    struct Entry {
        std::unique_ptr<StackedScreen> screen;
        SDL_Surface* still = nullptr; // the playfield as it stood when a Still screen came
    };
    void takeEvents();
    void runFrames();
    void drawScreens();
    void show();
    void endRun();
    int firstOfFrame() const;
    int coveringScreen() const;
    void freeStill(Entry& entry);
    // Takes the top screen off, without telling the one beneath.
    void takeOff();

    std::vector<Entry> screens;
    std::vector<std::unique_ptr<StackedScreen>> finished; // taken off this frame
    std::function<void()> frameWork;
    std::function<void(SDL_Surface*, int)> lastLayer;
    SDL_Surface* lastShown = nullptr; // the screen as last shown, to show only what changed
    bool quitting = false;
    Pacing pacing = Pacing::SixtyASecond;
};
