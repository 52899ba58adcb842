// cmodulus: the modulus |a + bi| of a complex number with integer parts.

#include "console.hpp"
#include "modulus.hpp"
#include "texts.hpp"

int main()
{
    console::Program program{"cmodulus"};

    const auto [a, b] = program.ask(console::texts::cmodulus_prompt);

    const float abs = complex_math::modulus(a, b);
    program.print("|%d + %di| = %f.", a, b, static_cast<double>(abs));

    return program.finish();
}
