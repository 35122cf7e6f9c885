// One suite for all built libraries: derive the fixture from DeliverableTest and instantiate it with
// FOR_EVERY_DELIVERABLE.
#pragma once

#include "tests/support/data_folder.h"
#include "tests/support/plugin.h"

#include <gtest/gtest.h>

namespace test {

class DeliverableTest : public testing::TestWithParam<std::string> {
protected:
    DataFolder dataFolder;
};

inline std::string deliverableName(const testing::TestParamInfo<std::string>& info) { return info.param; }

} // namespace test

#define FOR_EVERY_DELIVERABLE(Suite)                                                                                   \
    INSTANTIATE_TEST_SUITE_P(, Suite, testing::ValuesIn(test::deliverableNames()), test::deliverableName)
