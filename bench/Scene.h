#pragma once
#include <cstdint>
#include <string>

// A moment of play to measure: a recorded script played from a fresh start up to
// firstFrame, then `frames` frames of it that are timed (or counted under callgrind).
struct Scene {
    const char* name;
    const char* script; // relative to the source tree
    int64_t firstFrame;
    int64_t frames;
    const char* what; // what is on screen, for the report
};

// The scenes by name; null for an unknown one.
const Scene* findScene(const std::string& name);
std::string scriptPath(const Scene& scene);
// Run after the scene's frames: false, with what is wrong, when the game no longer shows
// what the scene promises (a change to the game moved it; find the frame again).
bool sceneIsAsDescribed(const Scene& scene, std::string& problem);
