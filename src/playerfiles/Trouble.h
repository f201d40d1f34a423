#pragma once
// Trouble with the player's files costs one clear line on stderr, once a run: a folder that
// cannot be written is one problem, however many files fail to be saved there, and a save
// tried again and again says nothing new. The run's files share one Trouble.
#include <set>
#include <string>

class Trouble {
  public:
    // Says the line unless a line for the same cause was said already; true when it was said.
    bool sayOnce(const std::string& cause, const std::string& line);
    // The cause of an error, for saying it once: the system's words at its end ("...: No space
    // left on device"), so that a folder that cannot be written is one line for every file.
    static std::string causeOf(const std::string& error);

  private:
    std::set<std::string> said;
};
