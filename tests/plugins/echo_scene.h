// What the canceller is meant to remove: a reference, and on the other channel its echo through a short path.
#pragma once

#include "tests/support/plugin.h"

#include <cmath>

namespace test {

/// A white reference at -20 dBFS on the right, and on the left its echo.
inline Stereo echoScene(size_t length) {
    const Signal reference = noise(length, 1, 0.1 * std::sqrt(3.0));
    Signal echo(length);
    for (size_t i = 40; i < length; ++i)
        echo[i] = 0.6f * reference[i - 5] - 0.3f * reference[i - 17] + 0.1f * reference[i - 40];
    return {echo, reference};
}

} // namespace test
