#pragma once
#include <string>
#include <vector>

#include "engine/core/ComponentTypes.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "game/core/PlayerInfo.h"
#include "game/core/UiBasic.h"

// The rank profile editor: the name and the icon (a flag) the server board
// shows for the player. Confirming saves the game at once and uploads the
// profile, then the score; either button then leads on to the local board.
class UIPlayerDataPanel : public UiBasic {
public:
    static constexpr int kNameLimit = 16;  // characters of a name on the board

    // One icon of the choice.
    struct Data {
        std::string statename;        // the value stored in the profile
        eng::Ref<eng::Image> choose;  // the item's own image: the selection mark, and the tap target
        eng::Ref<eng::Image> state;   // the icon
    };

    eng::Ref<eng::Button> okButton, UICloseButton;
    eng::Ref<eng::GameObject> rect;  // parent of the icons; its first child is the icon template
    eng::Ref<eng::InputField> InputField;
    ::PlayerInfo* PlayerInfo = nullptr;

    static void Fields(eng::FieldList<UIPlayerDataPanel>& f);

    void OnCreate() override;
    void OnStart() override;

    // Stores the profile and uploads it; without a network only says so.
    void SaveOk();
    Data* GetStateObj(int index, const std::string& name);
    // The chosen icon's name, "" when none is chosen.
    std::string selected() const;
    const std::vector<Data>& stateList() const { return stateList_; }
    // Marks the icon of this name chosen (a tap on it does the same).
    void Choose(const std::string& statename);

private:
    void AddEven();
    void Instance();
    // Back to the saved profile, so a later opening never shows what was not stored.
    void ShowSaved();
    void Leave();

    eng::Ref<eng::GameObject> template_;
    std::vector<Data> stateList_;
    int ImageData = -1;  // index of the chosen icon
    bool setUp_ = false;
};
