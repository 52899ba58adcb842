#include "argument.hpp"

#include "atan.hpp"
#include "float_evaluation.hpp"

#include <limits>
#include <numbers>

namespace complex_math {

double argument_quotient(std::int32_t a, std::int32_t b)
{
    return static_cast<double>(static_cast<float>(b)) / static_cast<double>(static_cast<float>(a));
}

double arctangent_degrees(double quotient)
{
    return atan(quotient) * 180.0 / std::numbers::pi;
}

double unrounded_argument_degrees(std::int32_t a, std::int32_t b)
{
    if (a == 0) {
        if (b == 0) {
            // A NaN without the sign bit, so that it prints as "nan": the
            // one 0.0 / 0.0 gives on x86-64 has it set and prints as "-nan".
            return std::numeric_limits<double>::quiet_NaN();
        }
        return b > 0 ? 90.0 : -90.0;
    }

    double degrees = arctangent_degrees(argument_quotient(a, b));
    if (a < 0) {
        degrees += b >= 0 ? 180.0 : -180.0;
    }
    return degrees;
}

float argument_degrees(std::int32_t a, std::int32_t b)
{
    return static_cast<float>(unrounded_argument_degrees(a, b));
}

}  // namespace complex_math
