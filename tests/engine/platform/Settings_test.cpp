/*
 * Checks how settings are registered, loaded, validated and changed, for the engine's own keys and
 * for keys the tests register themselves. A value comes from the registered default, from
 * settings.json in the config folder or from a key=value override, and the override wins over the
 * file. Values are held against the rule of their kind. On loading, a refused value gives way to
 * the default; at run time the value in force stays. Refusals return false or leave a log line, so
 * tests that count lines clear log_ just before the step they look at.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <functional>

#include "engine/core/JsonTypes.h"
#include "tests/engine/platform/PlatformFixture.h"

namespace eng::test {
namespace {

using Kind = Settings::Kind;

// Settings of every kind, registered as a program registers its own.
const std::vector<Settings::Spec>& TestSpecs() {
    // The length counts digits for LowerHex and characters for Ascii, but bytes for HexBytes:
    // test.iv has a length of 8 and a default of 16 digits. The two specs marked secret must not
    // turn up in the defaults file or in the log.
    static const std::vector<Settings::Spec> specs = {
        {.key = "test.host", .kind = Kind::Host, .def = "127.0.0.1"},
        {.key = "test.url", .kind = Kind::Url, .def = "http://127.0.0.1/page"},
        {.key = "test.mode", .kind = Kind::Choice, .def = "one", .choices = {"one", "two"}},
        {.key = "test.appkey", .kind = Kind::LowerHex, .def = "0badcafe", .length = 8},
        {.key = "test.key", .kind = Kind::Ascii, .def = "k3y0f8ch", .length = 8, .secret = true},
        {.key = "test.iv", .kind = Kind::HexBytes, .def = "0011223344556677", .length = 8, .secret = true},
        {.key = "test.flag", .kind = Kind::Bool, .def = "false"},
    };
    return specs;
}

class SettingsTest : public PlatformFixture {
protected:
    // Runs for every test, since GoogleTest builds a new fixture each time. That does no harm,
    // because registering a known key replaces its spec and adds no second entry.
    SettingsTest() { Settings::Register(TestSpecs()); }
    std::string ConfigDir() const { return Path("config"); }
    // Writes the text as it stands, valid JSON or not. A failed ASSERT_TRUE leaves only this
    // helper; the calling test is marked as failed but runs on.
    void WriteConfig(const std::string& text) {
        ASSERT_TRUE(Storage::WriteAtomic(ConfigDir() + "/settings.json", text));
    }
};

// Loading from a folder without settings.json succeeds and creates the file with the defaults,
// leaving out the keys marked secret.
TEST_F(SettingsTest, FirstRunWritesTheDefaultsButNoSecrets) {
    EXPECT_TRUE(Settings::Load(ConfigDir(), {}));
    auto text = Storage::ReadAll(ConfigDir() + "/settings.json");
    ASSERT_TRUE(text);
    // OrderedJson keeps the members as they stand in the file, so comparing the two lists checks
    // the order of the keys as well as their names.
    OrderedJson j = OrderedJson::parse(*text);
    std::vector<std::string> written;
    for (auto it = j.begin(); it != j.end(); ++it) written.push_back(it.key());
    std::vector<std::string> expected;
    for (const auto& k : Settings::Keys())
        if (!Settings::IsSecret(k)) expected.push_back(k);
    EXPECT_EQ(written, expected);
    // Searches the raw text for the secret values too, in case one was written under some other
    // key.
    EXPECT_EQ(text->find("k3y0f8ch"), std::string::npos);
    EXPECT_EQ(text->find("0011223344556677"), std::string::npos);
    // Defaults are written with their JSON types: a real true and the number 5.0, not strings.
    EXPECT_EQ(j["reachable"], true);
    EXPECT_EQ(j["ads.video_seconds"], 5.0);
    EXPECT_EQ(j["test.mode"], "one");
    // Reading the file back gives exactly the defaults, without a complaint.
    log_.Clear();
    EXPECT_TRUE(Settings::Load(ConfigDir(), {}));
    EXPECT_EQ(log_.entries().size(), 0u);
    for (const auto& k : Settings::Keys()) EXPECT_EQ(Settings::GetString(k), Settings::DefaultOf(k)) << k;
}

TEST_F(SettingsTest, RegisteredKeysFollowTheEnginesAndARegistrationAgainReplacesTheSpec) {
    const auto keys = Settings::Keys();
    // Gives the position of a key, or keys.size() when it is absent. The first assertion rules out
    // the absent case for test.host, without which the order check after it could pass for
    // nothing.
    const auto at = [&](const std::string& k) {
        return std::find(keys.begin(), keys.end(), k) - keys.begin();
    };
    ASSERT_LT(at("test.host"), static_cast<long>(keys.size()));
    EXPECT_LT(at("advertising_id"), at("test.host"));
    EXPECT_TRUE(Settings::IsKnown("test.flag"));
    EXPECT_TRUE(Settings::IsSecret("test.key"));
    EXPECT_FALSE(Settings::IsKnown("test.never"));

    ASSERT_TRUE(Settings::Set("test.mode", "two"));
    // Under the new spec "two" is no longer a choice, so the value set above gives way to the new
    // default. In the same way "four" is lost when TestSpecs is registered again below.
    Settings::Register(
        {{.key = "test.mode", .kind = Kind::Choice, .def = "three", .choices = {"three", "four"}}});
    EXPECT_EQ(Settings::GetString("test.mode"), "three");
    EXPECT_FALSE(Settings::Set("test.mode", "one"));
    EXPECT_TRUE(Settings::Set("test.mode", "four"));
    const auto after = Settings::Keys();
    EXPECT_EQ(std::count(after.begin(), after.end(), "test.mode"), 1);
    Settings::Register(TestSpecs());
    EXPECT_EQ(Settings::GetString("test.mode"), "one");
}

// Accepted values are stored in one fixed form, however they were typed. GetString then returns
// that form and not the text of the override.
TEST_F(SettingsTest, GoodOverridesAreCanonicalised) {
    struct Case {
        const char* arg;
        const char* key;
        const char* value;
    };
    // Yes and 1 both become true, scheme and host lose their capitals and the closing slash, and
    // hexadecimal digits turn to lower case, while an Ascii value keeps its case. The large seed
    // is 2^64 - 1, the highest value of an unsigned 64-bit integer.
    const Case cases[] = {
        {"test.flag=1", "test.flag", "true"},
        {"test.flag=Yes", "test.flag", "true"},
        {"reachable=off", "reachable", "false"},
        {"ads.mode=failing", "ads.mode", "failing"},
        {"ads.video_seconds=0.5", "ads.video_seconds", "0.5"},
        {"test.mode=two", "test.mode", "two"},
        {"test.host=127.0.0.1:8080", "test.host", "127.0.0.1:8080"},
        {"test.host=HTTPS://Example.org/", "test.host", "https://example.org"},
        {"test.host=[::1]:99", "test.host", "[::1]:99"},
        {"test.url=https://example.org/app?id=1", "test.url", "https://example.org/app?id=1"},
        {"test.appkey=12ab34cd", "test.appkey", "12ab34cd"},
        {"test.iv=0011AABBCCDDEEFF", "test.iv", "0011aabbccddeeff"},
        {"test.key=Ab#4567!", "test.key", "Ab#4567!"},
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
    // A fractional setting can be read as a whole number too: 2.25 gives 2.
    EXPECT_EQ(Settings::GetInt("ads.video_seconds"), 2);
}

// Loads one bad override at a time. Load must return false, the default must be in force, and
// exactly one log line must name the key in quotes and state the rule.
TEST_F(SettingsTest, BadOverridesFallBackWithAMessageNamingTheKeyAndTheRule) {
    struct Case {
        const char* arg;
        const char* key;
        const char* rule;
    };
    // Many rows miss by little: ABCDEF12 has the right length but capitals, 12ab34c is one digit
    // short, and 70000 lies above the highest port, 65535. 5s and 12abc begin with a valid number,
    // so a parser that stopped at the first odd character would let them through. The z after \x01
    // and \xff is no hexadecimal digit and so ends the escape.
    const Case cases[] = {
        {"test.flag=maybe", "test.flag", "true or false"},
        {"ads.mode=sometimes", "ads.mode", "one of ready, unavailable, failing, closed"},
        {"ads.video_seconds=-1", "ads.video_seconds", "must be a number"},
        {"ads.video_seconds=5s", "ads.video_seconds", "must be a number"},
        {"ads.video_seconds=nan", "ads.video_seconds", "must be a number"},
        {"test.appkey=ABCDEF12", "test.appkey", "8 lowercase hexadecimal digits"},
        {"test.appkey=12ab34c", "test.appkey", "8 lowercase hexadecimal digits"},
        {"test.mode=three", "test.mode", "one of one, two"},
        {"test.host=127.0.0.1/evil", "test.host", "host:port"},
        {"test.host=file:///etc/passwd", "test.host", "host:port"},
        {"test.host=user@host", "test.host", "host:port"},
        {"test.host=host:70000", "test.host", "host:port"},
        {"test.host=ho st", "test.host", "host:port"},
        {"test.url=javascript:alert(1)", "test.url", "http:// or https://"},
        {"test.url=http://a b", "test.url", "http:// or https://"},
        {"seed=-3", "seed", "whole number"},
        {"seed=12abc", "seed", "whole number"},
        {"language=a\x01z", "language", "without control characters"},
        {"language=a\xffz", "language", "valid UTF-8"},
    };
    for (const Case& c : cases) {
        log_.Clear();
        EXPECT_FALSE(Settings::Load("", {c.arg})) << c.arg;
        EXPECT_EQ(Settings::GetString(c.key), Settings::DefaultOf(c.key)) << c.arg;
        ASSERT_EQ(log_.entries().size(), 1u) << c.arg;
        EXPECT_NE(log_.entries()[0].text.find(std::string("'") + c.key + "'"), std::string::npos) << c.arg;
        EXPECT_NE(log_.entries()[0].text.find(c.rule), std::string::npos) << log_.entries()[0].text;
    }
    log_.Clear();
    // An unknown key, a text without '=' and an empty key give one line each. Load returns false
    // because of them, yet does not throw away the rest.
    EXPECT_FALSE(Settings::Load("", {"no_such_key=1", "justtext", "=1", "test.flag=true"}));
    EXPECT_EQ(log_.entries().size(), 3u);
    EXPECT_TRUE(log_.Contains("no_such_key"));
    EXPECT_TRUE(Settings::GetBool("test.flag"));  // the good one still applies
}

// A refused key or value cannot forge a log line of its own: its line breaks
// are written out as "\n", on every way a setting comes in.
TEST_F(SettingsTest, ALineBreakInARefusedSettingStaysInsideItsOwnLine) {
    const std::string forged = "x\n[error] the save is lost\r\n";
    struct Way {
        const char* name;
        std::function<void()> apply;
    };
    // The forged text holds no '=' of its own. With "=1" behind it, all of it becomes the key;
    // alone, it is an override that cannot be split.
    const Way ways[] = {
        {"a refused value on the command line", [&] { Settings::Load("", {"test.flag=" + forged}); }},
        {"an unknown key on the command line", [&] { Settings::Load("", {forged + "=1"}); }},
        {"an override without '='", [&] { Settings::Load("", {forged}); }},
        {"a refused value in the file",
         [&] {
             // dump escapes the line breaks inside the JSON string and parsing turns them back
             // into real ones, so the setting does arrive with its breaks.
             WriteConfig(Json{{"test.mode", forged}}.dump());
             Settings::Load(ConfigDir(), {});
         }},
        {"an unknown key in the file",
         [&] {
             WriteConfig(Json{{forged, 1}}.dump());
             Settings::Load(ConfigDir(), {});
         }},
        {"a refused value at run time", [&] { Settings::Set("test.mode", forged); }},
        {"an unknown key at run time", [&] { Settings::Set(forged, "1"); }},
    };
    for (const Way& w : ways) {
        log_.Clear();
        w.apply();
        ASSERT_EQ(log_.entries().size(), 1u) << w.name;
        const std::string& line = log_.entries()[0].text;
        EXPECT_EQ(line.find_first_of("\r\n"), std::string::npos) << w.name << ": " << line;
        // In this literal \\n is a backslash followed by an n. The breaks must be rewritten in the
        // line, not just cut out, so that the refused text can still be recognised.
        EXPECT_NE(line.find("x\\n[error] the save is lost\\r\\n"), std::string::npos)
            << w.name << ": " << line;
    }
}

// Accepted values, refused ones and the defaults must all stay out of the log, while its messages
// still name the key and the rule that was broken.
TEST_F(SettingsTest, SecretsAreNeverLoggedEvenWhenRefused) {
    const std::string mine = "m1n3m1n3";
    WriteConfig(R"({"test.key":"m1n3m1n3","test.iv":"0102030405060708"})");
    log_.Clear();
    EXPECT_TRUE(Settings::Load(ConfigDir(), {}));
    EXPECT_EQ(Settings::GetString("test.key"), mine);
    EXPECT_EQ(Settings::GetString("test.iv"), "0102030405060708");
    // A refused override falls back to the registered default and not to the value from the file:
    // test.key becomes k3y0f8ch although the file says m1n3m1n3.
    EXPECT_FALSE(Settings::Load(ConfigDir(), {"test.key=toolongkey123", "test.iv=xyz"}));
    EXPECT_EQ(Settings::GetString("test.key"), "k3y0f8ch");
    EXPECT_EQ(Settings::GetString("test.iv"), "0011223344556677");
    // The spec asks for 8 bytes at two digits each, so the message gives both numbers.
    EXPECT_TRUE(log_.Contains("16 hexadecimal digits (8 bytes)"));
    EXPECT_FALSE(Settings::Set("test.key", "short"));
    EXPECT_TRUE(log_.Contains("'test.key'"));
    // This text is exactly 8 characters long, so it is the space that gets it refused, not the
    // length.
    EXPECT_FALSE(Settings::Set("test.key", "with spc"));
    EXPECT_TRUE(log_.Contains("8 printable ASCII characters"));
    // The log was last cleared before the first Load, so the search covers all the loads and
    // refusals above.
    for (const std::string& secret :
         {mine, std::string("k3y0f8ch"), std::string("0011223344556677"), std::string("toolongkey123"),
          std::string("short"), std::string("with spc")})
        EXPECT_TRUE(LogFreeOf(secret)) << secret;
}

TEST_F(SettingsTest, TheFileIsReadLenientlyAndOverridesWin) {
    // A bool may be written as the string "false", and null leaves seed unset without a message. A
    // number or an array for a choice and an unknown key cost one line each and make Load return
    // false, but the other members still apply.
    WriteConfig(R"({
        "test.flag": true,
        "reachable": "false",
        "ads.video_seconds": 1.5,
        "ads.mode": 3,
        "test.mode": ["two"],
        "colour": "blue",
        "seed": null,
        "test.host": "127.0.0.1:9000"
    })");
    log_.Clear();
    EXPECT_FALSE(Settings::Load(ConfigDir(), {"test.host=127.0.0.1:9100"}));
    EXPECT_TRUE(Settings::GetBool("test.flag"));
    EXPECT_FALSE(Settings::GetBool("reachable"));
    EXPECT_DOUBLE_EQ(Settings::GetDouble("ads.video_seconds"), 1.5);
    EXPECT_EQ(Settings::GetString("ads.mode"), "ready");
    EXPECT_EQ(Settings::GetString("test.mode"), "one");
    EXPECT_EQ(Settings::Seed(), std::nullopt);
    EXPECT_EQ(Settings::GetString("test.host"), "127.0.0.1:9100");
    EXPECT_EQ(log_.entries().size(), 3u);  // ads.mode, test.mode, colour
    EXPECT_TRUE(log_.Contains("colour"));
}

// A file that cannot be parsed is neither used nor overwritten, so what the user wrote is not
// lost. Overrides are applied all the same.
TEST_F(SettingsTest, AnUnreadableFileMeansDefaultsAndIsLeftAlone) {
    WriteConfig("{ this is not json");
    log_.Clear();
    EXPECT_FALSE(Settings::Load(ConfigDir(), {"test.flag=true"}));
    EXPECT_TRUE(log_.Contains("not a JSON object"));
    EXPECT_TRUE(Settings::GetBool("test.flag"));
    EXPECT_EQ(Settings::GetString("ads.mode"), "ready");
    EXPECT_EQ(Storage::ReadAll(ConfigDir() + "/settings.json"), "{ this is not json");

    // A named pipe in its place is refused without waiting for a writer.
    ASSERT_TRUE(Storage::Delete(ConfigDir() + "/settings.json"));
    // Opening a pipe for reading normally blocks until somebody opens it for writing. A loader
    // that did so here would hang the whole test run.
    ASSERT_EQ(::mkfifo((ConfigDir() + "/settings.json").c_str(), 0600), 0);
    log_.Clear();
    EXPECT_FALSE(Settings::Load(ConfigDir(), {"test.flag=true"}));
    EXPECT_TRUE(log_.Contains("it is not a regular file"));
    EXPECT_TRUE(Settings::GetBool("test.flag"));
    EXPECT_EQ(Settings::GetString("ads.mode"), "ready");
}

// Here Set differs from Load: after a refusal the value set before, "unavailable", stays in force
// and not the default "ready". Only ResetToDefaults brings that back.
TEST_F(SettingsTest, SetAtRunTimeKeepsTheValueInForceWhenRefused) {
    ASSERT_TRUE(Settings::Set("ads.mode", "unavailable"));
    EXPECT_FALSE(Settings::Set("ads.mode", "never"));
    EXPECT_EQ(Settings::GetString("ads.mode"), "unavailable");
    EXPECT_FALSE(Settings::Set("nope", "1"));
    Settings::ResetToDefaults();
    EXPECT_EQ(Settings::GetString("ads.mode"), "ready");
    // Asking for a key that was never registered gives an empty string and does not fail.
    EXPECT_EQ(Settings::GetString("nope"), "");
}

}  // namespace
}  // namespace eng::test
