#pragma once
#include <string>
#include <vector>

#include "engine/core/ComponentTypes.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/TableRows.h"
#include "game/core/UiBasic.h"
#include "game/core/VideoOffer.h"

class PlayerInfo;

// The seven-day sign-in: once per calendar day the player signs the next day
// of the cycle for that day's diamonds, twice as many after a rewarded video
// (ad code 23). In the first cycle day 3 gives gun-fire effect 16 and day 7
// gun 17 through the new-item award. Skipped days do not break the cycle; it
// starts over after day 7.
class UISignInPanel : public UiBasic {
public:
    static constexpr int kDoubleCode = 23;
    static constexpr int kDays = 7;
    static constexpr int kEffectDay = 2, kGunDay = 6;  // day indices of the first cycle's items
    static constexpr int kEffectId = 16, kGunId = 17;
    static constexpr float kButtonScale = 1.44f;

    // ---- editor fields ----
    eng::Ref<eng::Button> btn_Check, btn_Close, _double_btn;
    eng::Ref<eng::GameObject> Content;      // the seven regular day tiles
    eng::Ref<eng::GameObject> _gunfireCon;  // the first cycle's two item tiles (days 3 and 7)
    eng::Ref<eng::Text> _double_Text;

    static void Fields(eng::FieldList<UISignInPanel>& f);

    void OnCreate() override;
    void OnEnable() override;
    void OnDestroy() override;
    void Info() override;
    void InfoComponent() override;

    // Whether today can still be signed; starts a new cycle after day 7.
    void ComputeCheck();
    // Signs today with the multiplier of its diamonds (1, or 2 after the video).
    void CheckIn(int multiplier);
    void ClosePanel();
    // A tile's day name in the language on show ("Day 3", "3天").
    static std::string DayName(int day);

    bool CanCheck = false;
    // The day tiles in day order, as this panel was set up.
    const std::vector<eng::Ref<eng::GameObject>>& tiles() const { return ItemPool; }

private:
    void DrawMarks();
    void SetButtonFace(bool signedToday);
    ::PlayerInfo* Save() const;

    std::vector<eng::Ref<eng::GameObject>> ItemPool;
    std::vector<::SignInData> signInDatas;
    eng::Ref<eng::Tween> _doubleTween;
    VideoOffer double_{kDoubleCode, false};
    eng::Color touColor{1, 1, 1, 0};
};
