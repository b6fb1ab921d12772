#include "richtext/RichTextUnits.h"

#include <cmath>
#include <limits>

int RichTextUnits::Nearest(double x) {
    if (!std::isfinite(x))
        return 0;
    // std::nearbyint rounds halves to even in the default rounding mode.
    const double rounded = std::nearbyint(x);
    if (rounded >= double(std::numeric_limits<int>::max()))
        return std::numeric_limits<int>::max();
    if (rounded <= double(std::numeric_limits<int>::min()))
        return std::numeric_limits<int>::min();
    return int(rounded);
}
