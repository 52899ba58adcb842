// The arctangent's cost a call on the quotients that trigform takes the
// arctangent of, against the C library's atan (which rounds differently
// from platform to platform, and which the programs do not use):
//
//   cmake --preset test -DBUILD_BENCHMARKS=ON
//   cmake --build build/test --target atan_bench && build/test/bench/atan_bench
//
// A measurement, not a test.

#include "argument.hpp"
#include "atan.hpp"
#include "random_inputs.hpp"

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <random>
#include <vector>

namespace {

// b / a as trigform forms it, for random 32-bit a != 0 and b.
std::vector<double> quotients()
{
    std::mt19937 random{testing_support::seed};
    std::vector<double> all;
    while (all.size() < 4096) {
        const std::int32_t a = testing_support::any_int32(random);
        if (a != 0) {
            all.push_back(complex_math::argument_quotient(a, testing_support::any_int32(random)));
        }
    }
    return all;
}

template <double (*Atan)(double)>
void arctangent(benchmark::State& state)
{
    const std::vector<double> xs = quotients();
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(Atan(xs[i++ % xs.size()]));
    }
}

double library_atan(double x)
{
    return std::atan(x);
}

BENCHMARK(arctangent<complex_math::atan>)->Name("complex_math::atan");
BENCHMARK(arctangent<library_atan>)->Name("the C library's atan");

}  // namespace

BENCHMARK_MAIN();
