// The printed digits are those of IEEE double and single precision with
// every operation rounded to its own type, as written.  This header, which
// every file that computes them includes before its floating-point code,
// holds that whatever the compiler's options, also outside this project's
// build:
// - evaluation wider than the type (the x87 unit of 32-bit x86 without
//   SSE2) and fast-math (-ffast-math, -Ofast, -funsafe-math-optimizations,
//   -ffinite-math-only, and the parts of them that the compilers name with
//   a macro) do not compile: they change results, and -Ofast's start-up
//   code even flushes tiny values to zero for the whole program;
// - what remains is turned off where the compiler has a way: GCC is asked
//   for no fast-math and no contraction, clang for precise semantics and
//   no contraction;
// - a contraction that a compiler does anyway (clang's -ffp-contract=fast
//   disregards the pragma) cannot reach a product that passes through
//   rounded() below.
#pragma once

#include <cfloat>
#include <type_traits>

static_assert(FLT_EVAL_METHOD == 0,
              "floating point must be evaluated in the precision of its type "
              "(FLT_EVAL_METHOD 0), or the printed digits change; "
              "on 32-bit x86 build with -msse2 -mfpmath=sse");

#if defined(__FAST_MATH__) || __FINITE_MATH_ONLY__ || defined(__ASSOCIATIVE_MATH__) || \
    defined(__RECIPROCAL_MATH__) || defined(__NO_SIGNED_ZEROS__)
#error "fast-math changes the printed digits: build without -ffast-math, -Ofast and their parts"
#endif

#if defined(__clang__)
#ifndef __wasm__  // clang has no float_control there, nor a fused multiply-add
#pragma float_control(precise, on)
#endif
#pragma clang fp contract(off)
#elif defined(__GNUC__)
#pragma GCC optimize("no-fast-math", "fp-contract=off")
#endif

namespace complex_math {

// x as the double it was rounded to, which the compiler must take as it
// finds it: no multiplication that produced x can be fused into an
// addition that uses x, and no algebra can see through it.  An empty asm
// statement that may change x keeps it in its register; where no register
// constraint for doubles is known, x passes through a volatile object.  A
// constant expression is evaluated without contraction and needs neither.
constexpr double rounded(double x)
{
    if (std::is_constant_evaluated()) {
        return x;
    }
#if defined(__GNUC__) && (defined(__x86_64__) || defined(__SSE2_MATH__))
    asm("" : "+x"(x));  // an SSE register
#elif defined(__GNUC__) && (defined(__aarch64__) || defined(__ARM_FP))
    asm("" : "+w"(x));  // a floating-point or SIMD register
#elif defined(__GNUC__) && (defined(__powerpc__) || defined(__s390x__) || \
                            (defined(__riscv) && defined(__riscv_flen) && __riscv_flen >= 64))
    asm("" : "+f"(x));  // a floating-point register
#else
    const volatile double held = x;
    x = held;
#endif
    return x;
}

}  // namespace complex_math
