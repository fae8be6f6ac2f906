#pragma once
#include <array>
#include <ctime>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/PlayerInfo.h"
#include "game/core/VideoOffer.h"
#include "game/core/services/HubPieceLinks.h"

// The hub's three timed reward boxes: diamonds, a chest and gold. Each is
// ready a fixed time after it was last taken; a tap on a ready box plays a
// rewarded video (ad codes 16, 17, 18) whose pay-out gives 30 diamonds, the
// card reveal of chest 2, or gold that grows with every gold offer taken.
// The component's first three children are the boxes.
class MainBoxMananger : public eng::Behaviour, public IHubTimedRewards {
public:
    enum class MainBoxData : int { Diamond = 0, Box = 1, Gold = 2 };
    static constexpr int kBoxes = 3;
    static constexpr int kFirstVideoCode = 16;
    static constexpr int kChest = 2;

    struct BoxComponent {
        eng::Ref<eng::GameObject> _get_button;
        eng::Ref<eng::Text> _name_text;
        eng::Ref<eng::GameObject> _icon_image;
        eng::Ref<eng::GameObject> _Button_con, _time_con;
        eng::Ref<eng::Text> _time_text;
        eng::Ref<eng::GameObject> _mask;
        MainBoxData mainBoxData = MainBoxData::Diamond;
        bool isOpen = false;  // the ready effect runs
    };

    int _diamond_cd = 120, _gold_cd = 120, _box_cd = 180;
    int _start_Gold = 600;
    int _diamondcount = 30;
    std::array<BoxComponent, kBoxes> dataDic;
    ::PlayerInfo* _playerInfo = nullptr;
    bool _isActivate = false;
    eng::Ref<eng::Tween> _DiamondT1, _BoxTweenT2;

    // Builds the boxes, listens for the pay-out and shows them; once.
    void MStart() override;
    // Redraws the three boxes.
    void Info();
    // A tap on box i: the video, once the box is ready.
    void GetAward(int i);
    // The video's pay-out for box i.
    void AdGetAwared(int i);
    int GetCd(int i) const;
    // Seconds since box i was last taken (never negative).
    std::time_t Elapsed(int i) const;
    bool IsReady(int i) const { return Elapsed(i) > GetCd(i); }
    // The gold the gold box pays now.
    int GoldNow() const;

    void OnFixedUpdate() override;
    void OnDestroy() override;

private:
    void StartEffect(int i);
    void StopPulse(int i);
    std::string TimerText(int i, const std::string& before) const;
    bool GuideChest() const;
    bool started_ = false;
    std::array<VideoOffer, kBoxes> videos_{VideoOffer(kFirstVideoCode, false),
                                           VideoOffer(kFirstVideoCode + 1, false),
                                           VideoOffer(kFirstVideoCode + 2, false)};
};
