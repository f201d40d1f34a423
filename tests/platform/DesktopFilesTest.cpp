// Where the desktop keeps the player's files, by the XDG rules every Linux desktop program
// follows: the variable when it is an absolute path, otherwise the default under the home
// folder, and nowhere when there is neither.
#include "platform/Storage.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <optional>
#include <string>

namespace {

// Sets (or unsets) an environment variable for as long as it lives.
class ScopedVariable {
  public:
    ScopedVariable(const char* name, std::optional<std::string> value) : name(name) {
        if (const char* old = std::getenv(name))
            previous = old;
        if (value)
            setenv(name, value->c_str(), 1);
        else
            unsetenv(name);
    }
    ~ScopedVariable() {
        if (previous)
            setenv(name, previous->c_str(), 1);
        else
            unsetenv(name);
    }

  private:
    const char* name;
    std::optional<std::string> previous;
};

struct FolderCase {
    const char* name;
    std::optional<std::string> home, dataHome, configHome;
    std::string scores, settings;
};
void PrintTo(const FolderCase& c, std::ostream* out) {
    *out << c.name;
}

class DesktopFolders : public ::testing::TestWithParam<FolderCase> {};

TEST_P(DesktopFolders, FollowTheXdgBaseDirectories) {
    const FolderCase& c = GetParam();
    ScopedVariable home("HOME", c.home);
    ScopedVariable data("XDG_DATA_HOME", c.dataHome);
    ScopedVariable config("XDG_CONFIG_HOME", c.configHome);
    EXPECT_EQ(platform::storage().folderFor(platform::Keeps::Scores), c.scores);
    EXPECT_EQ(platform::storage().folderFor(platform::Keeps::Settings), c.settings);
}

INSTANTIATE_TEST_SUITE_P(
    Desktop, DesktopFolders,
    ::testing::Values(
        FolderCase{"DefaultsUnderHome", "/home/ann", std::nullopt, std::nullopt,
                   "/home/ann/.local/share/rotorstorm", "/home/ann/.config/rotorstorm"},
        FolderCase{"VariablesChosen", "/home/ann", "/data", "/conf", "/data/rotorstorm",
                   "/conf/rotorstorm"},
        FolderCase{"EmptyOrRelativeVariablesCountAsUnset", "/home/ann", "", "conf",
                   "/home/ann/.local/share/rotorstorm", "/home/ann/.config/rotorstorm"},
        FolderCase{"NoHomeButVariables", std::nullopt, "/data", "/conf", "/data/rotorstorm",
                   "/conf/rotorstorm"},
        FolderCase{"NeitherHomeNorVariables", std::nullopt, std::nullopt, "relative", "", ""}),
    [](const auto& info) { return info.param.name; });

} // namespace
