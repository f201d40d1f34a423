#pragma once
// The options: the keys and the pad's buttons, autofire, the volume, the screen, looking for
// gamepads again, and the defaults. Opened from the title and from the pause, over whatever
// the screen showed, which comes back when it closes. Changes work at once and are kept when
// the options close.
#include "frontend/Menu.h"
#include "frontend/MenuButtons.h"
#include "frontend/PlayerSettings.h"

#include <SDL.h>
#include <string>

class OptionsScreen {
  public:
    enum class End { Back, Quit };

    explicit OptionsScreen(PlayerSettings& settings);
    // Shows the options until the player leaves them (Back) or asks to quit the game.
    End run();

    // One frame, for the run and for the tests: the events first (notice), then the buttons.
    void notice(const SDL_Event& event);
    // False once the player has left the options.
    bool frame();
    void draw(SDL_Surface* screen) const;

    enum class Page { Main, Keyboard, Gamepad };
    Page page() const { return shown; }
    const Menu& menu() const;
    const Settings& choices() const { return working; }
    bool isWaitingForAKey() const { return capture == Capture::Key; }
    bool isWaitingForAButton() const { return capture == Capture::PadButton; }

  private:
    enum class Capture { None, Key, PadButton };
    void buildMenus();
    void addScreenEntries();
    void findGamepads();
    void open(Page page);
    void back();
    void tryOut();
    void captureKey(KeyAction action);
    void capturePadButton(platform::PadAction action);
    void takeKey(SDLKey key);
    int padButtonPressedAnew();
    void watchPadButtons();
    void bindPadButton(int button);
    void watchPadWhileWaitingForAKey();
    Menu& current();

    PlayerSettings& settings;
    Settings working;
    MenuButtons buttons;
    Menu mainMenu{"OPTIONS"};
    Menu keyboardMenu{"KEYBOARD"};
    Menu gamepadMenu{"GAMEPAD"};
    Page shown = Page::Main;
    bool closed = false;

    Capture capture = Capture::None;
    KeyAction keyAction = KeyAction::Fire;
    platform::PadAction padAction = platform::PadAction::Fire;
    bool padLetGo = false; // every pad button was up since a capture began
    int captureFrames = 0;
};
