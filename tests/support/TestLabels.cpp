/*
 * Looks a label up in the comma-separated EW_TEST_LABELS and turns a missing one into a non-fatal
 * test failure.
 */
#include "tests/support/TestLabels.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace eng::test {

bool HasLabel(std::string_view label) {
    const char* labels = std::getenv("EW_TEST_LABELS");
    if (!labels) return true;
    // The added commas make only whole entries match: ",engine,pictures," holds ",pictures," but
    // not ",picture,".
    const std::string list = std::string(",") + labels + ",";
    return list.find("," + std::string(label) + ",") != std::string::npos;
}

void ExpectLabel(std::string_view label, std::string_view what) {
    if (HasLabel(label)) return;
    const ::testing::TestInfo* t = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string suite = t ? t->test_suite_name() : "?";
    // Without a '/', rfind gives npos, and npos + 1 wraps to 0, so nothing is erased.
    suite.erase(0, suite.rfind('/') + 1);  // "Cases/Lookups" is listed as "Lookups"
    ADD_FAILURE() << "this test " << what << ", so CTest should label it '" << label << "': add the suite '"
                  << suite << "' to its list in tests/CMakeLists.txt";
}

}  // namespace eng::test
