// dizidarodaz as its user meets it: two prompts, two pairs, eight vertices.

#include "program_suite.hpp"
#include "scan.hpp"

#include <array>
#include <cmath>
#include <cstdint>
#include <optional>

namespace suite {

const std::string centre_prompt = console::texts::centre_prompt;
const std::string vertex_prompt = console::texts::vertex_prompt;
const std::string prompts = centre_prompt + vertex_prompt;
const testing_support::Rows rows{PROGRAM_NAME, prompts};

const std::string ten_from_origin =
    "A [10, 0]\nB [7.071, 7.071]\nC [0.000, 10.000]\nD [-7.071, 7.071]\n"
    "E [-10.000, 0.000]\nF [-7.071, -7.071]\nG [-0.000, -10.000]\nH [7.071, -7.071]\n";

const Case cases[] = {
    rows.ok("TenFromOrigin", "0 0 10 0", ten_from_origin),
    rows.ok("ShiftedCentre", "2 3 5 3",
            "A [5, 3]\nB [4.121, 5.121]\nC [2.000, 6.000]\nD [-0.121, 5.121]\n"
            "E [-1.000, 3.000]\nF [-0.121, 0.879]\nG [2.000, 0.000]\nH [4.121, 0.879]\n"),
    rows.ok("VertexAtCentre", "1 1 1 1",
            "A [1, 1]\nB [1.000, 1.000]\nC [1.000, 1.000]\nD [1.000, 1.000]\n"
            "E [1.000, 1.000]\nF [1.000, 1.000]\nG [1.000, 1.000]\nH [1.000, 1.000]\n"),
    rows.ok("AllZeroHasNoMinusSign", "0 0 0 0",
            "A [0, 0]\nB [0.000, 0.000]\nC [0.000, 0.000]\nD [0.000, 0.000]\n"
            "E [0.000, 0.000]\nF [0.000, 0.000]\nG [0.000, 0.000]\nH [0.000, 0.000]\n"),
    rows.ok("NegativeCoordinates", "-5 -7 -2 -3",
            "A [-2, -3]\nB [-5.707, -2.050]\nC [-9.000, -4.000]\nD [-9.950, -7.707]\n"
            "E [-8.000, -11.000]\nF [-4.293, -11.950]\nG [-1.000, -10.000]\nH [-0.050, -6.293]\n"),
    rows.ok("OppositeCornersOf32BitRange", "-2147483648 -2147483648 2147483647 2147483647",
            "A [2147483647, 2147483647]\nB [-2147483648.000, 3926517350.538]\n"
            "C [-6442450943.000, 2147483647.000]\nD [-8221484646.538, -2147483648.000]\n"
            "E [-6442450943.000, -6442450943.000]\nF [-2147483648.000, -8221484646.538]\n"
            "G [2147483647.000, -6442450943.000]\nH [3926517350.538, -2147483648.000]\n"),

    // Inputs whose digits change when products and sums are fused into
    // multiply-add instructions: were the products not rounded on their own,
    // a build that contracts them on a CPU with FMA (g++ -O3
    // -march=x86-64-v3, as CI builds it) would print "-0.000" for B's y
    // here, or "1787310193.543" for D's y.
    rows.ok("ZeroSignIsPlainDouble", "0 0 23 -23",
            "A [23, -23]\nB [32.527, 0.000]\nC [23.000, 23.000]\nD [0.000, 32.527]\n"
            "E [-23.000, 23.000]\nF [-32.527, 0.000]\nG [-23.000, -23.000]\nH [-0.000, -32.527]\n"),
    rows.ok("ThirdDecimalIsPlainDouble", "-1018120141 982565898 -35255542 827350200",
            "A [-35255542, 827350200]\nB [-213375845.456, 1567802048.339]\n"
            "C [-862904443.000, 1965430497.000]\nD [-1603356291.339, 1787310193.544]\n"
            "E [-2000984740.000, 1137781596.000]\nF [-1822864436.544, 397329747.661]\n"
            "G [-1173335839.000, -298701.000]\nH [-432883990.661, 177821602.456]\n"),

    rows.ok("OneNumberPerLine", "0\n0\n\n10\n0\n", ten_from_origin),
    rows.ok("SignsAndTrailingText", "+0-0 +10-0 and more", ten_from_origin),

    rows.fails("EmptyInput", "", centre_prompt, input_ended),
    rows.fails("BadCentre", "0 y 10 0", centre_prompt, no_number),
    rows.fails("CentreOutOfRange", "2147483648 0 10 0", centre_prompt, out_of_range),
    rows.fails("VertexEndsEarly", "0 0 10", prompts, input_ended),
    rows.fails("BadVertex", "0 0 x 0", prompts, no_number),
    rows.fails("VertexOutOfRange", "0 0 1 -99999999999", prompts, out_of_range),
    rows.fails("DecimalInLastNumber", "0 0 10 0.5", prompts, no_number),
    rows.fails("LetterAfterLastNumber", "0 0 10 7f", prompts, no_number),
};

const Dialogue dialogue{{{centre_prompt, "0 0\n"}, {vertex_prompt, "10 0\n"}},
                        prompts + ten_from_origin};

struct Point {
    long double x;
    long double y;
};

// The eight vertices of a run's output, A first; nothing when the output is
// not the prompts and the eight vertex lines.
std::optional<std::array<Point, 8>> printed_vertices(const testing_support::Outcome& got)
{
    testing_support::Scan scan{got.out};
    if (got.status != 0 || !scan.literal(prompts)) {
        return std::nullopt;
    }
    std::array<Point, 8> vertices{};
    char letter = 'A';
    for (Point& vertex : vertices) {
        const auto x = scan.literal(std::string{letter++} + " [") ? scan.number() : std::nullopt;
        const auto y = x && scan.literal(", ") ? scan.number() : std::nullopt;
        if (!y || !scan.literal(program.written("]\n"))) {
            return std::nullopt;
        }
        vertex = {*x, *y};
    }
    return scan.at_end() ? std::optional{vertices} : std::nullopt;
}

// A turned about the centre by k times 45 degrees counter-clockwise, in
// long double with exact multiples of 45 degrees.
Point turned(Point centre, Point a, std::size_t k)
{
    const long double half_root2 = std::sqrt(2.0L) / 2;
    const std::array<long double, 8> cosines{1,  half_root2,  0, -half_root2,
                                             -1, -half_root2, 0, half_root2};
    const long double cos_k = cosines[k % 8];
    const long double sin_k = cosines[(k + 6) % 8];
    const long double dx = a.x - centre.x;
    const long double dy = a.y - centre.y;
    return {centre.x + dx * cos_k - dy * sin_k, centre.y + dx * sin_k + dy * cos_k};
}

long double distance(Point p, Point q)
{
    return std::hypot(p.x - q.x, p.y - q.y);
}

// Every vertex lies on the circle through A about the centre, and vertex k
// is A turned about the centre by k times 45 degrees counter-clockwise,
// within what three decimals (and the rounding along the chain) allow.
TEST(Dizidarodaz, VerticesAreATurnedAboutTheCentre)
{
    std::mt19937 random{testing_support::seed};
    for (int i = 0; i < 100; ++i) {
        const std::int64_t sx = testing_support::any_int32(random);
        const std::int64_t sy = testing_support::any_int32(random);
        const std::int64_t ax = testing_support::any_int32(random);
        const std::int64_t ay = testing_support::any_int32(random);
        const std::string input = std::to_string(sx) + " " + std::to_string(sy) + " " +
                                  std::to_string(ax) + " " + std::to_string(ay);
        const auto got = testing_support::run(program, input);
        const auto vertices = printed_vertices(got);
        ASSERT_TRUE(vertices.has_value()) << input << " gave " << ::testing::PrintToString(got);

        const Point centre{static_cast<long double>(sx), static_cast<long double>(sy)};
        const Point a{static_cast<long double>(ax), static_cast<long double>(ay)};
        const long double radius = distance(centre, a);
        const long double tolerance =
            0.0006L + (radius + std::abs(centre.x) + std::abs(centre.y)) * 1e-14L;
        for (std::size_t k = 0; k < vertices->size(); ++k) {
            const Point vertex = (*vertices)[k];
            EXPECT_NEAR(static_cast<double>(distance(centre, vertex)), static_cast<double>(radius),
                        static_cast<double>(2 * tolerance))
                << "vertex " << k << " of " << input;
            EXPECT_LE(distance(vertex, turned(centre, a, k)), 2 * tolerance)
                << "vertex " << k << " of " << input;
        }
    }
}

// A centre and a vertex whose octagon has vertices on the axes: a
// coordinate that is zero in exact arithmetic prints with the sign of its
// rounding residue, so the last bit of every rounding along the chain shows.
std::string octagon_through_the_axes(std::mt19937& random)
{
    const int bits = std::uniform_int_distribution<int>{0, 29}(random);
    const std::int64_t d = std::uniform_int_distribution<std::int64_t>{
        -(std::int64_t{1} << bits), std::int64_t{1} << bits}(random);
    const std::array<std::int64_t, 3> es{0, d, -d};
    const std::int64_t e = es.at(std::uniform_int_distribution<std::size_t>{0, 2}(random));
    const std::array<std::int64_t, 4> centres{d, -d, e, -e};
    std::uniform_int_distribution<std::size_t> pick{0, 3};
    const std::int64_t sx = centres.at(pick(random));
    const std::int64_t sy = centres.at(pick(random));
    return std::to_string(sx) + " " + std::to_string(sy) + " " + std::to_string(sx + d) + " " +
           std::to_string(sy + e);
}

// For the comparison with the build here.
std::string any_input(std::mt19937& random)
{
    return octagon_through_the_axes(random);
}

// At a terminal a message stands on a line of its own, with no blank line
// before it.  The cursor stands after whichever the terminal showed last:
// the echo of the last input it delivered (a line end after Enter, the text
// itself when Ctrl-D sent it) or a prompt written after it, which ends
// without a line end here.
const TerminalCase terminal_cases[] = {
    {"CtrlDAtCentrePrompt",
     {{centre_prompt, ctrl_d}},
     centre_prompt + "\r\n" + said_at_terminal(input_ended)},
    {"CtrlDAtVertexPrompt",
     {{centre_prompt, "0 0\n"}, {vertex_prompt, ctrl_d}},
     centre_prompt + "0 0\r\n" + vertex_prompt + "\r\n" + said_at_terminal(input_ended)},
    {"LetterEnteredAtCentrePrompt",
     {{centre_prompt, "x 1\n"}},
     centre_prompt + "x 1\r\n" + said_at_terminal(no_number)},
    // Typed ahead: the vertex prompt comes after the echo of the whole line.
    {"LetterTypedAheadForVertex",
     {{centre_prompt, "0 0 x\n"}},
     centre_prompt + "0 0 x\r\n" + vertex_prompt + "\r\n" + said_at_terminal(no_number)},
    {"OutOfRangeTypedAheadForVertex",
     {{centre_prompt, "0 0 99999999999\n"}},
     centre_prompt + "0 0 99999999999\r\n" + vertex_prompt + "\r\n" +
         said_at_terminal(out_of_range)},
    {"LetterSentWithCtrlD",
     {{centre_prompt, "5 x" + ctrl_d}},
     centre_prompt + "5 x\r\n" + said_at_terminal(no_number)},
    {"CtrlDAtStartOfLineAfterNumber",
     {{centre_prompt, "5\n"}, {"5\r\n", ctrl_d}},
     centre_prompt + "5\r\n" + said_at_terminal(input_ended)},
    {"CtrlDAtStartOfLineInVertex",
     {{centre_prompt, "0 0\n"}, {vertex_prompt, "3\n"}, {"3\r\n", ctrl_d}},
     centre_prompt + "0 0\r\n" + vertex_prompt + "3\r\n" + said_at_terminal(input_ended)},
    // Typed before the program started: the echo comes before the prompts.
    {"BothPairsTypedBeforeStart",
     {{vertex_prompt, ""}},
     "0 0\r\n1 x\r\n" + centre_prompt + vertex_prompt + "\r\n" + said_at_terminal(no_number),
     {.typed_ahead = "0 0\n1 x\n"}},
    {"LetterTypedBeforeStart",
     {{centre_prompt, ""}},
     "x\r\n" + centre_prompt + "\r\n" + said_at_terminal(no_number),
     {.typed_ahead = "x\n"}},
    // No echo: the cursor stays after the prompt.
    {"LetterEnteredWithEchoOff",
     {{centre_prompt, "x\n"}},
     centre_prompt + "\r\n" + said_at_terminal(no_number),
     {.echo = false}},
};

}  // namespace suite

PROGRAM_SUITE(Dizidarodaz, DizidarodazTest, DizidarodazAtTerminal);
