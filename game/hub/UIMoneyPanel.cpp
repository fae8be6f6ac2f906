#include "game/hub/UIMoneyPanel.h"

#include "engine/core/Prefab.h"
#include "engine/core/Random.h"
#include "engine/core/TweenManager.h"
#include "engine/ui/UiTweens.h"
#include "game/core/EventManager.h"
#include "game/core/GameMananger.h"

EW_COMPONENT(UIMoneyPanel);

namespace {
constexpr float kBurst = 0.28f;
constexpr float kFlight = 0.5f;
constexpr float kFade = 0.52f;
constexpr double kCoinGap = 0.04;

GameMananger* GM() {
    return GameMananger::_instance.get();
}

eng::Vec3 LocalOf(const eng::Ref<eng::GameObject>& g) {
    eng::GameObject* o = g.get();
    return o ? o->transform().localPosition() : eng::Vec3(0);
}
}  // namespace

void UIMoneyPanel::Fields(eng::FieldList<UIMoneyPanel>& f) {
    f.Add("Bg", &UIMoneyPanel::Bg)
        .Add("Gold", &UIMoneyPanel::Gold)
        .Add("Diamond", &UIMoneyPanel::Diamond)
        .Add("OriginalPos", &UIMoneyPanel::OriginalPos)
        .Add("GoldPos", &UIMoneyPanel::GoldPos)
        .Add("DiamondPos", &UIMoneyPanel::DiamondPos)
        .Add("text_money", &UIMoneyPanel::text_money);
}

eng::Vec3 UIMoneyPanel::OriginLocal() const {
    return LocalOf(OriginalPos);
}

void UIMoneyPanel::Active() {
    UiBasic::Active();  // appears at once: this panel has no pop-in
    if (eng::Image* bg = Bg.get()) bg->color = color;
    if (eng::Text* t = text_money.get()) {
        t->transform().SetLocalScale(eng::Vec3(0));
        t->color = eng::Color{1, 1, 1, 1};
        GameMananger* gm = GM();
        t->text = "+" + std::to_string(gm ? gm->NeedShowMoney : 0);
    }
    NeedToAdd();
}

void UIMoneyPanel::NeedToAdd() {
    GameMananger* gm = GM();
    const bool gold = gm && gm->WhitchRewardShow == 1;
    std::vector<eng::Ref<eng::Image>>& list = gold ? GoldList : DiamondList;
    eng::Image* templ = (gold ? Gold : Diamond).get();
    if (list.empty() && templ) {
        for (int i = 0; i < kCoins; ++i) {
            eng::GameObject* copy = eng::Instantiate(templ->gameObject(), gameObject());
            copy->SetActive(true);
            list.push_back(copy->GetComponent<eng::Image>());
        }
    }
    for (auto& coin : list)
        if (eng::Image* img = coin.get()) InitToMove(*img);
    // A second gain while coins still fly starts over from the burst.
    StopRoutine("waitToEnd");
    StartRoutine("waitToEnd", waitToEnd(gold));
}

void UIMoneyPanel::InitToMove(eng::Image& image) {
    eng::Transform& t = image.transform();
    eng::Tweens::Kill(image.gameObject());
    image.color = eng::Color{1, 1, 1, 1};
    t.SetLocalScale(eng::Vec3(1));
    const eng::Vec3 from = OriginLocal();
    t.SetLocalPosition(from);
    const eng::Vec3 to =
        from + eng::Vec3(eng::Random::Range(-70.0f, 70.0f), eng::Random::Range(-50.0f, 50.0f), 0);
    eng::Tweens::LocalMove(t, to, kBurst)->SetTarget(image.gameObject());
}

eng::Routine UIMoneyPanel::waitToEnd(bool gold) {
    if (eng::Text* t = text_money.get())
        eng::Tweens::Scale(t->transform(), 1.0f, kBurst)->SetTarget(t->gameObject());
    co_await eng::Wait::Seconds(0.3);
    const eng::Vec3 end = LocalOf(gold ? GoldPos : DiamondPos);
    const std::vector<eng::Ref<eng::Image>> coins = gold ? GoldList : DiamondList;
    for (const auto& coin : coins) {
        if (eng::Image* img = coin.get()) {
            eng::Transform& t = img->transform();
            eng::GameObject* g = img->gameObject();
            eng::Tweens::Kill(g);
            eng::Tweens::LocalMove(t, end, kFlight)->SetEase(eng::Ease::OutQuad)->SetTarget(g);
            eng::Tweens::Scale(t, 0.0f, kFade)->SetEase(eng::Ease::InQuad)->SetTarget(g);
            eng::UiTweens::Fade(*img, 0.0f, kFade)->SetEase(eng::Ease::InQuad)->SetTarget(g);
        }
        co_await eng::Wait::Seconds(kCoinGap);
    }
    if (eng::Text* t = text_money.get()) eng::UiTweens::Fade(*t, 0.0f, kFade);
    eng::Image* bg = Bg.get();
    if (!bg) {
        Finish();
        co_return;
    }
    eng::Ref<UIMoneyPanel> self = this;
    eng::UiTweens::Fade(*bg, 0.0f, kFade)->OnComplete([self] {
        if (UIMoneyPanel* p = self.get()) p->Finish();
    });
}

void UIMoneyPanel::Finish() {
    GameMananger* gm = GM();
    if (gm && gm->IsGameOverExit) {
        const int wave = gm->playerInfo ? gm->playerInfo->wave : 0;
        const bool milestoneWave = wave == 10 || wave == 20 || wave == 30;
        if (eng::Random::Range(0, 11) > 5 || milestoneWave || wave < 4)
            gm->IsGameOverExit = false;
        else
            EventManager::Broadcast(UIButtonEvent::UnfoldBox);
    }
    Close();
}
