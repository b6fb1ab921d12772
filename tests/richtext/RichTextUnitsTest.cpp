/*
 * Checks the unit conversions between twips, points, millimetres and pixels, and the rounding that
 * turns their results into whole numbers. A parameterised suite fixes how Nearest treats exact
 * halves, values just beside them, and values beyond the range of int. A second test traces sample
 * lengths through each conversion and round trip.
 */
#include "richtext/RichTextUnits.h"

#include <gtest/gtest.h>

namespace {

// One input for Nearest with the whole number it must give.
struct NearestCase {
    double value;
    int expected;
};

class RichTextNearestTest : public ::testing::TestWithParam<NearestCase> {};

TEST_P(RichTextNearestTest, RoundsHalvesToEven) {
    EXPECT_EQ(RichTextUnits::Nearest(GetParam().value), GetParam().expected);
}

// Only exact halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4, but 2.5000001 gives 3.
// Values past the int range stop at its limits instead of wrapping.
INSTANTIATE_TEST_SUITE_P(
    Values, RichTextNearestTest,
    ::testing::Values(NearestCase{2.5, 2}, NearestCase{3.5, 4}, NearestCase{-0.5, 0},
                      NearestCase{-1.5, -2}, NearestCase{0.49999, 0}, NearestCase{2.5000001, 3},
                      // quick numbering's 4 mm and 6 mm in points
                      NearestCase{11.338582677165356, 11}, NearestCase{17.007874015748033, 17},
                      // 0.3 cm in twips, 6 mm in twips
                      NearestCase{3 * 56.6929133858, 170}, NearestCase{6 * 56.6929133858, 340},
                      NearestCase{1e300, 2147483647}, NearestCase{-1e300, -2147483647 - 1}));

TEST(RichTextUnitsTest, ConvertsBetweenTwipsPointsMillimetresAndPixels) {
    // 1440 twips make an inch, and an inch is 96 pixels here, so 15 twips make one pixel.
    EXPECT_DOUBLE_EQ(RichTextUnits::TwipsToPixels(1440), 96.0);
    EXPECT_DOUBLE_EQ(RichTextUnits::PixelsToTwips(96), 1440.0);
    EXPECT_DOUBLE_EQ(RichTextUnits::TwipsToPoints(240), 12.0);
    EXPECT_DOUBLE_EQ(RichTextUnits::PointsToPixels(72), 96.0);
    // 25 mm is 70.87 pt, which rounds to 71. 14 pt is 4.94 mm, which rounds to 5. 170 twips is
    // 2.998 mm, which rounds to 3.
    EXPECT_EQ(RichTextUnits::Nearest(RichTextUnits::MillimetresToPoints(25)), 71);
    EXPECT_EQ(RichTextUnits::Nearest(RichTextUnits::PointsToMillimetres(14)), 5);
    EXPECT_EQ(RichTextUnits::Nearest(RichTextUnits::TwipsToMillimetres(170)), 3);
    // The third argument scales as a percentage. 10 mm at 96 dpi is 37.8 pixels at 100, and 72 pt
    // (one inch, 96 pixels) becomes 144 at 150.
    EXPECT_EQ(RichTextUnits::Nearest(RichTextUnits::MillimetresToScreen(10, 96, 100)), 38);
    EXPECT_EQ(RichTextUnits::Nearest(RichTextUnits::ScreenToMillimetres(38, 96, 100)), 10);
    EXPECT_EQ(RichTextUnits::Nearest(RichTextUnits::PointsToScreen(72, 96, 150)), 144);
    // A length in pixels goes back to the same whole twips.
    for (int twips : {0, 1, 7, 283, 567, 1417, -360, 31680})
        EXPECT_EQ(RichTextUnits::PixelsToWholeTwips(RichTextUnits::TwipsToPixels(twips)), twips);
}

} // namespace
