// The modulus |a + bi| of a complex number with integer parts.
#pragma once

#include <cstdint>

namespace complex_math {

// The square root is taken in double precision and the result is held in
// single precision, so its printed digits are those of a float.  a*a + b*b
// is summed exactly in 64 bits: every pair of 32-bit parts has a true
// modulus, and for a*a + b*b up to 2147483647 the result is the same as with
// a 32-bit sum.
[[nodiscard]] float modulus(std::int32_t a, std::int32_t b);

}  // namespace complex_math
