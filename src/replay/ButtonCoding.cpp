/*
 * Turns the button masks of a game's frames into runs and back. codeButtons cuts the frames into
 * the longest stretches of equal masks and writes each as a head byte, with a mask and a length
 * after it where needed; decodeButtons reads them back through Reader and checks each run before
 * it adds any frames. Both call RecentSets::use after each run, in the same order, because a place
 * in a head byte means something only while the two lists agree.
 */
#include "replay/ButtonCoding.h"

#include "shell/Buttons.h"

#include <algorithm>

namespace {
constexpr uint32_t kEveryButton = (uint32_t{1} << kButtonCount) - 1;
constexpr int kRecentSets = 15;          // a run's high nibble: 1 to 15
constexpr unsigned kNewSet = 0;          // ... or a mask of its own
constexpr int kMaskBytes = 3;            // 18 bits
constexpr int64_t kShortestLongRun = 16; // a run's low nibble: 1 to 15 frames, 0 for longer
constexpr int kLongestLength = 4;        // LEB128 bytes: 28 bits, far past a day of frames

// The sets of buttons held before the current run, most recent first. The coder and the
// decoder keep the same list, so a run names its buttons by place.
class RecentSets {
  public:
    // The place of mask among the recent sets (1 = the one before the current run), or 0.
    int placeOf(uint32_t mask) const {
        // Starts at 1 because sets[0] is the current run's own set. The coder does not miss it:
        // neighbouring runs differ, or they would have been one run.
        for (int place = 1; place < count; ++place)
            if (sets[place] == mask)
                return place;
        return 0;
    }
    bool holds(int place) const { return place >= 1 && place < count; }
    uint32_t at(int place) const { return sets[place]; }
    // mask becomes the current run's set; the one before moves to place 1.
    void use(uint32_t mask) {
        // A known set moves to the front and only those before it shift: with A, B, C held and A
        // current, use(C) gives C, A, B. A new set shifts the whole list, and once 16 entries are
        // filled the oldest drops out.
        const int place = placeOf(mask);
        const int last = place > 0 ? place : std::min(count, kRecentSets);
        // Backward, since source and destination overlap by all but one entry and a forward copy
        // would overwrite sets not yet moved.
        std::copy_backward(sets, sets + last, sets + last + 1);
        sets[0] = mask;
        if (place == 0 && count <= kRecentSets)
            ++count;
    }

  private:
    uint32_t sets[kRecentSets + 1] = {};
    int count = 0; // the current run's set and the recent ones
};

void appendLength(std::string& coded, uint64_t value) {
    // The body runs at least once, so a run of exactly 16 frames still gets its byte, a 0. A run
    // of 216 leaves 200, written as C8 01 in hex.
    do {
        const unsigned char low = value & 0x7F;
        value >>= 7;
        coded += static_cast<char>(value ? low | 0x80 : low);
    } while (value);
}

class Reader {
  public:
    explicit Reader(std::string_view bytes) : bytes(bytes) {}
    bool atEnd() const { return at == bytes.size(); }
    bool byte(unsigned& value) {
        if (atEnd())
            return false;
        // Through unsigned char, or a byte of 0x80 and up could turn negative and spoil the head,
        // mask or length built from it.
        value = static_cast<unsigned char>(bytes[at++]);
        return true;
    }
    bool mask(uint32_t& value) {
        value = 0;
        for (int i = 0; i < kMaskBytes; ++i) {
            unsigned part = 0;
            if (!byte(part))
                return false;
            value |= static_cast<uint32_t>(part) << (8 * i);
        }
        return true;
    }
    bool length(uint64_t& value) {
        value = 0;
        for (int i = 0; i < kLongestLength; ++i) {
            unsigned part = 0;
            if (!byte(part))
                return false;
            value |= static_cast<uint64_t>(part & 0x7F) << (7 * i);
            if (!(part & 0x80))
                return true;
        }
        // A fourth byte that still asks for another ends here, which keeps the value within 28
        // bits.
        return false;
    }

  private:
    std::string_view bytes;
    std::size_t at = 0;
};
} // namespace

std::string codeButtons(const std::vector<uint32_t>& frames) {
    std::string coded;
    RecentSets recent;
    for (std::size_t first = 0; first < frames.size();) {
        // Bits past the game's buttons are dropped here and in the loop below, so they neither
        // split a run nor reach the coded bytes, where the decoder would refuse them.
        const uint32_t mask = frames[first] & kEveryButton;
        std::size_t end = first + 1;
        while (end < frames.size() && (frames[end] & kEveryButton) == mask)
            ++end;
        const uint64_t length = end - first;
        const int place = recent.placeOf(mask);
        const unsigned lengthCode = length < kShortestLongRun ? length : 0;
        // Place 2 held for 5 frames is the single byte 0x25. A new set held for 20 frames is 0x00,
        // its three mask bytes, then 0x04 for 20 less 16.
        coded += static_cast<char>((place << 4) | lengthCode);
        if (place == static_cast<int>(kNewSet))
            for (int i = 0; i < kMaskBytes; ++i)
                coded += static_cast<char>((mask >> (8 * i)) & 0xFF);
        if (lengthCode == 0)
            appendLength(coded, length - kShortestLongRun);
        recent.use(mask);
        first = end;
    }
    return coded;
}

bool decodeButtons(std::string_view coded, int64_t frames, std::vector<uint32_t>& decoded,
                   std::string& problem) {
    decoded.clear();
    RecentSets recent;
    Reader reader(coded);
    for (int64_t run = 1; !reader.atEnd(); ++run) {
        const auto fail = [&](const std::string& what) {
            problem = "the buttons' run " + std::to_string(run) + " (from frame " +
                      std::to_string(decoded.size()) + ") " + what;
            return false;
        };
        unsigned head = 0;
        // Its result needs no check: the loop's condition has just found a byte left.
        reader.byte(head);
        const int place = static_cast<int>(head >> 4);
        uint32_t mask = 0;
        if (place == static_cast<int>(kNewSet)) {
            if (!reader.mask(mask))
                return fail("is cut short");
            if (mask & ~kEveryButton)
                return fail("holds buttons the game does not have");
        } else if (recent.holds(place)) {
            mask = recent.at(place);
        } else {
            return fail("names buttons not held before");
        }
        uint64_t length = head & 0x0F;
        if (length == 0) {
            if (!reader.length(length))
                return fail("has a length that is cut short or too long");
            length += kShortestLongRun;
        }
        // Checked before the insert, so a false length cannot make decoded grow past frames. The
        // difference is cast to unsigned, so frames must not be negative; decoded.size() never
        // passes it.
        if (length > static_cast<uint64_t>(frames - static_cast<int64_t>(decoded.size())))
            return fail("runs past the last frame, " + std::to_string(frames - 1));
        decoded.insert(decoded.end(), length, mask);
        recent.use(mask);
    }
    // The bytes may also end too early. After this or any other failure decoded keeps the runs
    // read so far, so the caller must go by the result.
    if (static_cast<int64_t>(decoded.size()) != frames) {
        problem = "the buttons cover " + std::to_string(decoded.size()) + " frames of " +
                  std::to_string(frames);
        return false;
    }
    return true;
}
