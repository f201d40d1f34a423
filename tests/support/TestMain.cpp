// Every test program plays on SDL's dummy drivers unless told otherwise, whether CTest or a
// developer starts it, so no test ever opens a window or a sound card; and every game it
// starts keeps its files in a folder of the test's own, never in the player's.
#include <cstdlib>
#include <gtest/gtest.h>
#include <string>

int main(int argc, char** argv) {
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    std::string files = ::testing::TempDir() + "rotorstorm_files_XXXXXX";
    if (mkdtemp(files.data())) {
        setenv("XDG_DATA_HOME", (files + "/data").c_str(), 1);
        setenv("XDG_CONFIG_HOME", (files + "/config").c_str(), 1);
    }
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
