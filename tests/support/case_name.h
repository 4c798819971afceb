#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>

// Test names hold only ASCII letters, digits and underscores, so a case's description becomes
// one in camel case: "row 1's first train at 03:00:00" gives "Row1sFirstTrainAt03_00_00".
// Numbers stay apart ("1.5" gives "1_5") and a sign reads "Minus", so that cases differing
// only there keep names of their own.
std::string testName(std::string_view description);

// Names each case of a table by its `name`, for INSTANTIATE_TEST_SUITE_P.
template <class Case> std::string caseName(const testing::TestParamInfo<Case>& info) {
    return testName(info.param.name);
}
