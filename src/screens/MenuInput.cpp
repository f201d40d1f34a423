#include "screens/MenuInput.h"

#include "platform/Input.h"
#include "shell/Buttons.h"

namespace {
int indexOf(MenuCommand command) {
    return static_cast<int>(command);
}

bool repeats(MenuCommand command) {
    return command == MenuCommand::Up || command == MenuCommand::Down ||
           command == MenuCommand::Left || command == MenuCommand::Right;
}

struct KeyCommand {
    SDLKey key;
    MenuCommand command;
};
constexpr KeyCommand kFixedKeys[] = {
    {SDLK_UP, MenuCommand::Up},          {SDLK_DOWN, MenuCommand::Down},
    {SDLK_LEFT, MenuCommand::Left},      {SDLK_RIGHT, MenuCommand::Right},
    {SDLK_RETURN, MenuCommand::Accept},  {SDLK_KP_ENTER, MenuCommand::Accept},
    {SDLK_SPACE, MenuCommand::Accept},   {SDLK_ESCAPE, MenuCommand::Back},
    {SDLK_BACKSPACE, MenuCommand::Back},
};

// The player's own keys: for flying, fire and START to take an entry, and the pause key to go
// back (the page's touch controls have no Escape).
bool commandOfAction(Action action, MenuCommand& command) {
    switch (action) {
    case Action::Up:
        command = MenuCommand::Up;
        return true;
    case Action::Down:
        command = MenuCommand::Down;
        return true;
    case Action::Left:
        command = MenuCommand::Left;
        return true;
    case Action::Right:
        command = MenuCommand::Right;
        return true;
    case Action::Fire:
    case Action::Start:
        command = MenuCommand::Accept;
        return true;
    case Action::Pause:
        command = MenuCommand::Back;
        return true;
    default:
        return false;
    }
}

// A pad's d-pad flies through the menus; A and START take, B goes back.
bool isHeldOnThePad(MenuCommand command) {
    switch (command) {
    case MenuCommand::Up:
        return platform::isPadButtonHeld(kButtonUp);
    case MenuCommand::Down:
        return platform::isPadButtonHeld(kButtonDown);
    case MenuCommand::Left:
        return platform::isPadButtonHeld(kButtonLeft);
    case MenuCommand::Right:
        return platform::isPadButtonHeld(kButtonRight);
    case MenuCommand::Accept:
        return platform::isPadAHeld() || platform::isPadButtonHeld(kButtonStart);
    case MenuCommand::Back:
        return platform::isPadBHeld();
    }
    return false;
}
} // namespace

bool MenuInput::commandOfKey(SDLKey key, MenuCommand& command) {
    for (const KeyCommand& fixed : kFixedKeys)
        if (fixed.key == key) {
            command = fixed.command;
            return true;
        }
    Action action;
    return keyBindings().actionOf(key, action) && commandOfAction(action, command);
}

// What the menus read is always the devices themselves: a replay being watched, or autofire,
// hold the game's buttons, never the menus'.
MenuInput::Held MenuInput::heldNow() {
    Held held{};
    const Uint8* keys = SDL_GetKeyState(nullptr);
    for (int key = SDLK_FIRST; key < SDLK_LAST; ++key) {
        MenuCommand command;
        if (keys[key] && commandOfKey(static_cast<SDLKey>(key), command))
            held[indexOf(command)] = true;
    }
    for (int each = 0; each < kCommands; ++each)
        held[each] = held[each] || isHeldOnThePad(static_cast<MenuCommand>(each));
    return held;
}

void MenuInput::notice(const SDL_Event& event) {
    MenuCommand command;
    if (event.type == SDL_KEYDOWN && commandOfKey(event.key.keysym.sym, command))
        ++pressesSeen[indexOf(command)];
    else if (platform::isStartButtonPress(event))
        ++pressesSeen[indexOf(MenuCommand::Accept)];
}

void MenuInput::update() {
    const Held held = heldNow();
    for (int each = 0; each < kCommands; ++each) {
        if (pressesSeen[each] > 0) {
            heldFor[each] = 1;   // pressed anew, whether or not it is still down
            --pressesSeen[each]; // a second press within one frame counts in the next
        } else if (!held[each]) {
            heldFor[each] = 0;
        } else if (heldFor[each] >= 0) {
            ++heldFor[each];
        }
    }
}

bool MenuInput::pressed(MenuCommand command) const {
    const int frames = heldFor[indexOf(command)];
    if (frames == 1)
        return true;
    return repeats(command) && frames > kRepeatDelay && (frames - kRepeatDelay) % kRepeatEvery == 1;
}

void MenuInput::waitForRelease() {
    const Held held = heldNow();
    for (int each = 0; each < kCommands; ++each) {
        heldFor[each] = held[each] ? -1 : 0;
        pressesSeen[each] = 0;
    }
}
