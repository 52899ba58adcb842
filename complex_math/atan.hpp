// The arctangent rounded to the nearest double, computed here from IEEE 754
// double's basic operations and integer arithmetic, so that its bits do not
// depend on any platform's maths library.
#pragma once

#include "double_double.hpp"

namespace complex_math {

// atan(x) rounded to the nearest double (ties never occur), in radians, for
// every double x: -0 gives -0, a subnormal x gives x, +-infinity gives the
// double nearest +-pi/2, and a NaN gives a NaN.
[[nodiscard]] double atan(double x);

// The two ways atan() takes between its trivial ends, open for the tests.
// Both take x with 2^-27 <= x <= 2^53.
namespace atan_paths {

// The relative error that the rounding test allows the fast path.  The
// error analysis in atan.cpp bounds it by 2^-100.
inline constexpr double fast_error_bound = 0x1p-97;

// atan(x) in double-double, within fast_error_bound relative.
[[nodiscard]] double_double::DoubleDouble fast(double x);

// atan(x) rounded to the nearest double, from fixed-point values with as
// many bits as its rounding test needs to decide it (atan.cpp says how),
// the first with `bits` after the point: 256, 1024 or 4096.
[[nodiscard]] double accurate(double x, int bits = 256);

}  // namespace atan_paths
}  // namespace complex_math
