#pragma once
#include <cstdint>

// The game's director: counts the frames of the current mission and, at fixed frames of
// its timeline, sends enemies, starts the next mission and shows its banner. After the
// fourth mission the first comes round again; only losing every life ends the game.
class Level {
  public:
    static constexpr int32_t kMissions = 4; // numbered from 1

    // Frames of the timelines, counted from 1 at each mission start.
    static constexpr uint32_t kMissionStartFrame = 1;
    static constexpr uint32_t kFirstWaveFrame = 1001; // rocket waves, mission 1 only
    static constexpr uint32_t kLastWaveFrame = 3999;
    static constexpr uint32_t kMission1UfoFrame = 4100;
    static constexpr uint32_t kMission1PlanesFrame = 4500; // six Plane1 ...
    static constexpr uint32_t kMission1PlanesGap = 60;     // ... one every 60 frames
    static constexpr int kMission1PlanesCount = 6;
    static constexpr uint32_t kMission1EndFrame = 5200;
    static constexpr uint32_t kShortMissionPlanesFrame = 300;
    static constexpr uint32_t kShortMissionEndFrame = 500;

    // Advances the script by one frame; called only while the game is not over.
    bool update();

    void runMission1();
    void runMission2();
    void runMission3();
    void runMission4();

    void spawnRocket(int x);
    void spawnPlane1(int x);
    void spawnPlane2(int x);
    void spawnUFO(int x);
    void spawnRocketWave();
    void showMissionBanner();

    uint32_t getFrameCounter() const { return frameCounter; }
    int32_t getMission() const { return mission; }
    // For tests and replays that start the script somewhere in the middle.
    void setFrameCounter(uint32_t value) { frameCounter = value; }
    void setMission(int32_t value) { mission = value; }
    // Every picture in the current mission's colour (its start does this too).
    void paintMissionColour();

  private:
    void startMission();
    void endMission(int32_t nextMission);
    // Missions 2, 3 and 4 share one timeline and differ only in colour and successor.
    void runShortMission(int32_t nextMission);

    uint32_t frameCounter = 0;
    int32_t mission = 1;
};
