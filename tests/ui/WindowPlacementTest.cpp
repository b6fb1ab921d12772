/*
 * Checks WindowPlacement::OntoScreen against two screens side by side, a 1920x1040 one at the
 * origin and a 1280x984 one to its right, with one named case per placement rule.
 */
#include "widgets/WindowPlacement.h"

#include <gtest/gtest.h>

namespace {

struct PlacementCase {
    const char* name;
    QRect window;
    QRect expected;
};

const QList<QRect> kScreens{QRect(0, 0, 1920, 1040), QRect(1920, 0, 1280, 984)};

class WindowPlacementTest : public ::testing::TestWithParam<PlacementCase> {};

TEST_P(WindowPlacementTest, WindowEndsOnAScreen) {
    EXPECT_EQ(WindowPlacement::OntoScreen(GetParam().window, kScreens), GetParam().expected)
        << GetParam().name;
}

// A window on no screen is centred on the first: x = (1920 − 800) / 2 = 560, y = (1040 − 600) / 2
// = 220; one crossing the first screen's right edge, ending at 2300, moves left to end there, at
// 1920 − 800 = 1120.
INSTANTIATE_TEST_SUITE_P(
    Cases, WindowPlacementTest,
    ::testing::Values(PlacementCase{"fits", QRect(100, 50, 800, 600), QRect(100, 50, 800, 600)},
                      PlacementCase{"on the second screen", QRect(2000, 100, 800, 600),
                                    QRect(2000, 100, 800, 600)},
                      PlacementCase{"off every screen: centred on the first",
                                    QRect(9000, -7000, 800, 600), QRect(560, 220, 800, 600)},
                      PlacementCase{"larger than its screen", QRect(2000, 0, 3000, 2000),
                                    QRect(1920, 0, 1280, 984)},
                      PlacementCase{"hanging off the right edge", QRect(1500, 100, 800, 600),
                                    QRect(1120, 100, 800, 600)},
                      PlacementCase{"above the top", QRect(100, -300, 800, 600),
                                    QRect(100, 0, 800, 600)}));

} // namespace

TEST(WindowPlacementTest, NoScreensLeavesTheWindow) {
    EXPECT_EQ(WindowPlacement::OntoScreen(QRect(5, 5, 10, 10), {}), QRect(5, 5, 10, 10));
}
