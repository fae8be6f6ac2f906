/*
 * Checks the lookup that turns counted adverts into one reported purchase. The host asks the event
 * server for the player's country, finds that country's row in the table, reports the row's value
 * divided by 100 and takes ten off _adcount. A failed lookup leaves the count and the purchases
 * alone, so a later advert can start it again. The tests point server.event at a loopback server
 * first, start the lookup, and step the world until lookupInFlight turns false before they check
 * its outcome.
 */
#include <memory>

#include "tests/game/ads/AdsFixture.h"
#include "tests/support/CaseName.h"

namespace ads {
namespace {

// The port is part of the text, so the same string serves in the URL and as the expected Host
// header.
std::string HostOf(const RawServer& s) {
    return "127.0.0.1:" + std::to_string(s.port());
}

class CountryLookup : public AdsFixture {
protected:
    // The game is up; the lookup's server and country table are the test's.
    void SetUp() override {
        AdsFixture::SetUp();
        BootWith(nullptr);
        // The table is replaced after the boot, when the start-up lookup has already ended and
        // cannot use these rows.
        Data::GetIPDatas() = {IPData{12.5f, "us", "US"}, IPData{8.5f, "de", "DE"}, IPData{3.0f, "de2", "DE"}};
    }
    void Lookup(const RawServer& server, int count) {
        eng::Settings::Set("server.event", "http://" + HostOf(server));
        save()._adcount = count;
        host().synchronousIp();
        // The lookup must still be running when synchronousIp returns; the reply is handled later,
        // while the world is stepped.
        ASSERT_TRUE(host().lookupInFlight());
        ASSERT_TRUE(StepUntil([&] { return !host().lookupInFlight(); }));
    }
};

struct LookupCase {
    const char* what;
    std::string reply;
    int countBefore;
    // After an accepted reply this is countBefore less ten, held within 0 to 100: 15 gives 5, 3
    // gives -7 and so 0, 150 gives 140 and so 100. After a failed lookup it equals countBefore.
    int countAfter;
    std::optional<float> reported;  // the purchase value, none when nothing is reported
    friend void PrintTo(const LookupCase& c, std::ostream* os) { *os << c.what; }
};
class Lookups : public CountryLookup, public ::testing::WithParamInterface<LookupCase> {};

TEST_P(Lookups, ReportsTheTenAdvertsValueAndLowersTheCountOnlyThen) {
    const LookupCase& c = GetParam();
    RawServer server(RawServer::Mode::Reply, c.reply);
    Lookup(server, c.countBefore);
    EXPECT_EQ(save()._adcount, c.countAfter);
    if (!c.reported) {
        EXPECT_TRUE(social().purchases().empty());
        return;
    }
    ASSERT_EQ(social().purchases().size(), 1u);
    const auto& p = social().purchases()[0];
    EXPECT_EQ(p.amount, *c.reported);  // single precision, divided after the lookup
    EXPECT_EQ(p.currency, "USD");
    EXPECT_EQ(p.params,
              (std::map<std::string, std::string>{{"mygame_packagename", "ror.uridez.uvezarazur"}}));
}

// A JSON object with status 200 is accepted even without a country, and a country with no row
// counts as 1.0, so 0.01 is reported. A 500, a 302, text that is not JSON and a JSON array are
// failures that change nothing. The reply "de" finds no row although one has "de" in its second
// column, so the match is on the third column and is case-sensitive. "DE" fits two rows and takes
// the first, 8.5, which gives 0.085 and not 0.03.
INSTANTIATE_TEST_SUITE_P(
    Cases, Lookups,
    ::testing::Values(LookupCase{.what = "a known country",
                                 .reply = HttpReply(200, R"({"ip":"1.2.3.4","country":"US"})"),
                                 .countBefore = 15,
                                 .countAfter = 5,
                                 .reported = 12.5f / 100},
                      LookupCase{.what = "the first of two rows",
                                 .reply = HttpReply(200, R"({"ip":"1.2.3.4","country":"DE"})"),
                                 .countBefore = 10,
                                 .countAfter = 0,
                                 .reported = 8.5f / 100},
                      LookupCase{.what = "a count below ten",
                                 .reply = HttpReply(200, R"({"country":"US"})"),
                                 .countBefore = 3,
                                 .countAfter = 0,
                                 .reported = 12.5f / 100},
                      LookupCase{.what = "a count past the cap",
                                 .reply = HttpReply(200, R"({"country":"US"})"),
                                 .countBefore = 150,
                                 .countAfter = 100,
                                 .reported = 12.5f / 100},
                      LookupCase{.what = "letters compare exactly",
                                 .reply = HttpReply(200, R"({"country":"de"})"),
                                 .countBefore = 12,
                                 .countAfter = 2,
                                 .reported = 1.0f / 100},
                      LookupCase{.what = "an unknown country",
                                 .reply = HttpReply(200, R"({"ip":"1.2.3.4","country":"ZZ"})"),
                                 .countBefore = 12,
                                 .countAfter = 2,
                                 .reported = 1.0f / 100},
                      LookupCase{.what = "no country at all",
                                 .reply = HttpReply(200, R"({"ip":"1.2.3.4"})"),
                                 .countBefore = 12,
                                 .countAfter = 2,
                                 .reported = 1.0f / 100},
                      LookupCase{.what = "a server error",
                                 .reply = HttpReply(500, R"({"country":"US"})"),
                                 .countBefore = 12,
                                 .countAfter = 12,
                                 .reported = std::nullopt},
                      LookupCase{.what = "a redirect",
                                 .reply = HttpReply(302, ""),
                                 .countBefore = 12,
                                 .countAfter = 12,
                                 .reported = std::nullopt},
                      LookupCase{.what = "a reply that is not JSON",
                                 .reply = HttpReply(200, "<html>busy</html>"),
                                 .countBefore = 12,
                                 .countAfter = 12,
                                 .reported = std::nullopt},
                      LookupCase{.what = "a JSON reply that is no record",
                                 .reply = HttpReply(200, R"(["US"])"),
                                 .countBefore = 12,
                                 .countAfter = 12,
                                 .reported = std::nullopt}),
    eng::test::NameCase());

TEST_F(CountryLookup, TheRequestIsABareGet) {
    RawServer server(RawServer::Mode::Reply, HttpReply(200, R"({"country":"US"})"));
    Lookup(server, 10);
    ASSERT_EQ(CountryRequests(server), 1);
    // The whole request text is compared, so one extra header, such as User-Agent or Accept, would
    // fail this.
    EXPECT_EQ(CountryRequestsOf(server)[0],
              "GET /event/country/ HTTP/1.1\r\nHost: " + HostOf(server) + "\r\n\r\n");
}

// Triggers in quick succession share one lookup: one request, one report, one lowering.
TEST_F(CountryLookup, OverlappingTriggersReportOnce) {
    RawServer server(RawServer::Mode::Reply, HttpReply(200, R"({"country":"US"})"));
    eng::Settings::Set("server.event", "http://" + HostOf(server));
    // The first advert makes the count 10 and starts the lookup, the second makes it 11 while that
    // lookup runs, and the direct call adds no request. One lowering leaves 11 - 10 = 1, where a
    // second would leave 0.
    save()._adcount = 9;
    gm().AddADCount();
    gm().AddADCount();
    host().synchronousIp();
    ASSERT_TRUE(StepUntil([&] { return !host().lookupInFlight(); }));
    EXPECT_EQ(CountryRequests(server), 1);
    EXPECT_EQ(social().purchases().size(), 1u);
    EXPECT_EQ(save()._adcount, 1);
}

// A failed lookup leaves the count, so the next counted advert asks again.
TEST_F(CountryLookup, AFailureIsAskedAgainByTheNextAdvertOnly) {
    RawServer failing(RawServer::Mode::Reply, HttpReply(500, ""));
    eng::Settings::Set("server.event", "http://" + HostOf(failing));
    save()._adcount = 9;
    gm().AddADCount();
    ASSERT_TRUE(StepUntil([&] { return !host().lookupInFlight(); }));
    // The extra stepping gives an automatic retry time to reach the server and be counted.
    StepSeconds(2);
    EXPECT_EQ(CountryRequests(failing), 1) << "the lookup was retried on its own";
    EXPECT_EQ(save()._adcount, 10);
    RawServer working(RawServer::Mode::Reply, HttpReply(200, R"({"country":"DE"})"));
    eng::Settings::Set("server.event", "http://" + HostOf(working));
    // The count goes from 10 to 11 and the lookup starts again, so a trigger does not depend on
    // landing on exactly ten. Success then leaves 1.
    gm().AddADCount();
    ASSERT_TRUE(StepUntil([&] { return !host().lookupInFlight(); }));
    EXPECT_EQ(save()._adcount, 1);
    ASSERT_EQ(social().purchases().size(), 1u);
    EXPECT_EQ(social().purchases()[0].amount, 8.5f / 100);
}

struct FaultCase {
    const char* what;
    RawServer::Mode mode;
    friend void PrintTo(const FaultCase& c, std::ostream* os) { *os << c.what; }
};
class Faults : public CountryLookup, public ::testing::WithParamInterface<FaultCase> {};

// Stalled or dropped: logged, not retried, and the game goes on meanwhile.
TEST_P(Faults, AFaultyServerChangesNothing) {
    RawServer server(GetParam().mode);
    // A stalled server sends no answer, so this limit is what ends the lookup in that mode.
    http().SetTimeoutSeconds(0.5);
    eng::Settings::Set("server.event", "http://" + HostOf(server));
    // With 14 a lookup wrongly taken as a success would leave 4, so the change would show.
    save()._adcount = 14;
    const int gold = save().gold;
    host().synchronousIp();
    gm().AddGold(5, 0);  // the game is not held up by the lookup
    EXPECT_EQ(save().gold, gold + 5);
    ASSERT_TRUE(StepUntil([&] { return !host().lookupInFlight(); }));
    StepSeconds(2);
    EXPECT_EQ(CountryRequests(server), 1);
    EXPECT_EQ(save()._adcount, 14);
    EXPECT_TRUE(social().purchases().empty());
    EXPECT_TRUE(log_.Contains("AdManager: country lookup failed"));
}
INSTANTIATE_TEST_SUITE_P(Modes, Faults,
                         ::testing::Values(FaultCase{"stall", RawServer::Mode::Stall},
                                           FaultCase{"drop", RawServer::Mode::Drop}),
                         eng::test::NameCase());

// The lookup made when the ad object is created, whatever the count.
TEST_F(AdsFixture, AStartWithAFewAdvertsReportsAndClearsTheCount) {
    RawServer server(RawServer::Mode::Reply, HttpReply(200, R"({"ip":"5.6.7.8","country":"GB"})"));
    // The save is seeded before the boot because the lookup starts during it, and BootWith sets
    // the server address first for the same reason. The count of 3 is below ten, yet the value is
    // reported in full and the count stops at 0. The plain AdsFixture is used here, so the game's
    // own country table stays in place.
    SeedSave([](PlayerInfo& p) { p._adcount = 3; });
    BootWith(&server);
    EXPECT_EQ(save()._adcount, 0);
    ASSERT_EQ(social().purchases().size(), 1u);
    EXPECT_EQ(social().purchases()[0].amount, 9.0f / 100);  // the content's GB row
    EXPECT_EQ(CountryRequests(server), 1);
}

}  // namespace
}  // namespace ads
