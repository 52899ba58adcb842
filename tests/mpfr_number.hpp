// An MPFR number of a given precision, cleared when it goes: MPFR is the
// tests' reference for the arctangent.
#pragma once

#include <mpfr.h>

namespace testing_support {

class MpfrNumber {
public:
    explicit MpfrNumber(mpfr_prec_t precision) { mpfr_init2(value_, precision); }
    MpfrNumber(const MpfrNumber&) = delete;
    MpfrNumber& operator=(const MpfrNumber&) = delete;
    ~MpfrNumber() { mpfr_clear(value_); }

    mpfr_ptr get() { return value_; }

private:
    mpfr_t value_;
};

}  // namespace testing_support
