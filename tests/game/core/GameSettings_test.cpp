/*
 * Checks the game's own settings: their defaults at start-up, how an override is accepted,
 * normalised or refused, and how a host setting becomes a request address. Overrides go in as
 * "key=value" text through Settings::Load and are read back with GetString. ServerUrl then
 * combines the stored host with a path, adding a scheme and sometimes a port.
 */
#include "game/core/GameSettings.h"

#include <gtest/gtest.h>

#include <ostream>

#include "game/core/services/ServerUrl.h"
#include "tests/support/CaseName.h"
#include "tests/support/WorldFixture.h"

namespace {

using eng::Settings;

class GameSettingsTest : public eng::test::WorldFixture {};

TEST_F(GameSettingsTest, AreKnownAtStartUpWithLoopbackServersAndTheBuildsCipher) {
    for (const auto& spec : GameSettings::Specs()) EXPECT_TRUE(Settings::IsKnown(spec.key)) << spec.key;
    for (const char* k : {"server.event", "server.rank", "server.push", "server.deeplink"})
        EXPECT_EQ(Settings::GetString(k), "127.0.0.1") << k;
    // rfind with position 0 can match only at the start, so this is a prefix test.
    EXPECT_EQ(Settings::GetString("store_url").rfind("http://127.0.0.1", 0), 0u);
    EXPECT_EQ(Settings::GetString("hub"), "UiMainPanel");
    EXPECT_FALSE(Settings::GetBool("developer"));
    // The lengths are part of the setting's rule: 8 characters for the key and 16 for the vector.
    // The override cases below refuse a key of 13.
    EXPECT_EQ(Settings::GetString("save.key").size(), 8u);
    EXPECT_EQ(Settings::GetString("save.iv").size(), 16u);
    EXPECT_TRUE(Settings::IsSecret("save.key"));
    EXPECT_TRUE(Settings::IsSecret("save.iv"));
    EXPECT_FALSE(Settings::IsSecret("server.event"));
}

// One override of a game setting: the value it is kept as, or "" when refused.
struct OverrideCase {
    const char* name;
    const char* arg;
    const char* key;
    const char* kept;
    // GoogleTest finds this by argument-dependent lookup and prints the case name instead of the
    // raw bytes of the struct.
    friend void PrintTo(const OverrideCase& c, std::ostream* os) { *os << c.name; }
};

class GameSettingOverride : public GameSettingsTest, public ::testing::WithParamInterface<OverrideCase> {};

TEST_P(GameSettingOverride, IsCheckedByTheKindOfItsSetting) {
    const OverrideCase& c = GetParam();
    const bool good = *c.kept != '\0';
    EXPECT_EQ(Settings::Load("", {c.arg}), good);
    // A refused override must leave the default in place, not an empty or half-parsed value.
    EXPECT_EQ(Settings::GetString(c.key), good ? std::string(c.kept) : Settings::DefaultOf(c.key));
    if (!good) {
        // The log line has to quote the key, so that whoever typed the override can tell which
        // setting was refused.
        EXPECT_TRUE(log_.Contains(std::string("'") + c.key + "'"));
    }
}

// Accepted values are stored in normal form: a server loses its trailing slash and upper case, and
// "yes" becomes "true". A server may not carry a path, while the store page may have a path and a
// query.
INSTANTIATE_TEST_SUITE_P(
    Keys, GameSettingOverride,
    ::testing::Values(
        OverrideCase{"ServerWithPort", "server.event=127.0.0.1:8080", "server.event", "127.0.0.1:8080"},
        OverrideCase{"ServerSchemeLowerCased", "server.rank=HTTPS://Example.org/", "server.rank",
                     "https://example.org"},
        OverrideCase{"ServerWithAPathRefused", "server.event=127.0.0.1/evil", "server.event", ""},
        OverrideCase{"ServerFileSchemeRefused", "server.push=file:///etc/passwd", "server.push", ""},
        OverrideCase{"StorePage", "store_url=https://example.org/app?id=1", "store_url",
                     "https://example.org/app?id=1"},
        OverrideCase{"StoreScriptRefused", "store_url=javascript:alert(1)", "store_url", ""},
        OverrideCase{"AppKeyUpperCaseRefused", "ads.app_key=ABCDEF12", "ads.app_key", ""},
        OverrideCase{"SaveVectorLowerCased", "save.iv=0011AABBCCDDEEFF", "save.iv", "0011aabbccddeeff"},
        OverrideCase{"SaveKeyTooLongRefused", "save.key=toolongkey123", "save.key", ""},
        OverrideCase{"SecondHub", "hub=UiMainPanel_Copy", "hub", "UiMainPanel_Copy"},
        OverrideCase{"UnknownHubRefused", "hub=UiMainPanel2", "hub", ""},
        OverrideCase{"DeveloperOn", "developer=yes", "developer", "true"}),
    eng::test::NameCase());

// Where a host setting sends a request: https unless the setting says http,
// on the port the setting names or else the server's own.
TEST_F(GameSettingsTest, ServerAddressesAreHttpsOnTheServersPortsUnlessASettingSaysOtherwise) {
    struct Case {
        const char* setting;
        const char* value;
        const char* url;
    };
    // Without a port in the setting, server.deeplink goes to 3636 and the other servers get none
    // added; a named port wins, as 4000 does. An IPv6 host keeps its brackets, with the port after
    // them.
    const Case cases[] = {
        {"server.event", "events.example.org", "https://events.example.org/p/"},
        {"server.rank", "rank.example.org:8443", "https://rank.example.org:8443/p/"},
        {"server.push", "HTTPS://Push.Example.org/", "https://push.example.org/p/"},
        {"server.event", "http://127.0.0.1:9000", "http://127.0.0.1:9000/p/"},
        {"server.event", "[::1]:9000", "https://[::1]:9000/p/"},
        {"server.deeplink", "track.example.org", "https://track.example.org:3636/p/"},
        {"server.deeplink", "http://127.0.0.1", "http://127.0.0.1:3636/p/"},
        {"server.deeplink", "track.example.org:4000", "https://track.example.org:4000/p/"},
    };
    for (const Case& c : cases) {
        // Some settings appear in several rows; each Set replaces the value from the row before.
        ASSERT_TRUE(Settings::Set(c.setting, c.value)) << c.value;
        EXPECT_EQ(ServerUrl(c.setting, "/p/"), c.url) << c.setting << " = " << c.value;
    }
    Settings::ResetToDefaults();
    EXPECT_EQ(ServerUrl("server.event", "/event/"), "https://127.0.0.1/event/");
    EXPECT_EQ(ServerUrl("server.deeplink", "/d/"), "https://127.0.0.1:3636/d/");
}

}  // namespace
