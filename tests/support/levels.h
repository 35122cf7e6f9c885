// One suite for all processor levels: derive the fixture from LevelTest and instantiate it with FOR_EVERY_LEVEL.
#pragma once

#include "kernels/dsp.h"

#include <gtest/gtest.h>

#include <string>

namespace test {

// Level 6 needs both AVX2 and FMA. Levels without a case of their own, such as 0, count as present
// and are never skipped.
inline bool processorHasLevel(int level) {
    switch (level) {
    case 2: return __builtin_cpu_supports("sse3");
    case 3: return __builtin_cpu_supports("ssse3");
    case 4: return __builtin_cpu_supports("sse4.1");
    case 5: return __builtin_cpu_supports("avx");
    case 6: return __builtin_cpu_supports("avx2") && __builtin_cpu_supports("fma");
    default: return true;
    }
}

class LevelTest : public testing::TestWithParam<int> {
protected:
    static int level() { return GetParam(); }

    void SetUp() override {
        // The skip returns before the level is set, so kernels the processor cannot run are not
        // selected.
        if (!processorHasLevel(level()))
            GTEST_SKIP() << "this processor lacks level " << level();
        dspCpuLevel = level();
    }

    // The level is global, so it goes back to 0 lest later tests in the same program inherit it.
    void TearDown() override { dspCpuLevel = 0; }
};

inline std::string levelName(const testing::TestParamInfo<int>& info) { return "Level" + std::to_string(info.param); }

} // namespace test

// The empty prefix gives names like `Suite.Case/Level4`.
#define FOR_EVERY_LEVEL(Suite) INSTANTIATE_TEST_SUITE_P(, Suite, testing::Values(0, 2, 3, 4, 5, 6), test::levelName)
