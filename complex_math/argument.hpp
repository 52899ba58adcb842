// The argument of a complex number with integer parts, in degrees.
#pragma once

#include <cstdint>

namespace complex_math {

// b / a as the argument takes it, for a != 0: each part rounded to single
// precision, and the quotient of the two formed in double, never itself
// rounded to single precision.
[[nodiscard]] double argument_quotient(std::int32_t a, std::int32_t b);

// The argument of a + bi in degrees, above -180 and at most 180 before it
// is rounded to single precision: the arctangent of argument_quotient(),
// turned into degrees and carried into the quadrant of a + bi; 90 or -90
// for a = 0, and not a number (one that prints as "nan") for 0 + 0i.
[[nodiscard]] float argument_degrees(std::int32_t a, std::int32_t b);

}  // namespace complex_math
