// The truth that the filters are compared with.
#pragma once

#include "tests/support/signals.h"

namespace test {

/// The defining sum in double precision, as long as the input.
inline Signal convolved(std::span<const float> input, std::span<const float> taps) {
    Signal output(input.size());
    for (size_t i = 0; i < input.size(); ++i) {
        double sum = 0;
        for (size_t k = 0; k < taps.size() && k <= i; ++k)
            sum += static_cast<double>(taps[k]) * input[i - k];
        output[i] = static_cast<float>(sum);
    }
    return output;
}

} // namespace test
