// The offer of another game after game over: only once the banner has gone, and only on a
// START (or fire) pressed after the offer came up, never on one held over from play.
#include "frontend/PlayAgainOffer.h"

#include "shell/HeldButtons.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

struct Frame {
    bool settled; // the game-over banner has gone
    int held;     // the button held in that frame, or -1
    bool asked;   // the offer reports another game
};

struct OfferCase {
    const char* name;
    std::vector<Frame> frames;
};
void PrintTo(const OfferCase& c, std::ostream* out) {
    *out << c.name;
}

constexpr int kNone = -1;

class PlayAgainOffers : public ::testing::TestWithParam<OfferCase> {};

TEST_P(PlayAgainOffers, AnswerOnlyAFreshPressAfterTheBannerHasGone) {
    HeldButtons buttons;
    setButtonSource(&buttons);
    PlayAgainOffer offer;
    int frame = 0;
    for (const Frame& each : GetParam().frames) {
        buttons.set(0);
        if (each.held != kNone)
            buttons.press(each.held);
        EXPECT_EQ(offer.anotherGameAsked(each.settled), each.asked) << "frame " << frame;
        EXPECT_EQ(offer.isOpen(), each.settled && !each.asked) << "frame " << frame;
        ++frame;
    }
    setButtonSource(nullptr);
}

INSTANTIATE_TEST_SUITE_P(
    PlayAgain, PlayAgainOffers,
    ::testing::Values(
        OfferCase{"StartWhileTheBannerFliesDoesNothing",
                  {{false, kNone, false}, {false, kButtonStart, false}, {false, kNone, false}}},
        OfferCase{"StartAfterTheBannerBeginsAnotherGame",
                  {{true, kNone, false}, {true, kButtonStart, true}}},
        OfferCase{"FireDoesToo", {{true, kNone, false}, {true, kButtonFire, true}}},
        OfferCase{"AButtonHeldFromPlayMustBeLetGoFirst",
                  {{false, kButtonFire, false},
                   {true, kButtonFire, false},
                   {true, kButtonFire, false},
                   {true, kNone, false},
                   {true, kButtonStart, true}}},
        OfferCase{"APressBeforeTheBannerWentDoesNotCarryOver",
                  {{false, kNone, false}, {false, kButtonStart, false}, {true, kButtonStart, false}}},
        OfferCase{"OtherButtonsDoNothing",
                  {{true, kNone, false}, {true, kButtonUp, false}, {true, kButtonVolumeUp, false}}},
        // Taken once: the next game starts with no offer, and a later game over offers again.
        OfferCase{"EachGameOverOffersAgain",
                  {{true, kNone, false},
                   {true, kButtonStart, true},
                   {false, kButtonStart, false},
                   {true, kButtonStart, false},
                   {true, kNone, false},
                   {true, kButtonStart, true}}}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
