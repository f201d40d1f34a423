// The page around the game: it shares the game's thread, so the game loads in turns that
// leave the page time to draw and answer; its note under the game, and what it tells a screen
// reader, follow what the game shows; and its replay buttons follow the replays kept.
#include "platform/Host.h"

#include <emscripten.h>

namespace {
// The longest the start-up keeps the page in one go. Browsers count a task of more than 50 ms
// as one that kept the page from answering, and a phone runs the game several times slower
// than a desktop does.
constexpr double kLoadingTurnMs = 5;

// The page's turn: a task of its own, for the browser to draw, take the player's input and run
// what it queued, then the game goes on. A message comes back at once where a timer could wait
// several milliseconds.
// clang-format cannot read JavaScript here: it would write each arrow as "= >".
// clang-format off
EM_ASYNC_JS(void, handPageATurn, (), {
    await new Promise((goOn) => {
        const channel = new MessageChannel();
        channel.port1.onmessage = () => goOn();
        channel.port2.postMessage(null);
    });
});
// clang-format on

const char* sceneName(platform::Scene scene) {
    switch (scene) {
    case platform::Scene::Title:
        return "title";
    case platform::Scene::Play:
        return "play";
    case platform::Scene::Paused:
        return "paused";
    case platform::Scene::GameOver:
        return "gameover";
    case platform::Scene::Initials:
        return "initials";
    case platform::Scene::Menu:
        return "menu";
    case platform::Scene::Replay:
        return "replay";
    }
    return "play";
}

class Page : public platform::Host {
  public:
    // The files load in turns of a few milliseconds, each followed by the page's turn.
    void loadingStep() override {
        if (emscripten_get_now() - turnStarted < kLoadingTurnMs)
            return;
        handPageATurn();
        turnStarted = emscripten_get_now();
    }

    void showScene(platform::Scene scene) override {
        EM_ASM(
            {
                if (Module.onScene)
                    Module.onScene(UTF8ToString($0));
            },
            sceneName(scene));
    }

    // Into the page's polite live region: a screen reader says it when the player is not busy.
    void announce(const std::string& words) override {
        EM_ASM(
            {
                if (Module.onAnnounce)
                    Module.onAnnounce(UTF8ToString($0));
            },
            words.c_str());
    }

    // The page's Save replay and Open replay buttons, and the line beside them.
    void replaysOffered(std::size_t largestFile) override {
        EM_ASM(
            {
                if (Module.onReplaysOffered)
                    Module.onReplaysOffered($0);
            },
            static_cast<double>(largestFile));
    }

    void newestReplay(const std::string& path) override {
        EM_ASM(
            {
                if (Module.onNewestReplay)
                    Module.onNewestReplay(UTF8ToString($0));
            },
            path.c_str());
    }

    void replayRefused(const std::string& why) override {
        EM_ASM(
            {
                if (Module.onReplayRefused)
                    Module.onReplayRefused(UTF8ToString($0));
            },
            why.c_str());
    }

    // The page stays when the game ends: there is no menu to go back to. The game ends from a
    // turn the page gave it, as the page must see it end (its "Thanks for playing!"): the last
    // save's flush hands the game back from the browser's storage instead, which ends nothing.
    void leaveToMenu() override { emscripten_sleep(0); }

  private:
    double turnStarted = 0;
};
} // namespace

platform::Host& platform::host() {
    static Page page;
    return page;
}
