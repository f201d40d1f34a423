#pragma once
#include <string>

// A fresh empty folder made the working directory for as long as this lives, because the
// game finds its pictures and sounds relative to it (unless it is only a place to write in,
// Enter::No). Afterwards the old working directory comes back and the folder goes, with
// everything written into it.
class ScratchFolder {
  public:
    enum class Enter { Yes, No };
    explicit ScratchFolder(Enter enter = Enter::Yes);
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    // The folder's full path as the game sees it (from getcwd, links resolved).
    const std::string& path() const { return here; }
    // Writes bytes to a file named relative to the folder, making its folders first.
    void write(const std::string& relative, const std::string& bytes) const;

  private:
    std::string previous;
    std::string here;
};

// Everything in a file, as bytes; empty when there is no such file.
std::string contentsOf(const std::string& path);
