/*
 * Edits a draft of the rank profile and copies it to the save only when OK is tapped with a
 * network. OnStart builds one icon per entry of RankSprites, and taps go through Choose, which
 * marks an icon and keeps its index. Both buttons end in Leave, which sets the fields back to the
 * saved profile before the next panel opens. PlayerInfo must be set and the icons built before
 * ShowSaved can mark the saved one.
 */
#include "game/server/UIPlayerDataPanel.h"

#include "engine/core/Prefab.h"
#include "game/core/GameMananger.h"
#include "game/core/MyGame.h"
#include "game/core/PanelKit.h"
#include "game/core/Resource.h"
#include "game/core/SaveManangr.h"
#include "game/core/UIEventListener.h"
#include "game/core/UiMananger.h"
#include "game/server/LogServerManager.h"

EW_COMPONENT(UIPlayerDataPanel);

namespace {
void Mark(const eng::Ref<eng::Image>& img, bool on) {
    // The mark is hidden by its alpha and not by switching the item off, since the same image
    // takes the taps and its child is the icon.
    if (eng::Image* i = img.get()) i->SetAlpha(on ? 1.0f : 0.0f);
}

// The typed name as it may be stored: trimmed, at most `limit` characters.
std::string CleanName(const std::string& typed, int limit) {
    const size_t first = typed.find_first_not_of(" \t\r\n");
    // Nothing but white space gives an empty name, which SaveOk takes as no change.
    if (first == std::string::npos) return "";
    const size_t last = typed.find_last_not_of(" \t\r\n");
    return eng::InputField::Clean(typed.substr(first, last - first + 1), limit, false);
}
}  // namespace

void UIPlayerDataPanel::Fields(eng::FieldList<UIPlayerDataPanel>& f) {
    EW_FIELDS(f, UIPlayerDataPanel, okButton, UICloseButton, rect, InputField);
}

void UIPlayerDataPanel::OnCreate() {
    UIType = ClassEnum::UIType::UiPlayerDataPanel;
}

void UIPlayerDataPanel::OnStart() {
    if (setUp_) return;
    setUp_ = true;
    if (eng::GameObject* r = rect.get(); r && r->transform().childCount() > 0)
        template_ = r->transform().GetChild(0)->gameObject();
    PlayerInfo = &SaveManangr::Get()->PlayerInfo();
    AddEven();
    Instance();
    ShowSaved();
}

void UIPlayerDataPanel::AddEven() {
    // OK sends the profile to the board: a double tap must not send it twice.
    kit::Wire(okButton, this, kit::Tap::Leaves, [this] {
        PlayClik();
        // SaveOk returns early without a network, and Leave still follows, so the typed changes
        // are then dropped.
        SaveOk();
        Leave();
    });
    kit::Wire(UICloseButton, this, kit::Tap::Free, [this] {
        PlayClik();
        Leave();
    });
}

void UIPlayerDataPanel::Leave() {
    // After a successful OK the saved profile is already the new one, so this reset does not undo
    // it.
    ShowSaved();
    UiMananger::Get()->OpenUi(ClassEnum::UIType::RankPanel);
    Close();
}

UIPlayerDataPanel::Data* UIPlayerDataPanel::GetStateObj(int, const std::string& name) {
    eng::GameObject* item = nullptr;
    // The first icon is the template itself and the later ones are copies of it. Three sprites
    // therefore need two copies.
    if (stateList_.empty())
        item = template_.get();
    else if (template_)
        item = eng::Instantiate(template_.get(), rect.get());
    if (!item) return nullptr;
    Data d;
    d.statename = name;
    d.choose = item->GetComponent<eng::Image>();
    if (item->transform().childCount() > 0)
        d.state = item->transform().GetChild(0)->gameObject()->GetComponent<eng::Image>();
    stateList_.push_back(d);
    // The pointer leads into the vector and holds only until the next icon is added. Instance is
    // done with it before that.
    return &stateList_.back();
}

void UIPlayerDataPanel::Instance() {
    const Resource* res = Resource::Get();
    if (!res) return;
    for (size_t i = 0; i < res->RankSprites.size(); ++i) {
        const StateSprite& s = res->RankSprites[i];
        Data* d = GetStateObj(static_cast<int>(i), s.name);
        // No item could be made, and the next sprites would need the same template, so the loop
        // ends.
        if (!d) break;
        if (eng::Image* icon = d->state.get()) icon->sprite = s.sprite;
        if (eng::Image* c = d->choose.get()) {
            eng::GameObject* item = c->gameObject();
            item->transform().SetLocalScale({1, 1, 1});
            // The tap handler outlives this loop and so carries its own copy of the name.
            const std::string name = s.name;
            UIEventListener::Get(item)->OnClick += [this, name](eng::GameObject*) { Choose(name); };
        }
    }
}

void UIPlayerDataPanel::Choose(const std::string& statename) {
    // Stays -1 when no icon has this name. selected then returns an empty text and SaveOk leaves
    // the saved state alone.
    ImageData = -1;
    for (size_t i = 0; i < stateList_.size(); ++i) {
        const bool on = stateList_[i].statename == statename;
        Mark(stateList_[i].choose, on);
        // If two icons share a name both are marked, but the first one's index is kept.
        if (on && ImageData < 0) ImageData = static_cast<int>(i);
    }
}

std::string UIPlayerDataPanel::selected() const {
    return ImageData >= 0 ? stateList_[static_cast<size_t>(ImageData)].statename : "";
}

void UIPlayerDataPanel::ShowSaved() {
    if (!PlayerInfo) return;
    if (eng::InputField* in = InputField.get()) in->SetTextWithoutNotify(PlayerInfo->RankData.name);
    Choose(PlayerInfo->RankData.state);
}

void UIPlayerDataPanel::SaveOk() {
    GameMananger* gm = GameMananger::_instance.get();
    if (!gm || !gm->GteIsNet()) {
        if (gm) gm->ShowTips(MyGame::GetStrLanguage(STR::Tip_CheckNet));
        return;
    }
    ::RankData& profile = PlayerInfo->RankData;
    // A blank name would put an empty line on the public board: the old one stays.
    const std::string name = CleanName(InputField ? InputField->text() : "", kNameLimit);
    // Only a changed name raises the flag. A new icon alone is stored without it.
    if (!name.empty() && name != profile.name) {
        profile.name = name;
        PlayerInfo->IsModifyPlayerData = true;
    }
    LogServerManager* server = LogServerManager::Instance();
    if (server) server->LogStringEvent("排行榜入口-输入信息", "");
    // With no icon chosen (a saved state this game has no picture for) the state stays.
    if (ImageData >= 0) profile.state = selected();
    // Saved before the uploads start, so the profile is kept on the device whatever becomes of the
    // requests.
    SaveManangr::Get()->ManualSave();
    if (server) {
        server->ModificationData();
        server->ModeifiScore();
    }
}
