// The modulus |a + bi| of a complex number with integer parts.
#pragma once

#include <cstdint>

namespace complex_math {

// a*a + b*b is summed exactly, in 64 bits, so that every pair of 32-bit
// parts has its true modulus; its square root is taken in double precision
// (modulus_root) and the result held in single precision, so its printed
// digits are those of a float.
[[nodiscard]] float modulus(std::int32_t a, std::int32_t b);

// The square root of a*a + b*b in double precision, before modulus()
// holds it in single precision.
[[nodiscard]] double modulus_root(std::int32_t a, std::int32_t b);

}  // namespace complex_math
