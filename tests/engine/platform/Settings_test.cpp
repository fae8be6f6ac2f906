#include <gtest/gtest.h>

#include "engine/core/JsonTypes.h"
#include "tests/engine/platform/PlatformFixture.h"

namespace eng::test {
namespace {

class SettingsTest : public PlatformFixture {
protected:
    std::string ConfigDir() const { return Path("config"); }
    void WriteConfig(const std::string& text) {
        ASSERT_TRUE(Storage::WriteAtomic(ConfigDir() + "/settings.json", text));
    }
    std::string BuildKey() const { return Settings::DefaultOf("save.key"); }
    std::string BuildIv() const { return Settings::DefaultOf("save.iv"); }
};

TEST_F(SettingsTest, FirstRunWritesTheDefaultsButNoSecrets) {
    EXPECT_TRUE(Settings::Load(ConfigDir(), {}));
    auto text = Storage::ReadAll(ConfigDir() + "/settings.json");
    ASSERT_TRUE(text);
    OrderedJson j = OrderedJson::parse(*text);
    std::vector<std::string> written;
    for (auto it = j.begin(); it != j.end(); ++it) written.push_back(it.key());
    std::vector<std::string> expected;
    for (const auto& k : Settings::Keys())
        if (!Settings::IsSecret(k)) expected.push_back(k);
    EXPECT_EQ(written, expected);
    EXPECT_EQ(text->find(BuildKey()), std::string::npos);
    EXPECT_EQ(text->find(BuildIv()), std::string::npos);
    EXPECT_EQ(j["reachable"], true);
    EXPECT_EQ(j["ads.video_seconds"], 5.0);
    // Reading the file back gives exactly the defaults, without a complaint.
    log_.Clear();
    EXPECT_TRUE(Settings::Load(ConfigDir(), {}));
    EXPECT_EQ(log_.entries().size(), 0u);
    for (const auto& k : Settings::Keys()) EXPECT_EQ(Settings::GetString(k), Settings::DefaultOf(k)) << k;
}

TEST_F(SettingsTest, DefaultsPointAtLoopbackAndTheBuildCipher) {
    Settings::ResetToDefaults();
    for (const char* k : {"server.event", "server.rank", "server.push"})
        EXPECT_EQ(Settings::GetString(k), "127.0.0.1");
    EXPECT_EQ(Settings::GetString("store_url").rfind("http://127.0.0.1", 0), 0u);
    EXPECT_EQ(Settings::GetString("save.key").size(), 8u);
    EXPECT_EQ(Settings::GetString("save.iv").size(), 16u);
    EXPECT_EQ(Settings::GetString("ads.mode"), "ready");
    EXPECT_EQ(Settings::GetString("hub"), "UiMainPanel");
    EXPECT_FALSE(Settings::GetBool("developer"));
    EXPECT_TRUE(Settings::GetBool("reachable"));
    EXPECT_EQ(Settings::Seed(), std::nullopt);
}

TEST_F(SettingsTest, GoodOverridesAreCanonicalised) {
    struct Case {
        const char* arg;
        const char* key;
        const char* value;
    };
    const Case cases[] = {
        {"developer=1", "developer", "true"},
        {"developer=Yes", "developer", "true"},
        {"reachable=off", "reachable", "false"},
        {"ads.mode=failing", "ads.mode", "failing"},
        {"ads.video_seconds=0.5", "ads.video_seconds", "0.5"},
        {"hub=UiMainPanel_Copy", "hub", "UiMainPanel_Copy"},
        {"server.event=127.0.0.1:8080", "server.event", "127.0.0.1:8080"},
        {"server.rank=HTTPS://Example.org/", "server.rank", "https://example.org"},
        {"server.push=[::1]:99", "server.push", "[::1]:99"},
        {"store_url=https://example.org/app?id=1", "store_url", "https://example.org/app?id=1"},
        {"save.iv=0011AABBCCDDEEFF", "save.iv", "0011aabbccddeeff"},
        {"seed=18446744073709551615", "seed", "18446744073709551615"},
        {"language=ChineseSimplified", "language", "ChineseSimplified"},
        {"deeplink=ember://level?id=3", "deeplink", "ember://level?id=3"},
        {"data_dir=/tmp/x=y", "data_dir", "/tmp/x=y"},  // only the first '=' splits
    };
    for (const Case& c : cases) {
        EXPECT_TRUE(Settings::Load("", {c.arg})) << c.arg;
        EXPECT_EQ(Settings::GetString(c.key), c.value) << c.arg;
    }
    Settings::Load("", {"seed=42", "ads.video_seconds=2.25"});
    EXPECT_EQ(Settings::Seed(), 42u);
    EXPECT_DOUBLE_EQ(Settings::GetDouble("ads.video_seconds"), 2.25);
    EXPECT_EQ(Settings::GetInt("ads.video_seconds"), 2);
}

TEST_F(SettingsTest, BadOverridesFallBackWithAMessageNamingTheKey) {
    struct Case {
        const char* arg;
        const char* key;
    };
    const Case cases[] = {
        {"developer=maybe", "developer"},
        {"ads.mode=sometimes", "ads.mode"},
        {"ads.video_seconds=-1", "ads.video_seconds"},
        {"ads.video_seconds=5s", "ads.video_seconds"},
        {"ads.video_seconds=nan", "ads.video_seconds"},
        {"ads.app_key=ABCDEF12", "ads.app_key"},
        {"hub=UiMainPanel2", "hub"},
        {"server.event=127.0.0.1/evil", "server.event"},
        {"server.event=file:///etc/passwd", "server.event"},
        {"server.rank=user@host", "server.rank"},
        {"server.push=host:70000", "server.push"},
        {"server.push=ho st", "server.push"},
        {"store_url=javascript:alert(1)", "store_url"},
        {"store_url=http://a b", "store_url"},
        {"seed=-3", "seed"},
        {"seed=12abc", "seed"},
        {"language=a\x01z", "language"},
    };
    for (const Case& c : cases) {
        log_.Clear();
        EXPECT_FALSE(Settings::Load("", {c.arg})) << c.arg;
        EXPECT_EQ(Settings::GetString(c.key), Settings::DefaultOf(c.key)) << c.arg;
        ASSERT_EQ(log_.entries().size(), 1u) << c.arg;
        EXPECT_NE(log_.entries()[0].text.find(std::string("'") + c.key + "'"), std::string::npos) << c.arg;
    }
    log_.Clear();
    EXPECT_FALSE(Settings::Load("", {"no_such_key=1", "justtext", "=1", "developer=true"}));
    EXPECT_EQ(log_.entries().size(), 3u);
    EXPECT_TRUE(log_.Contains("no_such_key"));
    EXPECT_TRUE(Settings::GetBool("developer"));  // the good one still applies
}

TEST_F(SettingsTest, SecretsAreNeverLoggedEvenWhenRefused) {
    const std::string mine = "k3yk3y!!";
    WriteConfig(R"({"save.key":"k3yk3y!!","save.iv":"0102030405060708"})");
    log_.Clear();
    EXPECT_TRUE(Settings::Load(ConfigDir(), {}));
    EXPECT_EQ(Settings::GetString("save.key"), mine);
    EXPECT_EQ(Settings::GetString("save.iv"), "0102030405060708");
    EXPECT_FALSE(Settings::Load(ConfigDir(), {"save.key=toolongkey123", "save.iv=xyz"}));
    EXPECT_EQ(Settings::GetString("save.key"), BuildKey());
    EXPECT_EQ(Settings::GetString("save.iv"), BuildIv());
    EXPECT_FALSE(Settings::Set("save.key", "short"));
    EXPECT_TRUE(log_.Contains("'save.key'"));
    for (const std::string& secret :
         {mine, BuildKey(), BuildIv(), std::string("toolongkey123"), std::string("short")})
        EXPECT_TRUE(LogFreeOf(secret)) << secret;
}

TEST_F(SettingsTest, TheFileIsReadLenientlyAndOverridesWin) {
    WriteConfig(R"({
        "developer": true,
        "reachable": "false",
        "ads.video_seconds": 1.5,
        "ads.mode": 3,
        "hub": ["UiMainPanel_Copy"],
        "colour": "blue",
        "seed": null,
        "server.event": "127.0.0.1:9000"
    })");
    log_.Clear();
    EXPECT_FALSE(Settings::Load(ConfigDir(), {"server.event=127.0.0.1:9100"}));
    EXPECT_TRUE(Settings::GetBool("developer"));
    EXPECT_FALSE(Settings::GetBool("reachable"));
    EXPECT_DOUBLE_EQ(Settings::GetDouble("ads.video_seconds"), 1.5);
    EXPECT_EQ(Settings::GetString("ads.mode"), "ready");
    EXPECT_EQ(Settings::GetString("hub"), "UiMainPanel");
    EXPECT_EQ(Settings::Seed(), std::nullopt);
    EXPECT_EQ(Settings::GetString("server.event"), "127.0.0.1:9100");
    EXPECT_EQ(log_.entries().size(), 3u);  // ads.mode, hub, colour
    EXPECT_TRUE(log_.Contains("colour"));
}

TEST_F(SettingsTest, AnUnreadableFileMeansDefaultsAndIsLeftAlone) {
    WriteConfig("{ this is not json");
    log_.Clear();
    EXPECT_FALSE(Settings::Load(ConfigDir(), {"developer=true"}));
    EXPECT_TRUE(log_.Contains("not a JSON object"));
    EXPECT_TRUE(Settings::GetBool("developer"));
    EXPECT_EQ(Settings::GetString("ads.mode"), "ready");
    EXPECT_EQ(Storage::ReadAll(ConfigDir() + "/settings.json"), "{ this is not json");
}

TEST_F(SettingsTest, SetAtRunTimeKeepsTheValueInForceWhenRefused) {
    ASSERT_TRUE(Settings::Set("ads.mode", "unavailable"));
    EXPECT_FALSE(Settings::Set("ads.mode", "never"));
    EXPECT_EQ(Settings::GetString("ads.mode"), "unavailable");
    EXPECT_FALSE(Settings::Set("nope", "1"));
    Settings::ResetToDefaults();
    EXPECT_EQ(Settings::GetString("ads.mode"), "ready");
    EXPECT_EQ(Settings::GetString("nope"), "");
}

}  // namespace
}  // namespace eng::test
