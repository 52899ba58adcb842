// The argument of a complex number with integer parts, in degrees.
#pragma once

#include <cstdint>

namespace complex_math {

// b / a as the argument takes it, for a != 0: each part rounded to single
// precision, and the quotient of the two formed in double, never itself
// rounded to single precision.
[[nodiscard]] double argument_quotient(std::int32_t a, std::int32_t b);

// The arctangent of `quotient` in degrees: atan(quotient) * 180 / pi, in
// double precision.
[[nodiscard]] double arctangent_degrees(double quotient);

// The argument of a + bi in degrees in double precision, above -180 and at
// most 180: arctangent_degrees(argument_quotient()) carried into the
// quadrant of a + bi; 90 or -90 for a = 0, and not a number for 0 + 0i.
[[nodiscard]] double unrounded_argument_degrees(std::int32_t a, std::int32_t b);

// unrounded_argument_degrees() rounded to single precision; its not a
// number prints as "nan".
[[nodiscard]] float argument_degrees(std::int32_t a, std::int32_t b);

}  // namespace complex_math
