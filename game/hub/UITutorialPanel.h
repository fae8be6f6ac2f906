#pragma once
#include <vector>

#include "engine/core/ComponentTypes.h"
#include "engine/core/GameObject.h"
#include "game/core/PlayerInfo.h"
#include "game/core/UiBasic.h"

// A short picture tutorial the player clicks through, after the novice guide.
// Its pages are the panel's direct children; page 1 shows first, and the four
// buttons step to pages 1 to 4 (the last closes the panel).
class UITutorialPanel : public UiBasic {
public:
    eng::Ref<eng::GameObject> btn_Step1, btn_Step2, btn_Step3, btn_Step4;
    static void Fields(eng::FieldList<UITutorialPanel>& f);

    std::vector<eng::Ref<eng::GameObject>> StepPanelList;
    ::PlayerInfo* playerInfo = nullptr;

    void OnStart() override;
    void Info() override;
    void AddEeve() override;
    // Hides page i − 1 and shows page i (when there is one); page 4 posts CutTooggle.
    void OpenStep(int i);
    void Step2() {}
    void Step4();

private:
    void Report(const char* id, const char* name);
    void Wire(const eng::Ref<eng::GameObject>& button, int step);
};
