/*
 * Shows the level's description while game time stands still. The first OnStart stops time, fills
 * the texts and the picture from the current scene's row and then hooks up the two buttons, which
 * both lead to M_Close, where time runs again and the panel closes. Without a row the fixed texts
 * are still set.
 */
#include "game/battle/display/UISceneDesPanel.h"

#include "engine/core/Time.h"
#include "game/core/Data.h"
#include "game/core/GameMananger.h"
#include "game/core/MyGame.h"
#include "game/core/UIEventListener.h"

EW_COMPONENT(UISceneDesPanel);

void UISceneDesPanel::Fields(eng::FieldList<UISceneDesPanel>& f) {
    EW_FIELDS(f, UISceneDesPanel, _icon, _t1, _t2, _t3, _GetText, _TipText, _buttonGet, _close, _caibao,
              _zhiliao);
}

void UISceneDesPanel::OnStart() {
    // A second start would add the click handlers again and stop time once more.
    if (firstRun_) return;
    firstRun_ = true;
    eng::Time::SetTimeScale(0);
    GameMananger* gm = GameMananger::_instance.get();
    const ::SceneData* row = gm ? Data::GetSceneData(gm->SceneIndex) : nullptr;
    if (eng::Text* t = _t2.get()) t->text = MyGame::GetStrLanguage(STR::SceneDes);
    if (row) {
        if (eng::Text* t = _t1.get()) t->text = MyGame::GetStrLanguage(static_cast<STR>(row->SceneDesA));
        if (eng::Text* t = _t3.get()) t->text = MyGame::GetStrLanguage(static_cast<STR>(row->SceneDesB));
    }
    if (eng::Text* t = _TipText.get()) t->text = MyGame::GetStrLanguage(STR::WaveTarget);
    if (eng::Text* t = _GetText.get()) t->text = MyGame::GetStrLanguage(STR::YES);
    if (eng::Image* icon = _icon.get(); icon && row) {
        // An ordinary level keeps the panel's own picture.
        if (row->Type == ClassEnum::Type::ChaiDan) icon->sprite = _caibao;
        if (row->Type == ClassEnum::Type::ZhiLiao) icon->sprite = _zhiliao;
        // Sized after the sprite is changed, since the native size comes from the picture.
        if (row->Type != ClassEnum::Type::One) icon->SetNativeSize();
    }
    AddEeve();
}

void UISceneDesPanel::AddEeve() {
    for (eng::GameObject* b : {_buttonGet.get(), _close.get()})
        if (b) UIEventListener::Get(b)->OnClick += [this](eng::GameObject*) { M_Close(); };
}

void UISceneDesPanel::M_Close() {
    // PopPanel's banner routine waits in game time, so this is what lets it go on.
    eng::Time::SetTimeScale(1);
    Close();
}
