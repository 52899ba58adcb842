// The printed digits are those of IEEE double and single precision with
// every operation rounded to its own type.  Where the compiler evaluates
// floating point wider (the x87 unit of 32-bit x86 without SSE2), the
// intermediate results keep extra bits and the digits change.
#pragma once

#include <cfloat>

static_assert(FLT_EVAL_METHOD == 0,
              "floating point must be evaluated in the precision of its type "
              "(FLT_EVAL_METHOD 0), or the printed digits change; "
              "on 32-bit x86 build with -msse2 -mfpmath=sse");
