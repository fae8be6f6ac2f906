#pragma once
#include <string_view>

namespace eng::test {

// Whether CTest runs the current test with `label` among its labels (read from
// EW_TEST_LABELS, which tests/CMakeLists.txt sets beside the labels). A test run
// straight from its program, outside CTest, has every label.
bool HasLabel(std::string_view label);

// Fails the current test, without stopping it, when CTest runs it without
// `label`: `what` says what the test did that belongs to that slice.
void ExpectLabel(std::string_view label, std::string_view what);

}  // namespace eng::test
