// dizidarodaz: the eight vertices of a regular octagon, given its centre and
// one vertex, found by turning that vertex about the centre in steps of 45
// degrees counter-clockwise.

#include "console.hpp"
#include "float_evaluation.hpp"
#include "texts.hpp"

#include <cstdint>
#include <cstdio>

int main()
{
    using complex_math::rounded;

    console::Program program{"dizidarodaz"};

    // cos(pi/4) and sin(pi/4) as double: the two differ in the last place.
    constexpr double cos45 = 0.7071067811865476;
    constexpr double sin45 = 0.7071067811865475;

    const auto [sx, sy] = program.ask(console::texts::centre_prompt);
    const auto [ax, ay] = program.ask(console::texts::vertex_prompt);

    std::printf("A [%d, %d]\n", ax, ay);

    // Each vertex is turned from the stored offset of the previous one, so
    // the rounding of every step carries into the next.  The differences are
    // taken in 64 bits: any two 32-bit coordinates give the true offset.
    // Each product is rounded to double before the sum takes it, also where
    // a compiler would fuse a product and a sum into one rounding.
    double vx = static_cast<double>(std::int64_t{ax} - sx);
    double vy = static_cast<double>(std::int64_t{ay} - sy);
    for (char letter = 'B'; letter <= 'H'; ++letter) {
        const double nextX = rounded(vx * cos45) - rounded(vy * sin45);
        const double nextY = rounded(vx * sin45) + rounded(vy * cos45);
        std::printf("%c [%.3f, %.3f]\n", letter, nextX + sx, nextY + sy);
        vx = nextX;
        vy = nextY;
    }

    return program.finish();
}
