// Turning a point about a centre by 45 degrees counter-clockwise: its
// offset from the centre multiplied by the unit complex number
// cos 45° + i sin 45°.
#pragma once

namespace complex_math {

// The double nearest cos(x) and the double nearest sin(x), where x is the
// double nearest pi/4.  They differ in the last place, whereas the exact
// cosine and sine of pi/4 are equal; each stands where its own function
// does.
inline constexpr double cos45 = 0.7071067811865476;
inline constexpr double sin45 = 0.7071067811865475;

struct Offset {
    double x;
    double y;
};

// (x, y) turned by 45 degrees counter-clockwise, with the y axis up:
// (x cos45 - y sin45, x sin45 + y cos45), each product rounded to double
// on its own before the sum or the difference, which is rounded again,
// also where a compiler would fuse a product and a sum into one rounding.
[[nodiscard]] Offset turned_45_degrees(double x, double y);

}  // namespace complex_math
