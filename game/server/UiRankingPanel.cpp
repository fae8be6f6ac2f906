/*
 * Shows the server's board: each time it is enabled it starts the spinner and asks
 * LogServerManager for the ranks. Success leads to OnBoard and Fill, which reads the reply from
 * GameMananger and pops the lines in one by one; failure leads to OnFailed. Rows are kept in
 * datas_ and used again, so Fill sets every part that an earlier board may have changed. isLoad is
 * true only while a reply is awaited, and shown_ remembers how many lines the last board had.
 */
#include "game/server/UiRankingPanel.h"

#include <charconv>

#include "engine/core/Prefab.h"
#include "engine/core/TweenManager.h"
#include "game/core/GameMananger.h"
#include "game/core/MyGame.h"
#include "game/core/PanelKit.h"
#include "game/core/Resource.h"
#include "game/server/LogServerManager.h"

EW_COMPONENT(UiRankingPanel);

namespace {
using kit::Part;
constexpr const char* kDefaultState = "_0000_1";

// The own place as the server wrote it; no value when it is not a whole number.
std::optional<int> PlaceOf(const std::string& text) {
    int v = 0;
    const auto r = std::from_chars(text.data(), text.data() + text.size(), v);
    // The number must fill the whole text: "12" gives 12, while "12a", " 12" and an empty text
    // give no value.
    if (r.ec != std::errc() || r.ptr != text.data() + text.size()) return std::nullopt;
    return v;
}

void Alpha(eng::Image* img, float a) {
    if (img) img->SetAlpha(a);
}
}  // namespace

void UiRankingPanel::Fields(eng::FieldList<UiRankingPanel>& f) {
    EW_FIELDS(f, UiRankingPanel, CloseButton, Rect, load, Empty);
}

void UiRankingPanel::Data::SetText(const std::string& n, const std::string& p, const std::string& sprite,
                                   const std::string& r) const {
    for (const auto& [text, value] : {std::pair{name, n}, std::pair{power, p}, std::pair{rank, r}})
        if (eng::Text* t = text.get()) {
            t->supportRichText = false;  // server text shows as typed
            t->text = value;
        }
    eng::Image* icon = state.get();
    const Resource* res = Resource::Get();
    if (!icon || !res) return;
    // Both "0" and an empty text stand for no chosen icon and lead to the default one.
    const std::string wanted = sprite == "0" || sprite.empty() ? kDefaultState : sprite;
    std::string picture = res->GetstateSprite(wanted);
    // A state this game has no picture for shows the default one.
    if (picture.empty()) picture = res->GetstateSprite(kDefaultState);
    icon->sprite = picture;
}

void UiRankingPanel::OnCreate() {
    // The score goes up once, when the board is created, and not at each opening.
    if (LogServerManager* server = LogServerManager::Instance()) server->ModeifiScore();
}

void UiRankingPanel::OnStart() {
    UiInfo();
}

void UiRankingPanel::UiInfo() {
    // Called from OnStart and OnEnable, whichever comes first, because the template is needed
    // before a board can be filled. The flag keeps the close button from getting two listeners.
    if (setUp_) return;
    setUp_ = true;
    if (eng::GameObject* r = Rect.get(); r && r->transform().childCount() > 0)
        template_ = r->transform().GetChild(0)->gameObject();
    if (eng::Button* b = CloseButton.get())
        b->onClick.AddListener(this, [this] {
            kit::Play(DBMusic::Clik);
            Close();
        });
}

void UiRankingPanel::OnEnable() {
    UiInfo();
    isLoad = true;
    if (eng::GameObject* spinner = load.get()) spinner->SetActive(true);
    if (eng::Text* e = Empty.get()) e->gameObject()->SetActive(false);
    // Hides the bare template on a first opening. Lines of an earlier board stay visible while the
    // new one loads.
    CloseShow();
    LogServerManager* server = LogServerManager::Instance();
    if (!server) {
        OnFailed();
        return;
    }
    // The reply can arrive after this board has been destroyed. The callbacks then find the
    // reference empty and do nothing.
    eng::Ref<UiRankingPanel> self(this);
    server->GetRankData(
        [self] {
            if (UiRankingPanel* p = self.get()) p->OnBoard();
        },
        [self] {
            if (UiRankingPanel* p = self.get()) p->OnFailed();
        });
}

void UiRankingPanel::CloseShow() {
    eng::GameObject* r = Rect.get();
    // A single child means that no copies were made yet, so it is the template with its
    // placeholder content.
    if (r && r->transform().childCount() == 1) r->transform().GetChild(0)->gameObject()->SetActive(false);
}

void UiRankingPanel::OnUpdate() {
    if (!isLoad) return;
    if (eng::GameObject* spinner = load.get()) {
        eng::Transform& t = spinner->transform();
        t.SetLocalEulerAngles(t.localEulerAngles() + eng::Vec3(0, 0, -2));
    }
}

void UiRankingPanel::OnBoard() {
    // A second reply during the pop-in would leave two Fill routines writing to the same rows, so
    // the running one is stopped first.
    StopAllRoutines();
    StartRoutine(Fill());
}

void UiRankingPanel::OnFailed() {
    // The tip is shown by the client; the board stops waiting and keeps what it showed.
    isLoad = false;
    if (eng::GameObject* spinner = load.get()) spinner->SetActive(false);
    // The notice is for an empty board only. With lines from an earlier reply on screen, those
    // stay instead.
    if (eng::Text* e = Empty.get(); e && shown_ == 0) {
        e->text = MyGame::GetStrLanguage(STR::Tip_NetTimeOut);
        e->gameObject()->SetActive(true);
    }
}

UiRankingPanel::Data UiRankingPanel::PartsOf(eng::GameObject* row) {
    Data d;
    d.obj = row;
    d.Con = Part<eng::GameObject>(row, "Con");
    d.name = Part<eng::Text>(row, "Con/Name");
    d.power = Part<eng::Text>(row, "Con/Power");
    d.state = Part<eng::Image>(row, "Con/State");
    d.rank = Part<eng::Text>(row, "Con/Rank");
    d.MI = Part<eng::Image>(row, "Bg");
    d.bg2 = Part<eng::CanvasGroup>(row, "Bg2");
    return d;
}

UiRankingPanel::Data& UiRankingPanel::GetObj(int index) {
    // The template becomes row 0 and is not kept apart. Later rows are copies of it as it looks at
    // that moment, which is one more reason for Fill to set each row up in full.
    if (datas_.empty() && template_) {
        template_->SetActive(false);
        datas_.push_back(PartsOf(template_.get()));
    }
    while (static_cast<int>(datas_.size()) <= index) {
        eng::GameObject* copy = template_ ? eng::Instantiate(template_.get(), Rect.get()) : nullptr;
        if (!copy) break;
        datas_.push_back(PartsOf(copy));
    }
    // If a copy could not be made, the last existing row is returned instead. At least one row
    // must exist, which is why Fill checks template_ before it calls this.
    return datas_[static_cast<size_t>(std::min<int>(index, static_cast<int>(datas_.size()) - 1))];
}

void UiRankingPanel::CloseRank() {
    for (const Data& d : datas_)
        if (eng::GameObject* o = d.obj.get()) o->SetActive(false);
}

bool UiRankingPanel::IsLoad() const {
    GameMananger* gm = GameMananger::_instance.get();
    return gm && gm->rankData.has_value();
}

eng::Routine UiRankingPanel::Fill() {
    isLoad = false;
    if (eng::GameObject* spinner = load.get()) spinner->SetActive(false);
    GameMananger* gm = GameMananger::_instance.get();
    if (!gm || !gm->rankData || !template_) co_return;
    const ClassEnum::RankData board = *gm->rankData;  // a later reply may replace it while the lines pop in
    const ClassEnum::mData& me = board.user_rank_data;
    const int n = static_cast<int>(board.rank_data.size());
    // A long board gets one line more than kShown. The last two lines can then become the
    // separator and the player's own line.
    const int count = n <= kShown ? n : kShown + 1;
    shown_ = count;
    // Lines of an earlier, longer board go; this board shows only its own.
    for (size_t i = static_cast<size_t>(count); i < datas_.size(); ++i)
        if (eng::GameObject* o = datas_[i].obj.get()) o->SetActive(false);
    for (int i = 0; i < count; ++i) {
        Data& d = GetObj(i);
        const ClassEnum::PlayerRank& entry = board.rank_data[static_cast<size_t>(i)];
        eng::GameObject* row = d.obj.get();
        // A row whose object is gone is skipped without waiting, and the rest still appear.
        if (!row) continue;
        row->transform().SetParent(&Rect->transform(), false);
        eng::Vec3 p = row->transform().localPosition();
        p.z = 0;
        row->transform().SetLocalPosition(p);
        // Starts at nothing so that the tween below can grow the line to full size.
        row->transform().SetLocalScale({0, 0, 0});
        row->SetActive(true);
        d.SetText(entry.name, entry.score, entry.avatar, std::to_string(i + 1));
        // The player is known by the device, not the name: many players share a default name.
        Alpha(d.MI.get(), !me.device_id.empty() && entry.device_id == me.device_id ? 1.0f : 0.0f);
        // This row may have been the separator of an earlier board, so its dots background is
        // hidden and its content is shown again.
        if (eng::CanvasGroup* g = d.bg2.get()) g->alpha = 0;
        if (eng::GameObject* con = d.Con.get()) con->SetActive(true);
        eng::Tweens::Scale(row->transform(), 1.0f, kRowStep)->SetTarget(row);
        // Waits as long as the line takes to grow, so the lines appear one after another.
        co_await eng::Wait::Seconds(kRowStep);
    }
    const std::optional<int> place = PlaceOf(me.rank);
    // The last two lines are replaced only when the player stands below the kShown best.
    // Otherwise, or when the place is no whole number, they stay ordinary entries.
    if (count == kShown + 1 && place && *place > kShown) {
        // The line at index kShown - 1 gives up its entry and becomes the gap between the best and
        // the player.
        Data& separator = GetObj(count - 2);
        if (eng::CanvasGroup* g = separator.bg2.get()) g->alpha = 1;
        if (eng::GameObject* con = separator.Con.get()) con->SetActive(false);
        Data& own = GetObj(count - 1);
        // The place is shown as the server's own text, since the row's position says nothing about
        // it here.
        own.SetText(me.name, me.score, me.avatar, me.rank);
        Alpha(own.MI.get(), 1);
    }
}
