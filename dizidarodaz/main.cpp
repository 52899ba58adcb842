// dizidarodaz: the eight vertices of a regular octagon, given its centre and
// one vertex, found by turning that vertex about the centre in steps of 45
// degrees counter-clockwise.

#include "console.hpp"
#include "float_evaluation.hpp"
#include "rotation.hpp"
#include "texts.hpp"

#include <cstdint>

int main()
{
    console::Program program{"dizidarodaz"};

    const auto [sx, sy] = program.ask(console::texts::centre_prompt);
    const auto [ax, ay] = program.ask(console::texts::vertex_prompt);

    program.print("A [%d, %d]\n", ax, ay);

    // Each vertex is turned from the stored offset of the previous one, so
    // the rounding of every step carries into the next.  The differences are
    // taken in 64 bits: any two 32-bit coordinates give the true offset.
    double vx = static_cast<double>(std::int64_t{ax} - sx);
    double vy = static_cast<double>(std::int64_t{ay} - sy);
    for (char letter = 'B'; letter <= 'H'; ++letter) {
        const auto [nextX, nextY] = complex_math::turned_45_degrees(vx, vy);
        program.print("%c [%.3f, %.3f]\n", letter, nextX + sx, nextY + sy);
        vx = nextX;
        vy = nextY;
    }

    return program.finish();
}
