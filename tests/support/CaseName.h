#pragma once
#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace eng::test {

// A test name gtest accepts, made from a case's own words: "ten done in
// section 1" gives "TenDoneInSection1", "2 h 59 min" gives "2H59Min" and
// "1.5 x" gives "1_5X" (digits on both sides of a break stay apart). Anything
// but ASCII letters and digits is a break; text with none of them gives "",
// which gtest refuses when it registers the suite, so a case cannot go
// unnamed by accident.
std::string CaseName(std::string_view words);

// The name generator every parameterised suite passes to
// INSTANTIATE_TEST_SUITE_P: each case is named after what its PrintTo prints,
// so CTest lists "Saves/HubCard.TheCardShowsItsCounts/TenDoneInSection1" and a
// failure prints the same words the name was made from.
// A case type without a PrintTo prints as gtest's byte dump; that gives "",
// which gtest refuses, rather than a name made of bytes.
struct NameCase {
    template <class Case>
    std::string operator()(const ::testing::TestParamInfo<Case>& info) const {
        const std::string printed = ::testing::PrintToString(info.param);
        if (printed.find("-byte object <") != std::string::npos) return "";
        return CaseName(printed);
    }
};

}  // namespace eng::test
