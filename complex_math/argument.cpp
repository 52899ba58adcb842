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

float argument_degrees(std::int32_t a, std::int32_t b)
{
    if (a == 0) {
        if (b == 0) {
            // A NaN without the sign bit, so that it prints as "nan": the
            // one 0.0 / 0.0 gives on x86-64 has it set and prints as "-nan".
            return std::numeric_limits<float>::quiet_NaN();
        }
        return b > 0 ? 90.0F : -90.0F;
    }

    double degrees = atan(argument_quotient(a, b)) * 180.0 / std::numbers::pi;
    if (a < 0) {
        degrees += b >= 0 ? 180.0 : -180.0;
    }
    return static_cast<float>(degrees);
}

}  // namespace complex_math
