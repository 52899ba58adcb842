// The programs' own computations, exported from the page's module for the
// working under each result (page/working.js), so that every value that it
// shows of a program's is that program's, computed by the same code: the
// modulus, its root in double precision, a part held in single precision
// as the argument holds it, the quotient that the argument takes and its
// arctangent in degrees, the argument before and after it
// is held in single precision, and the offset turned by 45 degrees.  None
// of them reads or writes anything but its arguments and its result, so
// the page calls them on an instance that it never starts.

#include "argument.hpp"
#include "modulus.hpp"
#include "rotation.hpp"

#include <cstdint>

extern "C" {

__attribute__((export_name("single_precision"))) float working_single_precision(std::int32_t part)
{
    return static_cast<float>(part);
}

__attribute__((export_name("modulus"))) float working_modulus(std::int32_t a, std::int32_t b)
{
    return complex_math::modulus(a, b);
}

__attribute__((export_name("modulus_root"))) double working_modulus_root(std::int32_t a,
                                                                         std::int32_t b)
{
    return complex_math::modulus_root(a, b);
}

__attribute__((export_name("argument_quotient"))) double working_argument_quotient(std::int32_t a,
                                                                                   std::int32_t b)
{
    return complex_math::argument_quotient(a, b);
}

__attribute__((export_name("arctangent_degrees"))) double working_arctangent_degrees(
    double quotient)
{
    return complex_math::arctangent_degrees(quotient);
}

__attribute__((export_name("unrounded_argument_degrees"))) double
working_unrounded_argument_degrees(std::int32_t a, std::int32_t b)
{
    return complex_math::unrounded_argument_degrees(a, b);
}

__attribute__((export_name("argument_degrees"))) float working_argument_degrees(std::int32_t a,
                                                                                std::int32_t b)
{
    return complex_math::argument_degrees(a, b);
}

__attribute__((export_name("turned_x"))) double working_turned_x(double x, double y)
{
    return complex_math::turned_45_degrees(x, y).x;
}

__attribute__((export_name("turned_y"))) double working_turned_y(double x, double y)
{
    return complex_math::turned_45_degrees(x, y).y;
}

}  // extern "C"
