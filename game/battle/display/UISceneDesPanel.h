#pragma once
#include <string>

#include "engine/core/ComponentTypes.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/UiBasic.h"

// The description of a level that has one: it holds the battle (time scale
// 0) until the player confirms or closes it.
class UISceneDesPanel : public UiBasic {
public:
    static void Fields(eng::FieldList<UISceneDesPanel>& f);

    void OnStart() override;
    void AddEeve() override;
    // Resumes the battle and closes the panel (both buttons).
    void M_Close();

    eng::Ref<eng::Image> _icon;
    eng::Ref<eng::Text> _t1;
    eng::Ref<eng::Text> _t2;
    eng::Ref<eng::Text> _t3;
    eng::Ref<eng::Text> _GetText;
    eng::Ref<eng::Text> _TipText;
    eng::Ref<eng::GameObject> _buttonGet;
    eng::Ref<eng::GameObject> _close;
    std::string _caibao;
    std::string _zhiliao;

private:
    bool firstRun_ = false;
};
