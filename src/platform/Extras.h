#pragma once
// What a platform offers around the game. Each platform says it once, when it is built
// (extras() in its folder), and main reads it and hands every screen what it may offer: no
// screen and no frame of play ever asks which platform it runs on. The console offers none of
// it: a run there is the game as it was made, one game, nothing kept.
namespace platform {

struct Extras {
    bool keepsFiles = false;    // the score tables and the settings, from run to run
    bool options = false;       // the options screen
    bool livesPlate = false;    // the lives and the shield's time on the left-hand panel
    bool anotherGame = false;   // after game over: the table, the initials, another game
    bool titleHints = false;    // the title's words for the player's own controls
    bool pauseMenu = false;     // the pause's menu: resume, options, end game, quit
    bool windowChoices = false; // full screen and the window's size among the options
    bool quitFromMenus = false; // QUIT in the pause, Escape on the title; a page cannot close
    bool levels = false;        // EASY and HARD beside NORMAL, and the game speed
    bool practice = false;      // a game from any mission already reached
    bool replays = false;       // every game recorded, to watch again and share

    // Everything there is: what a desktop offers. A platform starts from here or from nothing,
    // and says only what differs.
    static Extras everything();
    // Whether any of it shows pictures of its own (the font, the lives' plate, the title's
    // foot), which are loaded after the game's own only then.
    bool addsPictures() const;
};

const Extras& extras();

} // namespace platform
