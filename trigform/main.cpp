// trigform: a complex number with integer parts in trigonometric form,
// a + bi = r(cos alfa + i sin alfa), with the argument in degrees.

#include "atan.hpp"
#include "console.hpp"
#include "exact_float.hpp"
#include "modulus.hpp"
#include "texts.hpp"

#include <cstdint>
#include <cstdio>
#include <limits>
#include <numbers>

namespace {

// The argument of a + bi in degrees, above -180 and at most 180 before it is
// rounded to single precision; not a number for 0 + 0i.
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

    // The quotient is formed in double from the single-precision parts and
    // is never itself rounded to single precision.
    const double quotient =
        static_cast<double>(static_cast<float>(b)) / static_cast<double>(static_cast<float>(a));
    double degrees = correctly_rounded::atan(quotient) * 180.0 / std::numbers::pi;
    if (a < 0) {
        degrees += b >= 0 ? 180.0 : -180.0;
    }
    return static_cast<float>(degrees);
}

}  // namespace

int main()
{
    console::Program program{"trigform"};

    const auto [a, b] = program.ask(texts::trigform_prompt);

    const float c = complex_math::modulus(a, b);
    const float alfa = argument_degrees(a, b);
    std::printf("%d+i*%d = %.2f*(cos(%.2f)+i*sin(%.2f))", a, b, static_cast<double>(c),
                static_cast<double>(alfa), static_cast<double>(alfa));

    return program.finish();
}
