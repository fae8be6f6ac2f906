// Resources parsed ahead on a worker load as they would without it: the same JSON,
// the same nulls, the same errors, logged at the load and not before.
#include <filesystem>
#include <fstream>
#include <ostream>

#include "engine/core/Assets.h"
#include "tests/support/CaseName.h"
#include "tests/support/WorldFixture.h"

namespace eng::test {
namespace {

namespace fs = std::filesystem;

struct PrefetchCase {
    const char* name;
    const char* file;  // written under Resources/ as Thing.json; null for none
    bool loads;        // the load gives JSON
    bool namedAsBad;   // the load logs the file as not JSON
    friend void PrintTo(const PrefetchCase& c, std::ostream* os) { *os << c.name; }
};

class AssetPrefetch : public WorldFixture, public ::testing::WithParamInterface<PrefetchCase> {
protected:
    void SetUp() override {
        root_ = tempDir() / "content";
        fs::create_directories(root_ / "Resources");
        Assets::SetRoot(root_.string());
    }
    void TearDown() override {
        Assets::SetRoot(EW_ASSET_ROOT);
        WorldFixture::TearDown();
    }
    void Write(const std::string& text) { std::ofstream(root_ / "Resources" / "Thing.json") << text; }
    fs::path root_;
};

TEST_P(AssetPrefetch, LoadsWhatAPlainLoadWouldAndLogsAtTheLoad) {
    const PrefetchCase& c = GetParam();
    for (const bool ahead : {false, true}) {
        SCOPED_TRACE(ahead ? "parsed ahead" : "plain load");
        Assets::ClearCache();
        if (c.file) Write(c.file);
        log_.Clear();
        if (ahead) {
            Assets::Prefetch({"Thing"});
            EXPECT_FALSE(log_.Contains("not valid JSON")) << "the worker logs nothing itself";
        }
        auto first = Assets::LoadResourceJson("Thing");
        auto again = Assets::LoadResourceJson("Thing");
        EXPECT_EQ(first != nullptr, c.loads);
        if (first) {
            EXPECT_EQ((*first)["hp"], 40);
            EXPECT_EQ(first, again) << "the parsed file is kept for the next load";
        }
        EXPECT_EQ(log_.Count("is not valid JSON"), c.namedAsBad ? 2 : 0);
        if (c.file) fs::remove(root_ / "Resources" / "Thing.json");
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, AssetPrefetch,
                         ::testing::Values(PrefetchCase{"Valid", R"({"hp": 40})", true, false},
                                           PrefetchCase{"Missing", nullptr, false, false},
                                           PrefetchCase{"CutShort", R"({"hp": 4)", false, true}),
                         NameCase());

// A folder changed after the parse was started is read from the new folder.
TEST_F(AssetPrefetch, ANewContentFolderIsNotServedTheOldOnesFiles) {
    Write(R"({"hp": 1})");
    Assets::Prefetch({"Thing"});
    const fs::path other = tempDir() / "other";
    fs::create_directories(other / "Resources");
    std::ofstream(other / "Resources" / "Thing.json") << R"({"hp": 40})";
    Assets::SetRoot(other.string());
    auto j = Assets::LoadResourceJson("Thing");
    ASSERT_NE(j, nullptr);
    EXPECT_EQ((*j)["hp"], 40);
}

// Paths that leave the content folder are refused as a plain load refuses them.
TEST_F(AssetPrefetch, RefusesPathsOutsideTheContentFolder) {
    std::ofstream(tempDir() / "Secret.json") << R"({"hp": 40})";
    Assets::Prefetch({"../../Secret", "/etc/passwd"});
    EXPECT_EQ(Assets::LoadResourceJson("../../Secret"), nullptr);
    EXPECT_EQ(Assets::LoadResourceJson("/etc/passwd"), nullptr);
}

}  // namespace
}  // namespace eng::test
