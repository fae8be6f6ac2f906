/*
 * Changes EW_TEST_LABELS within the test process to check the label lookup and the failure that a
 * missing label raises. The fixture saves the variable in its constructor and restores it in its
 * destructor, so these changes do not reach later tests in the same run.
 */
#include "tests/support/TestLabels.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

namespace eng::test {
namespace {

// Sets EW_TEST_LABELS for one test and puts back what CTest gave it.
class TestLabels : public ::testing::Test {
protected:
    TestLabels() {
        if (const char* v = std::getenv("EW_TEST_LABELS")) saved_ = v;
    }
    ~TestLabels() override {
        if (saved_)
            setenv("EW_TEST_LABELS", saved_->c_str(), 1);
        else
            unsetenv("EW_TEST_LABELS");
    }
    static void Labels(const char* v) {
        if (v)
            setenv("EW_TEST_LABELS", v, 1);
        else
            unsetenv("EW_TEST_LABELS");
    }

private:
    // Empty when the variable was unset, which differs from a saved "": unset means every label,
    // "" means none.
    std::optional<std::string> saved_;
};

TEST_F(TestLabels, ALabelCountsOnlyAsAWholeEntryOfTheList) {
    struct Row {
        const char* labels;  // null: not run by CTest
        const char* label;
        bool has;
    };
    const Row rows[] = {
        {"engine,pictures", "pictures", true},
        {"engine,pictures", "engine", true},
        {"engine,pictures", "picture", false},
        {"engine,pictures", "network", false},
        {"hub", "hub", true},
        {"", "hub", false},
        {nullptr, "network", true},
    };
    for (const Row& r : rows) {
        Labels(r.labels);
        EXPECT_EQ(HasLabel(r.label), r.has) << (r.labels ? r.labels : "(unset)") << " / " << r.label;
    }
}

TEST_F(TestLabels, AMissingLabelFailsTheTestAndNamesItsSuite) {
    Labels("core");
    // Catches the expected failure so that this test passes, and checks that the message names the
    // running suite.
    EXPECT_NONFATAL_FAILURE(ExpectLabel("network", "starts a loopback server"),
                            "add the suite 'TestLabels' to its list in tests/CMakeLists.txt");
    Labels("core,network");
    // Not wrapped, so a failure raised here would fail the test.
    ExpectLabel("network", "starts a loopback server");
}

}  // namespace
}  // namespace eng::test
