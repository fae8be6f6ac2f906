#pragma once
#include <string>
#include <vector>

#include "engine/core/ComponentTypes.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "game/core/TableRows.h"
#include "game/core/UiBasic.h"
#include "game/core/VideoOffer.h"

class PlayerInfo;

// The daily tasks: one row per task of the table with its progress; a
// finished task pays its gold or diamonds once (twice after a rewarded video,
// ad code 8), and once every task is finished the task chest opens through
// the card reveal (every card doubled after a video, ad code 9). The list shows
// finished-unclaimed tasks first, then unfinished ones, then claimed ones.
class UITaskPanel : public UiBasic {
public:
    static constexpr int kTaskDoubleCode = 8;
    static constexpr int kBoxDoubleCode = 9;

    // ---- editor fields ----
    eng::Ref<eng::GameObject> TaskItem;  // the row template
    eng::Ref<eng::GameObject> Content;   // parent of the rows
    std::string SpriteGold, SpriteDiamond;
    eng::Ref<eng::Button> btn_Close;
    eng::Ref<eng::GameObject> BoxBtns;
    eng::Ref<eng::Button> BtnBoxReceive, BtnBoxAd;
    eng::Ref<eng::Slider> BoxProcess;
    eng::Ref<eng::Image> Image_FinalBox;

    static void Fields(eng::FieldList<UITaskPanel>& f);

    void OnCreate() override;
    void OnEnable() override;
    void OnDestroy() override;
    void Info() override;
    void InfoComponent() override;
    void AddEeve() override;
    void RemoveEeve() override;

    // Re-sorts and redraws every row and the chest area.
    void FreshInfo();
    // The buttons of the row at display position `row`.
    void Receive(int row);
    void DoubleReceive(int row);
    void ReceiveBox();
    void DoubleBox();
    void ClosePanel();
    // The pay-outs of the two videos.
    void TastAdCallBack();
    void DoubleBoxCallBack();

    // The task row shown at each display position.
    const std::vector<int>& sorted() const { return _SortedMission; }
    // The display rows, in display order.
    const std::vector<eng::Ref<eng::GameObject>>& rows() const { return MissionPool; }
    bool openingBox() const { return _isOpenBox; }

    static constexpr int _FinalBoxLevel = 2;
    static constexpr int _FinalBoxDouble = 2;

private:
    enum class State { Finished, Unfinished, Claimed };  // also the sort order
    State StateOf(int task) const;
    int Counter(const ::MissionData& row) const;
    void ShowInfo(int position, int task);
    void SetBoxValue();
    void GetTaskReward(eng::GameObject* button, int task, int rate);
    void Fade(int position);
    void OpenBox(int multiplier);
    bool Clickable(eng::GameObject* pressed) const;
    ::PlayerInfo* Save() const;

    std::vector<eng::Ref<eng::GameObject>> MissionPool;
    std::vector<int> _SortedMission;
    std::vector<::MissionData> missionDatas;
    int _CompletedTask = 0;
    bool _isOpenBox = false;
    int _TaskIndex = -1;
    eng::Ref<eng::GameObject> _AdRewardBtn;
    VideoOffer taskVideo_{kTaskDoubleCode, false};
    VideoOffer boxVideo_{kBoxDoubleCode, false};
    bool built_ = false;

    eng::Color touColor{1, 1, 1, 0};
    eng::Color btn_Color{0.5411765f, 0.5411765f, 0.5411765f, 1};
    eng::Color text_ColorTou{1, 1, 1, 0.54901963f};
    eng::Color text_Color{1, 1, 1, 1};
};
