// The parts of the platform layer that every platform shares: pause, pacing, the full-screen
// keys and the quit combination.
#include "platform/Platform.h"

#include "platform/FramePacer.h"
#include "platform/PauseControl.h"
#include "platform/PauseSign.h"
#include "shell/Buttons.h"
#include "shell/Screen.h"

namespace platform {
namespace {
FramePacer pacer;
PauseControl pause;

constexpr Uint32 kIdleRestMs = 10; // well inside one frame

// F11, or Alt+Enter as on most desktop games.
bool isFullscreenKey(const SDL_Event& event) {
    if (event.type != SDL_KEYDOWN)
        return false;
    const SDL_keysym& key = event.key.keysym;
    return key.sym == SDLK_F11 ||
           ((key.sym == SDLK_RETURN || key.sym == SDLK_KP_ENTER) && (key.mod & KMOD_ALT));
}

bool noticeWindowEvent(const SDL_Event& event) {
    if (isFullscreenKey(event)) {
        toggleFullscreen(getDisplay());
        return true;
    }
    // Focus changes count on the title too, so a game started later knows the window's state.
    return event.type == SDL_ACTIVEEVENT && pause.notice(event);
}
} // namespace

bool noticeTitleEvent(const SDL_Event& event) {
    return noticeWindowEvent(event);
}

bool noticeFrameEvent(const SDL_Event& event) {
    return noticeWindowEvent(event) || pause.notice(event);
}

bool quitCombinationHeld() {
    return isButtonHeld(kButtonStart) && isButtonHeld(kButtonSelect);
}

void restWhileIdle() {
    SDL_Delay(kIdleRestMs);
}

void restUntilNextFrame() {
    pacer.restUntilNextFrame();
}

bool holdWhilePaused() {
    if (!pause.isPaused())
        return true;
    drawPauseSign(getDisplay());
    while (pause.isPaused()) {
        SDL_Event event;
        while (SDL_PollEvent(&event)) {
            if (event.type == SDL_QUIT)
                return false;
            noticeFrameEvent(event);
        }
        if (quitCombinationHeld())
            return false;
        restWhileIdle();
    }
    pacer.restart(); // the time spent paused is nobody's frame
    return true;
}

} // namespace platform
