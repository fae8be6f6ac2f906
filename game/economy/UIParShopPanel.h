#pragma once
#include <string>
#include <vector>

#include "engine/anim/ParticleSystem.h"
#include "engine/core/ComponentTypes.h"
#include "engine/core/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/PlayerInfo.h"
#include "game/core/TableRows.h"
#include "game/core/UiBasic.h"
#include "game/core/VideoOffer.h"

// The gun-effect shop: the 23 muzzle effects, each bought with gold or
// diamonds, earned by rewarded videos (ad code 6), or, for effect 16, given by
// the sign-in. An owned effect can be equipped or taken off; a preview fires
// the selected one from a drawn hand.
class UIParShopPanel : public UiBasic {
public:
    static constexpr int kEffects = 23;
    static constexpr int kVideoCode = 6;
    // The sign-in gives this one; every other effect is had as its row says (the
    // prize wheel gives none, so no effect is sent there).
    static constexpr int kSignInEffect = 16;
    static constexpr float kRowHeight = 200, kViewHeight = 940;

    eng::Ref<eng::Image> image_Light, image_Hand, image_Type;
    eng::Ref<eng::Button> btn_Close, btn_Buy;
    eng::Ref<eng::Text> text_Money, text_Button, text_Info;
    eng::Ref<eng::GameObject> Item, Content, ParObj;
    std::vector<std::string> sprites;  // gold, diamond, video
    static void Fields(eng::FieldList<UIParShopPanel>& f);

    // One row of the list.
    struct ParticleObj {
        int Id = 0;
        eng::Ref<eng::GameObject> obj, Select, Bottom, right, unlockObj;
        eng::Ref<eng::Text> text_Content;
        eng::Ref<eng::Image> image_Sprite;
    };
    // What the action button does for the selected effect; its caption follows.
    enum class Action { Buy, Equip, Unload, Video, SignIn };

    ::PlayerInfo* playerInfo = nullptr;
    std::vector<ParticleObj> particleObjs;
    std::vector<eng::Ref<eng::ParticleSystem>> particleSystems;
    int nowSelect = -1;  // index of the selected row
    Action action = Action::Equip;

    void OnCreate() override;
    void OnEnable() override;
    // Builds the list (once, when the panel is made).
    void Info() override;
    void AddEeve() override;
    void RemoveEeve() override;
    // Selects the row of this row object.
    void Click(eng::GameObject* row);
    // The action button.
    void ComputeBuy();
    // Event ParShopVideo: one video paid for the effect of row `index`, the
    // one it was asked for; the last one owns it, and equips it if still shown.
    void VideoCallBack(int index);
    void Buy();
    void Equip();
    void Unload();
    void BuyComplete();
    void ClosePanel();
    // The list's vertical place that shows row `index`.
    static float ScrollTarget(int index, float contentHeight);

private:
    const ParticleData* Row(int id) const;
    bool Owned(int id) const;
    void SetAction(Action a);
    void MarkOwned(ParticleObj& row);
    void ShowOwned(ParticleObj& row);
    void ScrollToSelection();
    void StartPreview();
    void StopPreview();
    eng::Routine Preview();
    void ShowName(ParticleObj& row);
    bool built_ = false;
    VideoOffer video_{kVideoCode, false};  // asked for an effect: its row's index
};
