#pragma once
#include <string>
#include <vector>

#include "engine/core/ComponentTypes.h"
#include "engine/core/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/ClassEnum.h"
#include "game/core/UiBasic.h"

// The rank server's board. It uploads the score once when it is made, and
// each time it is shown fetches the board, turns a spinner until the reply is
// in, then pops the rows in one by one, at most 31. The player's own rows are
// highlighted; a player below 30th sees their own place on the last line,
// under a separator. Names come from other players: they show as typed.
class UiRankingPanel : public UiBasic {
public:
    static constexpr int kShown = 30;        // lines of the board itself
    static constexpr float kRowStep = 0.1f;  // seconds between two lines

    // One line's parts, found under its object.
    struct Data {
        eng::Ref<eng::GameObject> obj, Con;
        eng::Ref<eng::Text> name, power, rank;
        eng::Ref<eng::Image> state;
        eng::Ref<eng::Image> MI;         // highlight of the player's own line
        eng::Ref<eng::CanvasGroup> bg2;  // separator background
        void SetText(const std::string& name, const std::string& power, const std::string& sprite,
                     const std::string& rank) const;
    };

    eng::Ref<eng::Button> CloseButton;
    eng::Ref<eng::GameObject> Rect;  // parent of the lines; its first child is the line template
    eng::Ref<eng::GameObject> load;  // the spinner
    eng::Ref<eng::Text> Empty;       // said instead of a blank board when the first fetch fails
    bool isLoad = false;

    static void Fields(eng::FieldList<UiRankingPanel>& f);

    void OnCreate() override;
    void OnStart() override;
    void OnEnable() override;
    void OnUpdate() override;

    // The line for an index, made from the template on first need.
    Data& GetObj(int index);
    // Hides every line made so far.
    void CloseRank();
    // Whether a board reply is held.
    bool IsLoad() const;
    const std::vector<Data>& datas() const { return datas_; }
    // Fills the lines from the reply held in GameMananger.rankData (the board request's answer).
    void OnBoard();
    // Lines filled by the last display.
    int shownCount() const { return shown_; }

private:
    void UiInfo();
    void CloseShow();
    void OnFailed();
    eng::Routine Fill();
    static Data PartsOf(eng::GameObject* row);

    eng::Ref<eng::GameObject> template_;
    std::vector<Data> datas_;
    bool setUp_ = false;
    int shown_ = 0;
};
