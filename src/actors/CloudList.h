#pragma once
#include "actors/Cloud.h"
#include "sprites/OwningList.h"

// Always eight clouds, slowest first, so faster clouds are drawn over slower ones.
class CloudList : public OwningList<Cloud> {
  public:
    static constexpr std::size_t kCloudTarget = 8;

    // Eight clouds scattered over the screen.
    CloudList();
    // The common pass, then clouds gone below the screen are replaced above it.
    void updateAll();
    // A new cloud at a random speed and column, above the screen unless scattered over it.
    void spawnCloud(bool scatter);

  private:
    // Keeps the list ordered by speed without ever sorting it.
    void insertBySpeed(Cloud* cloud);
};
