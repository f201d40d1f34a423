// The shared part of the host: the frames' pace, the pause, and the scene.
#include "platform/Host.h"

#include "platform/FramePacer.h"
#include "platform/PauseControl.h"

namespace platform {
namespace {
FramePacer pacer;
Scene currentScene = Scene::Title;
bool sceneShown = false;
} // namespace

PauseControl& pauseControl() {
    static PauseControl pause;
    return pause;
}

void restUntilNextFrame() {
    pacer.restUntilNextFrame();
}

void restartPacing() {
    pacer.restart();
}

// Only a change starts the schedule afresh: the loop says the speed every frame.
void setGameSpeed(int percent) {
    if (percent != pacer.speedPercent())
        pacer.setSpeedPercent(percent);
}

bool isPaused() {
    return pauseControl().isPaused();
}

void resume() {
    pauseControl().resume();
}

void sceneChanged(Scene scene) {
    if (sceneShown && scene == currentScene)
        return;
    currentScene = scene;
    sceneShown = true;
    host().showScene(scene);
}

} // namespace platform
