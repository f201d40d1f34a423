#pragma once
// What the player can do, whatever they do it with: a key, a pad's button, the handheld's own
// buttons. Each stands for one of the console's buttons (shell/Buttons.h) but Pause, which the
// keyboard adds. The first seven are the ones a player gives keys of their own, in this order
// (the web page's touch controls press them by number).
enum class Action { Up, Down, Left, Right, Fire, Start, Pause, Select, VolumeUp, VolumeDown };
constexpr int kActions = 10;

// The action's name on the screen and, in small letters, in the settings file: "UP", "FIRE",
// "VOLUME UP".
const char* nameOf(Action action);
