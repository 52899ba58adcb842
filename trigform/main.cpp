// trigform: a complex number with integer parts in trigonometric form,
// a + bi = r(cos alfa + i sin alfa), with the argument in degrees.

#include "argument.hpp"
#include "console.hpp"
#include "modulus.hpp"
#include "texts.hpp"

int main()
{
    console::Program program{"trigform"};

    const auto [a, b] = program.ask(console::texts::trigform_prompt);

    const float c = complex_math::modulus(a, b);
    const float alfa = complex_math::argument_degrees(a, b);
    program.print("%d+i*%d = %.2f*(cos(%.2f)+i*sin(%.2f))", a, b, static_cast<double>(c),
                  static_cast<double>(alfa), static_cast<double>(alfa));

    return program.finish();
}
