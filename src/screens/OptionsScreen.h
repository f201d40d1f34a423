#pragma once
// The options: the keys and the pad's buttons, autofire, the volume, the screen, looking for
// gamepads again, and the defaults. Opened from the title and from the pause, over the picture
// standing still. Every change is the setting's at once (the settings keep it), and every entry
// shows the setting as it is, however it was changed (F11 switches full screen too).
#include "screens/Menu.h"
#include "screens/MenuInput.h"
#include "screens/Session.h"
#include "screens/StackedScreen.h"

#include "shell/Action.h"

#include <SDL.h>
#include <string>

struct Settings;

class OptionsScreen : public StackedScreen {
  public:
    explicit OptionsScreen(Session& session);

    Beneath beneath() const override { return Beneath::Still; }
    void handle(const SDL_Event& event) override;
    void frame() override;
    void uncovered() override { input.waitForRelease(); }
    void draw(SDL_Surface* screen) override;

    enum class Page { Main, Keyboard, Gamepad };
    Page page() const { return shown; }
    const Menu& menu() const;
    bool isWaitingForAKey() const { return capture == Capture::Key; }
    bool isWaitingForAButton() const { return capture == Capture::PadButton; }

  private:
    enum class Capture { None, Key, PadButton };
    const Settings& settings() const;
    void buildMenus();
    void addScreenEntries();
    void addLevelEntries();
    void findGamepads();
    void open(Page page);
    void back();
    void captureKey(Action action);
    void capturePadButton(Action action);
    void takeKey(SDLKey key);
    int padButtonPressedAnew();
    void watchPadButtons();
    void bindPadButton(int button);
    void watchPadWhileWaitingForAKey();
    void endCapture(Menu& menu, std::string note);
    Menu& current();

    Session& session;
    MenuInput input;
    Menu mainMenu{"OPTIONS"};
    Menu keyboardMenu{"KEYBOARD"};
    Menu gamepadMenu{"GAMEPAD"};
    Page shown = Page::Main;

    Capture capture = Capture::None;
    Action capturedAction = Action::Fire;
    bool padLetGo = false; // every pad button was up since a capture began
    int captureFrames = 0;
};
