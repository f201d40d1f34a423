#include "actors/CloudList.h"
#include "sprites/Playfield.h"
#include "game/Random.h"

namespace {
constexpr int kMinSpeed = 64; // a quarter pixel per frame
constexpr int kSpeedRange = 64;
constexpr int kScreenHeight = 240;
} // namespace

CloudList::CloudList() {
    for (std::size_t i = 0; i < kCloudTarget; ++i)
        spawnCloud(true);
}

void CloudList::updateAll() {
    OwningList<Cloud>::updateAll();
    while (size() < kCloudTarget)
        spawnCloud(false);
}

// The draws come in a fixed order: speed, the cloud's picture and height, the scattered
// row, the column.
void CloudList::spawnCloud(bool scatter) {
    int speed = nextRandom() % kSpeedRange + kMinSpeed;
    auto* cloud = new Cloud(speed);
    if (scatter)
        cloud->setY(nextRandom() % kScreenHeight);
    // At least one column of the cloud lies inside the playfield.
    int w = cloud->getWidth();
    cloud->setX(nextRandom() % (w + kPlayfieldWidth) - w + kPlayfieldLeft);
    insertBySpeed(cloud);
}

// Directly after the last cloud that is slower, so a new cloud goes before those of
// equal speed; at the front when none is slower.
void CloudList::insertBySpeed(Cloud* cloud) {
    std::size_t position = items.size();
    while (position > 0 && items[position - 1]->getSpeed() >= cloud->getSpeed())
        --position;
    items.insert(items.begin() + static_cast<std::ptrdiff_t>(position), cloud);
}
