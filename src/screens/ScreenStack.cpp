#include "screens/ScreenStack.h"

#include "game/Game.h"
#include "shell/Screen.h"
#include "shell/Sound.h"
#include "sprites/Playfield.h"

#include <algorithm>
#include <cstring>

namespace {
SDL_Rect playfield() {
    return {kPlayfieldLeft, 0, kPlayfieldWidth, kPlayfieldHeight};
}

SDL_Surface* copyOf(SDL_Surface* screen, SDL_Rect area) {
    SDL_Surface* copy = SDL_CreateRGBSurface(SDL_SWSURFACE, area.w, area.h,
                                             screen->format->BitsPerPixel, screen->format->Rmask,
                                             screen->format->Gmask, screen->format->Bmask, 0);
    if (copy)
        SDL_BlitSurface(screen, &area, copy, nullptr);
    return copy;
}

// The rows from first to last that differ between two surfaces of one size and format;
// false when none do.
bool differingRows(SDL_Surface* a, SDL_Surface* b, int& first, int& last) {
    const std::size_t rowBytes = static_cast<std::size_t>(a->w) * a->format->BytesPerPixel;
    first = -1;
    for (int y = 0; y < a->h; ++y)
        if (std::memcmp(static_cast<const Uint8*>(a->pixels) + y * a->pitch,
                        static_cast<const Uint8*>(b->pixels) + y * b->pitch, rowBytes) != 0) {
            if (first < 0)
                first = y;
            last = y;
        }
    return first >= 0;
}
} // namespace

ScreenStack::ScreenStack() = default;

// Only what was made: a run that never needed a copy of the screen frees none.
ScreenStack::~ScreenStack() {
    for (Entry& entry : screens)
        freeStill(entry);
    if (lastShown)
        SDL_FreeSurface(lastShown);
}

void ScreenStack::freeStill(Entry& entry) {
    if (entry.still)
        SDL_FreeSurface(entry.still);
    entry.still = nullptr;
}

// A screen that shows the others standing still keeps the playfield as it stood: it is drawn
// over that picture every frame, and the picture comes back when it goes.
void ScreenStack::push(std::unique_ptr<StackedScreen> screen) {
    Entry entry;
    if (screen->beneath() == StackedScreen::Beneath::Still && getDisplay())
        entry.still = copyOf(getDisplay(), playfield());
    entry.screen = std::move(screen);
    screens.push_back(std::move(entry));
}

void ScreenStack::pop() {
    takeOff();
    if (!screens.empty())
        screens.back().screen->uncovered();
}

void ScreenStack::takeOff() {
    if (screens.empty())
        return;
    Entry& entry = screens.back();
    if (entry.still) {
        SDL_Rect at = playfield();
        SDL_BlitSurface(entry.still, nullptr, getDisplay(), &at);
        freeStill(entry);
    }
    finished.push_back(std::move(entry.screen));
    screens.pop_back();
}

void ScreenStack::replaceTop(std::unique_ptr<StackedScreen> screen) {
    takeOff();
    push(std::move(screen));
}

void ScreenStack::replaceAll(std::unique_ptr<StackedScreen> screen) {
    while (!screens.empty())
        takeOff();
    push(std::move(screen));
}

StackedScreen* ScreenStack::top() const {
    return screens.empty() ? nullptr : screens.back().screen.get();
}

void ScreenStack::run() {
    while (runOneFrame()) {
    }
}

bool ScreenStack::runOneFrame() {
    if (screens.empty())
        return false;
    takeEvents();
    if (quitting || platform::quitCombinationHeld()) {
        endRun();
        return false;
    }
    if (frameWork)
        frameWork();
    runFrames();
    if (screens.empty()) {
        finished.clear();
        return false;
    }
    platform::sceneChanged(top()->scene());
    drawScreens();
    checkVolumeButtons();
    if (lastLayer)
        lastLayer(getDisplay(), screens[coveringScreen()].screen->panelPicture());
    show();
    if (pacing == Pacing::SixtyASecond) {
        platform::setGameSpeed(top()->framesPercent());
        platform::restUntilNextFrame();
    }
    finished.clear();
    return true;
}

// The platform takes its own first; the rest go to whichever screen is on top as each comes.
void ScreenStack::takeEvents() {
    SDL_Event event;
    while (!screens.empty() && platform::nextEvent(event, top()->phase())) {
        if (event.type == SDL_QUIT)
            quitting = true;
        else
            top()->handle(event);
    }
}

// The screens of this frame: the top one, and beneath it every screen it lets run. They run
// and are drawn bottom-up; the lowest of them may stand over a still picture.
int ScreenStack::firstOfFrame() const {
    int first = static_cast<int>(screens.size()) - 1;
    while (first > 0 && screens[first].screen->beneath() == StackedScreen::Beneath::Running)
        --first;
    return first;
}

// The highest screen that covers the whole screen, and so the side panels beneath the rest.
int ScreenStack::coveringScreen() const {
    int covering = static_cast<int>(screens.size()) - 1;
    while (covering > 0 && screens[covering].screen->beneath() != StackedScreen::Beneath::Hidden)
        --covering;
    return covering;
}

// Each screen of the frame runs bottom-up; one taken off by another meanwhile does not, and one
// added meanwhile runs from the next frame on. While the game stands still, the screens that
// stand still with it are told so instead, and the others beneath them wait too.
void ScreenStack::runFrames() {
    std::vector<StackedScreen*> running;
    for (int i = firstOfFrame(); i < static_cast<int>(screens.size()); ++i)
        running.push_back(screens[i].screen.get());
    if (platform::isPaused()) {
        const auto still = std::find_if(running.begin(), running.end(), [](StackedScreen* each) {
            return each->standsStillWhilePaused();
        });
        if (still != running.end()) {
            (*still)->whilePaused();
            return;
        }
    }
    for (StackedScreen* screen : running) {
        const bool onStack =
            std::any_of(screens.begin(), screens.end(),
                        [screen](const Entry& each) { return each.screen.get() == screen; });
        if (onStack)
            screen->frame();
    }
}

void ScreenStack::drawScreens() {
    SDL_Surface* display = getDisplay();
    const int from = firstOfFrame();
    if (screens[from].still) {
        SDL_Rect at = playfield();
        SDL_BlitSurface(screens[from].still, nullptr, display, &at);
    }
    for (int i = from; i < static_cast<int>(screens.size()); ++i)
        screens[i].screen->draw(display);
}

// The lowest screen of the frame may show it as it knows best (a frame of play, the title);
// otherwise only what changed is shown, so a menu left alone costs the display nothing.
void ScreenStack::show() {
    SDL_Surface* display = getDisplay();
    if (screens[firstOfFrame()].screen->show(display))
        return;
    SDL_Rect whole = {0, 0, static_cast<Uint16>(display->w), static_cast<Uint16>(display->h)};
    if (!lastShown) {
        lastShown = copyOf(display, whole);
        SDL_UpdateRect(display, 0, 0, 0, 0);
        return;
    }
    int first = 0, last = 0;
    if (SDL_MUSTLOCK(display) && SDL_LockSurface(display) != 0)
        return;
    const bool changed = differingRows(display, lastShown, first, last);
    if (SDL_MUSTLOCK(display))
        SDL_UnlockSurface(display);
    if (!changed)
        return;
    SDL_UpdateRect(display, 0, first, display->w, last - first + 1);
    SDL_BlitSurface(display, nullptr, lastShown, nullptr);
}

void ScreenStack::endRun() {
    for (auto entry = screens.rbegin(); entry != screens.rend(); ++entry)
        entry->screen->runEnds();
    while (!screens.empty())
        takeOff();
    finished.clear();
}
