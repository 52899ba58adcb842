/*
 * Passes each of the four products through rounded(), so none fuses into a sum.
 */
#include "rotation.hpp"

#include "float_evaluation.hpp"

namespace complex_math {

Offset turned_45_degrees(double x, double y)
{
    return {rounded(x * cos45) - rounded(y * sin45), rounded(x * sin45) + rounded(y * cos45)};
}

}  // namespace complex_math
