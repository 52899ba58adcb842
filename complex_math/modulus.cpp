#include "modulus.hpp"

#include "float_evaluation.hpp"

#include <cmath>

namespace complex_math {
namespace {

// |v|^2 for any 32-bit v, even INT32_MIN: (2^31)^2 = 2^62, and the sum of
// two of them, 2^63, still fits in an unsigned 64-bit integer.
std::uint64_t square(std::int32_t v)
{
    const std::int64_t wide = v;
    const auto magnitude = static_cast<std::uint64_t>(wide < 0 ? -wide : wide);
    return magnitude * magnitude;
}

}  // namespace

double modulus_root(std::int32_t a, std::int32_t b)
{
    const std::uint64_t sum_of_squares = square(a) + square(b);
    return std::sqrt(static_cast<double>(sum_of_squares));
}

float modulus(std::int32_t a, std::int32_t b)
{
    return static_cast<float>(modulus_root(a, b));
}

}  // namespace complex_math
