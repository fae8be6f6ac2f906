/*
 * Drives the local rank board, the server board and the profile editor through their own buttons
 * and fields, then checks the widgets, the save and the requests the rank server recorded. Boards
 * opens the local board and builds replies; ServerBoard goes on from there to the online board and
 * waits for its lines; ProfileEditor opens the editor and can read the save back from disk. A test
 * boots first, then sets the save values it needs before opening a panel. Stepping game time
 * carries the counts, rolls and replies forward.
 */
#include <ostream>

#include "engine/ui/Toggle.h"
#include "game/core/EventManager.h"
#include "game/core/Resource.h"
#include "game/core/ResourceMananger.h"
#include "game/core/UiMananger.h"
#include "game/server/RankPanel.h"
#include "game/server/UIPlayerDataPanel.h"
#include "game/server/UiRankingPanel.h"
#include "tests/game/server/ServerFixture.h"
#include "tests/support/CaseName.h"

namespace server {
namespace {

using ClassEnum::UIType;

// The boards on the booted game, with the rank server on a loopback port.
class Boards : public ServerFixture {
protected:
    RankPanel* OpenLocal() {
        UiMananger::Get()->OpenUi(UIType::RankPanel);
        Step(2);  // the own row is drawn at the end of the opening frame
        return UiMananger::Get()->GetUibasic<RankPanel>(UIType::RankPanel);
    }
    // A missing child or Text gives "<no text>", so a changed layout fails the comparison instead
    // of crashing the run.
    static std::string Text(eng::Component* c, const char* path) {
        eng::Transform* t = c->transform().Find(path);
        auto* text = t ? t->gameObject()->GetComponent<eng::Text>() : nullptr;
        return text ? text->text : "<no text>";
    }
    static std::string TextOf(const eng::Ref<eng::Text>& t) { return t ? t->text : "<no text>"; }
    // A board reply: n entries "p1".."pn" on devices "d1".."dn", and the player's own row.
    static std::string Board(int n, const std::string& ownRank, const std::string& ownDevice = "me") {
        // Scores fall from 999 and entry 2 has the avatar "0". Entries carry no rank, so the place
        // shown on a line has to come from its position.
        std::string rows;
        for (int i = 1; i <= n; ++i) {
            if (i > 1) rows += ",";
            rows += R"({"device_id":"d)" + std::to_string(i) + R"(","avatar":")" +
                    (i == 2 ? "0" : "_0003_4") + R"(","name":"p)" + std::to_string(i) + R"(","score":")" +
                    std::to_string(1000 - i) + R"("})";
        }
        return HttpReply(200, R"({"user_rank_data":{"device_id":")" + ownDevice +
                                  R"(","avatar":"_0005_6","name":"Ann","score":"1234","rank":")" + ownRank +
                                  R"("},"rank_data":[)" + rows + "]}");
    }
};

// ---- the local board ----

TEST_F(Boards, ARankUpCountsDownRollsTheListAndStoresThePlaceAtItsEnd) {
    BootWith();
    // A row's index is totalRank minus its place. Place 140000 is row 5; a gain of 555 makes it
    // 139445, row 560, and with three rows above the player the list ends at index 557.
    save().totalRank = 140005;
    save().NowRank = 140000;
    // A rank-up is due when wave is past lastWave. The end of the count sets lastWave to 2, which
    // is why the reopened board has nothing to count.
    save().lastWave = 1;
    save().wave = 2;
    RankPanel* board = OpenLocal();
    ASSERT_NE(board, nullptr);
    RankItem* own = board->MyRank.get();
    ASSERT_TRUE(board->rankingUp());
    EXPECT_TRUE(own->text_Up->gameObject()->activeSelf());
    EXPECT_TRUE(own->image_Rank->gameObject()->activeSelf());
    // It jumps 50 rows before the new place and has only begun to roll.
    EXPECT_GE(board->rankListView->firstIndex(), 507);
    EXPECT_LT(board->rankListView->firstIndex(), 520);
    StepSeconds(0.75);
    // Half way the place and the gain are both on their way.
    const int mid = std::stoi(TextOf(own->text_Rank));
    EXPECT_LT(mid, 140000);
    EXPECT_GT(mid, 139445);
    EXPECT_EQ(save().NowRank, 140000) << "stored only once the count ends";
    // The count is over 1.65 seconds after opening, but the list may still be rolling, so its
    // final index is read after three more seconds.
    StepSeconds(0.9);
    EXPECT_EQ(TextOf(own->text_Rank), "139445");
    EXPECT_EQ(TextOf(own->text_Up), "+555");
    EXPECT_EQ(save().NowRank, 139445);
    EXPECT_EQ(save().lastWave, 2);
    StepSeconds(3);
    EXPECT_EQ(board->rankListView->firstIndex(), 557);
    EXPECT_GE(Playing(DBMusic::RandomGun), 0);
    // The next opening has nothing to count.
    board->Close();
    board = OpenLocal();
    EXPECT_FALSE(board->rankingUp());
    EXPECT_FALSE(board->MyRank->text_Up->gameObject()->activeSelf());
    EXPECT_EQ(board->rankListView->firstIndex(), 557);
}

TEST_F(Boards, ANewGameShowsItsPlaceWithNoRankUpAndRowsByShare) {
    BootWith();
    save().totalRank = 140005;
    save().NowRank = 140000;
    save().lastWave = save().wave = 1;
    RankPanel* board = OpenLocal();
    EXPECT_FALSE(board->rankingUp());
    EXPECT_EQ(board->rankListView->firstIndex(), 2);  // the player's row is the fourth from the top
    // 140005 - 140000 = 5, the index of the player's own row.
    eng::GameObject* row = board->rankListView->GetShownItemByIndex(5);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(Text(row->GetComponent<RankItem>(), "Rank"), "140000");
    EXPECT_EQ(Text(row->GetComponent<RankItem>(), "Star"), "1-1");
    EXPECT_EQ(TextOf(board->MyRank->text_Rank), "140000");
    EXPECT_EQ(TextOf(board->MyRank->text_Star), "1-1");
}

TEST_F(Boards, AtTheLastLevelThePlaceStopsAtOne) {
    BootWith();
    save().totalRank = 140005;
    // From place 300 at most 299 places can be gained; the stored value must be 1, not zero or
    // less.
    save().NowRank = 300;
    save().lastWave = 499;
    save().wave = 500;
    OpenLocal();
    StepSeconds(1.7);
    EXPECT_EQ(save().NowRank, 1);
}

TEST_F(Boards, TheRankUpIsStoredEvenWhenTheBoardClosesFirst) {
    BootWith();
    save().totalRank = 140005;
    save().NowRank = 140000;
    save().lastWave = 1;
    save().wave = 2;
    RankPanel* board = OpenLocal();
    // Closed two frames into the count. The wait outlasts a whole count, so the test holds whether
    // the place is stored at the close or when the count would have ended.
    board->Close();
    StepSeconds(1.7);
    EXPECT_EQ(save().NowRank, 139445);
    EXPECT_EQ(save().lastWave, 2);
}

TEST_F(Boards, TheEditorStoresTheTypedNameAndThePickedFlag) {
    BootWith();
    save().PlayerName = "Player130042";
    save().Country = 4;
    RankPanel* board = OpenLocal();
    board->Btn_SetName->Press();
    ASSERT_TRUE(board->Go_SetName->activeSelf());
    // The flags are children in country order: child 4 is the toggle for Country 4.
    eng::Transform& flags = board->FlagsRoot->transform();
    EXPECT_TRUE(flags.GetChild(4)->gameObject()->GetComponent<eng::Toggle>()->isOn());
    EXPECT_EQ(flags.GetChild(9)->Find("Background")->gameObject()->GetComponent<eng::Image>()->sprite,
              ResourceMananger::GetCountryImage(9));
    // Confirmed untouched: the name and the flag stay as they were.
    board->Btn_OK->Press();
    EXPECT_EQ(save().PlayerName, "Player130042");
    EXPECT_EQ(save().Country, 4);
    EXPECT_FALSE(board->Go_SetName->activeSelf());
    // A new name and flag.
    board->Btn_SetName->Press();
    board->Input_Field->SetText("Heron");
    flags.GetChild(9)->gameObject()->GetComponent<eng::Toggle>()->SetIsOn(true);
    // Btn_Close_Name stores the edits just as Btn_OK does; it is not a cancel button.
    board->Btn_Close_Name->Press();
    EXPECT_EQ(save().PlayerName, "Heron");
    EXPECT_EQ(save().Country, 9);
    EXPECT_EQ(TextOf(board->MyRank->text_Name), "Heron");
    EXPECT_EQ(TextOf(board->text_Input), "Heron");
    // A blanked name keeps the stored one.
    board->Input_Field->SetText("   ");
    board->Btn_OK->Press();
    EXPECT_EQ(save().PlayerName, "Heron");
}

// ---- the server board ----

class ServerBoard : public Boards {
protected:
    UiRankingPanel* OpenOnline(RankPanel* local) {
        local->Btn_Online->Press();
        UiRankingPanel* online = local->online();
        // EXPECT, because gtest's ASSERT macros return without a value and so need a void
        // function.
        EXPECT_NE(online, nullptr);
        return online;
    }
    // Boots with this board reply and opens the server board from the local one (kept in local).
    UiRankingPanel* BootAndOpen(const std::string& reply) {
        // The reply must be chosen before boot, because BootWith creates the rank server with it.
        Replies r;
        r.rank = reply;
        BootWith(r);
        local = OpenLocal();
        return OpenOnline(local);
    }
    // Borrowed from the UI and null until BootAndOpen sets it; tests use it to show the server
    // board a second time.
    RankPanel* local = nullptr;
    // Until the board has asked and the reply is in, and every line has popped in.
    void AwaitFill(size_t asks = 1) {
        // asks counts board requests since boot, so a second showing passes 2. A failed ASSERT
        // here leaves this helper, not the test that called it.
        ASSERT_TRUE(Await(*rank_, "POST /rank_server/api/get_rank/", asks));
        StepSeconds(3.5);
    }
    static std::vector<std::string> Lines(UiRankingPanel* b, int upTo) {
        std::vector<std::string> out;
        for (int i = 0; i < upTo && i < static_cast<int>(b->datas().size()); ++i) {
            const UiRankingPanel::Data& d = b->datas()[static_cast<size_t>(i)];
            // A visible line reads like "1:p1" and a hidden one "-", so leftovers of a longer
            // board would be seen.
            out.push_back(d.obj->activeSelf() ? TextOf(d.rank) + ":" + TextOf(d.name) : "-");
        }
        return out;
    }
};

struct FillCase {
    const char* what;
    int entries;
    const char* ownRank;
    // Lines shown, counting the separator and the player's own line.
    int lines;
    bool ownLine;
    friend void PrintTo(const FillCase& c, std::ostream* os) { *os << c.what; }
};
class ServerBoardFill : public ServerBoard, public ::testing::WithParamInterface<FillCase> {};

TEST_P(ServerBoardFill, TheLinesPopInAndAPlayerBelowThirtiethSeesTheirOwnPlace) {
    const FillCase& c = GetParam();
    UiRankingPanel* board = BootAndOpen(Board(c.entries, c.ownRank));
    EXPECT_TRUE(board->isLoad);
    EXPECT_TRUE(board->load->activeSelf());
    AwaitFill();
    EXPECT_FALSE(board->isLoad);
    EXPECT_FALSE(board->load->activeSelf());
    EXPECT_EQ(board->shownCount(), c.lines);
    // Each visible object adds 1, which checks shownCount against the objects themselves.
    int shown = 0;
    for (const auto& d : board->datas()) shown += d.obj->activeSelf();
    EXPECT_EQ(shown, c.lines);
    // An empty board has no first line, and lines - 1 would be -1 as an index.
    if (c.lines == 0) return;
    EXPECT_EQ(TextOf(board->datas()[0].rank), "1");
    EXPECT_EQ(TextOf(board->datas()[0].name), "p1");
    const UiRankingPanel::Data& last = board->datas()[static_cast<size_t>(c.lines - 1)];
    if (c.ownLine) {
        // With 35 entries and own rank 120 the 31 lines end in two special ones: index 29 is the
        // separator, with bg2 opaque and its content hidden, and index 30 is the player's, filled
        // from user_rank_data.
        const UiRankingPanel::Data& sep = board->datas()[static_cast<size_t>(c.lines - 2)];
        EXPECT_FLOAT_EQ(sep.bg2->alpha, 1);
        EXPECT_FALSE(sep.Con->activeSelf());
        EXPECT_EQ(TextOf(last.name), "Ann");
        EXPECT_EQ(TextOf(last.rank), c.ownRank);
        EXPECT_EQ(TextOf(last.power), "1234");
        EXPECT_EQ(last.state->sprite, Resource::Get()->GetstateSprite("_0005_6"));
    } else {
        // Here the last line is an ordinary entry: 35 entries are cut at place 31 with p31, while
        // 20 entries end at place 20 with p20.
        EXPECT_EQ(TextOf(last.rank), std::to_string(c.lines));
        EXPECT_EQ(TextOf(last.name), "p" + std::to_string(c.lines));
        EXPECT_FLOAT_EQ(last.bg2->alpha, 0);
    }
}
// Only rank 120 under 35 entries gets the own line; the same rank under 20 entries gets none. The
// rank "12th" gives the same 31 lines as rank 12.
INSTANTIATE_TEST_SUITE_P(Replies, ServerBoardFill,
                         ::testing::Values(FillCase{"thirty five entries own rank 12", 35, "12", 31, false},
                                           FillCase{"thirty five entries own rank 120", 35, "120", 31, true},
                                           FillCase{"twenty entries own rank 120", 20, "120", 20, false},
                                           FillCase{"an unreadable own rank", 35, "12th", 31, false},
                                           FillCase{"an empty board", 0, "1", 0, false}),
                         eng::test::NameCase());

TEST_F(ServerBoard, TheEmptyBoardHidesItsTemplateAndTheSpinner) {
    UiRankingPanel* board = BootAndOpen(Board(0, "1"));
    AwaitFill();
    EXPECT_FALSE(board->Rect->transform().GetChild(0)->gameObject()->activeSelf());
    EXPECT_FALSE(board->load->activeSelf());
}

TEST_F(ServerBoard, ItUploadsTheScoreOnceWhenMadeAndAsksForTheBoardAtEachShowing) {
    UiRankingPanel* board = BootAndOpen(Board(3, "2"));
    AwaitFill();
    // Close keeps the panel for the next showing. A newly made one would upload the score again
    // and raise the first count below to 2.
    board->Close();
    OpenOnline(local);
    AwaitFill(2);
    EXPECT_EQ(Sent(*rank_, "POST /rank_server/api/update_score/").size(), 1u);
    EXPECT_EQ(Sent(*rank_, "POST /rank_server/api/get_rank/").size(), 2u);
}

TEST_F(ServerBoard, AShorterReplyAfterALongerOneShowsOnlyItsOwnLines) {
    UiRankingPanel* board = BootAndOpen(Board(35, "120"));
    AwaitFill();
    ASSERT_EQ(board->datas().size(), 31u);
    board->Close();
    // The lines made for the first reply stay in datas(): those from the sixth on must be hidden,
    // and a shown one must have its bg2 at 0.
    rank_->SetReply(Board(5, "120"));
    OpenOnline(local);
    AwaitFill(2);
    EXPECT_EQ(Lines(board, 8),
              (std::vector<std::string>{"1:p1", "2:p2", "3:p3", "4:p4", "5:p5", "-", "-", "-"}));
    for (const auto& d : board->datas())
        if (d.obj->activeSelf()) {
            EXPECT_FLOAT_EQ(d.bg2->alpha, 0) << "a separator left from the longer board";
        }
}

TEST_F(ServerBoard, AFailedRequestStopsTheSpinnerAndKeepsTheLastBoard) {
    UiRankingPanel* board = BootAndOpen(Board(4, "3"));
    AwaitFill();
    board->Close();
    rank_->SetReply(HttpReply(500, "down"));
    OpenOnline(local);
    // Await and not AwaitFill: a failed reply pops in no lines, so two frames are enough for the
    // panel to react.
    ASSERT_TRUE(Await(*rank_, "POST /rank_server/api/get_rank/", 2));
    Step(2);
    EXPECT_FALSE(board->isLoad);
    EXPECT_FALSE(board->load->activeSelf());
    EXPECT_EQ(LastTip(), MyGame::GetStrLanguage(STR::Tip_NetTimeOut));
    EXPECT_EQ(Lines(board, 4), (std::vector<std::string>{"1:p1", "2:p2", "3:p3", "4:p4"}));
    EXPECT_FALSE(board->Empty->gameObject()->activeSelf()) << "the kept board needs no note";
}

TEST_F(ServerBoard, AFailedFirstRequestSaysSoInsteadOfABlankBoard) {
    UiRankingPanel* board = BootAndOpen(HttpReply(500, "down"));
    ASSERT_TRUE(Await(*rank_, "POST /rank_server/api/get_rank/", 1));
    Step(2);
    EXPECT_FALSE(board->load->activeSelf());
    ASSERT_TRUE(board->Empty->gameObject()->activeSelf());
    EXPECT_EQ(TextOf(board->Empty), MyGame::GetStrLanguage(STR::Tip_NetTimeOut));
    // The next showing asks again and takes the note away while it waits.
    board->Close();
    rank_->SetReply(Board(2, "1"));
    OpenOnline(local);
    // Read before any frame is stepped, so it is the showing itself that hides the note, not the
    // reply.
    EXPECT_FALSE(board->Empty->gameObject()->activeSelf());
    AwaitFill(2);
    EXPECT_EQ(board->shownCount(), 2);
}

TEST_F(ServerBoard, ThePlayerIsKnownByTheDeviceAndNamesShowAsTyped) {
    // Two entries carry the player's default name; only the player's device is highlighted.
    const std::string reply = HttpReply(
        200, std::string(R"({"user_rank_data":{"device_id":")") + kAdid +
                 R"(","avatar":"0","name":"player7","score":"9","rank":"2"},"rank_data":[)"
                 R"({"device_id":"other","avatar":"nosuch","name":"player7","score":"10"},)"
                 R"({"device_id":")" +
                 kAdid +
                 R"(","avatar":"0","name":"player7","score":"9"},)"
                 R"({"device_id":"x","avatar":"_0003_4","name":"<color=#FF0000>Red</color>","score":"1"}]})");
    // user_rank_data names the device of the second entry, so MI must be opaque at index 1 alone,
    // although index 0 has the same name.
    UiRankingPanel* board = BootAndOpen(reply);
    AwaitFill();
    ASSERT_EQ(board->shownCount(), 3);
    EXPECT_FLOAT_EQ(board->datas()[0].MI->color.a, 0);
    EXPECT_FLOAT_EQ(board->datas()[1].MI->color.a, 1);
    EXPECT_FLOAT_EQ(board->datas()[2].MI->color.a, 0);
    // "0" and a state with no picture both show the default state.
    const std::string fallback = Resource::Get()->GetstateSprite("_0000_1");
    EXPECT_EQ(board->datas()[0].state->sprite, fallback);
    EXPECT_EQ(board->datas()[1].state->sprite, fallback);
    EXPECT_EQ(TextOf(board->datas()[2].name), "<color=#FF0000>Red</color>");
    // With rich text off the colour tag is drawn as plain characters and cannot style the board.
    EXPECT_FALSE(board->datas()[2].name->supportRichText);
}

// ---- the profile editor ----

class ProfileEditor : public Boards {
protected:
    UIPlayerDataPanel* OpenEditor() {
        UiMananger::Get()->OpenUi(UIType::UiPlayerDataPanel);
        Step(2);
        return UiMananger::Get()->GetUibasic<UIPlayerDataPanel>(UIType::UiPlayerDataPanel);
    }
    // Goes through the file and the save parser, so it shows what was written, not what the
    // running game holds. A text the parser refuses gives "<unreadable>".
    std::string SavedOnDiskName() const {
        PlayerInfo p;
        const std::string text = eng::Storage::ReadAll(eng::Storage::DataDir() + "/VzData").value_or("");
        if (SaveManangr::ReadSaveText(text, p) != SaveManangr::ReadResult::Ok) return "<unreadable>";
        return p.RankData.name;
    }
    std::vector<std::string> RankCalls() const {
        std::vector<std::string> out;
        // The search starts at 5, past "POST ", so the space it finds is the one that ends the
        // path, and what follows the path is cut off.
        for (const std::string& req : rank_->requests()) out.push_back(req.substr(0, req.find(' ', 5)));
        return out;
    }
};

TEST_F(ProfileEditor, OkStoresSavesAndUploadsTheProfileThenTheScore) {
    BootWith();
    UIPlayerDataPanel* editor = OpenEditor();
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->InputField->text(), "Ann");
    EXPECT_EQ(editor->selected(), "_0000_1");
    ASSERT_GE(editor->stateList().size(), 4u);
    // The spaces around the name are cut before it is stored and sent.
    editor->InputField->SetText("  Heron  ");
    editor->Choose(editor->stateList()[3].statename);
    // Counted from here, so that requests sent earlier do not upset the two expected from OK.
    const size_t before = rank_->requests().size();
    editor->okButton->Press();
    // update_score goes out last, so waiting for it covers update_user_info too.
    ASSERT_TRUE(Await(*rank_, "POST /rank_server/api/update_score/"));
    const std::vector<std::string> calls = RankCalls();
    ASSERT_EQ(calls.size(), before + 2);
    EXPECT_EQ(calls[before], "POST /rank_server/api/update_user_info/");
    EXPECT_EQ(calls[before + 1], "POST /rank_server/api/update_score/");
    EXPECT_NE(rank_->requests()[before].find(R"("name":"Heron")"), std::string::npos);
    EXPECT_EQ(save().RankData.name, "Heron");
    EXPECT_EQ(save().RankData.state, editor->stateList()[3].statename);
    EXPECT_TRUE(save().IsModifyPlayerData);
    EXPECT_EQ(SavedOnDiskName(), "Heron") << "saved at once";
    EXPECT_FALSE(editor->gameObject()->activeSelf());
    ASSERT_NE(UiMananger::Get()->GetUibasic(UIType::RankPanel), nullptr);
    EXPECT_TRUE(UiMananger::Get()->GetUibasic(UIType::RankPanel)->gameObject()->activeSelf());
}

TEST_F(ProfileEditor, AnIconAloneOrABlankNameKeepsTheNameAndTheFlag) {
    BootWith();
    UIPlayerDataPanel* editor = OpenEditor();
    editor->InputField->SetText("");
    editor->Choose(editor->stateList()[2].statename);
    // The picked icon is stored and the score uploaded, but IsModifyPlayerData stays false because
    // the name did not change.
    editor->okButton->Press();
    ASSERT_TRUE(Await(*rank_, "POST /rank_server/api/update_score/"));
    EXPECT_EQ(save().RankData.name, "Ann");
    EXPECT_EQ(save().RankData.state, editor->stateList()[2].statename);
    EXPECT_FALSE(save().IsModifyPlayerData);
}

TEST_F(ProfileEditor, WithoutANetworkNothingIsStoredOrSent) {
    BootWith();
    UIPlayerDataPanel* editor = OpenEditor();
    // Set after boot, which waits for a server to be reached, and before OK, which must find the
    // network gone.
    eng::Settings::Set("reachable", "false");
    editor->InputField->SetText("Heron");
    editor->Choose(editor->stateList()[3].statename);
    const size_t before = rank_->requests().size();
    editor->okButton->Press();
    // Half a second in which a wrongly sent request would reach the server.
    StepSeconds(0.5);
    EXPECT_EQ(LastTip(), MyGame::GetStrLanguage(STR::Tip_CheckNet));
    EXPECT_EQ(rank_->requests().size(), before);
    EXPECT_EQ(save().RankData.name, "Ann");
    EXPECT_EQ(save().RankData.state, "_0000_1");
    EXPECT_FALSE(editor->gameObject()->activeSelf());
    // The next opening shows what is stored, not what was typed.
    editor = OpenEditor();
    EXPECT_EQ(editor->InputField->text(), "Ann");
    EXPECT_EQ(editor->selected(), "_0000_1");
}

TEST_F(ProfileEditor, LeavingByCloseKeepsTheSavedProfile) {
    BootWith();
    UIPlayerDataPanel* editor = OpenEditor();
    editor->InputField->SetText("Heron");
    editor->Choose(editor->stateList()[3].statename);
    // Close drops both edits, yet it leads to RankPanel just as OK does.
    editor->UICloseButton->Press();
    EXPECT_EQ(save().RankData.name, "Ann");
    EXPECT_EQ(save().RankData.state, "_0000_1");
    EXPECT_NE(UiMananger::Get()->GetUibasic(UIType::RankPanel), nullptr);
    // The field is filled from the save again on opening, so the typed "Heron" is gone.
    editor = OpenEditor();
    EXPECT_EQ(editor->InputField->text(), "Ann");
}

}  // namespace
}  // namespace server
