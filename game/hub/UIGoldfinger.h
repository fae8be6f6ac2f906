#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/ComponentTypes.h"
#include "engine/core/GameObject.h"
#include "engine/ui/InputField.h"

// The developer console: a text field that slides in and out and a button
// that runs the typed command ("Gold_500", "GunWave_3", "Invi", "Equip"). It
// exists only while the developer setting is on; everywhere else it removes
// itself as it is created. Commands are parsed strictly: a command whose
// number is missing, malformed or out of range changes nothing and says so.
class UIGoldfinger : public eng::Behaviour {
public:
    static constexpr float kHiddenX = -900;
    static constexpr int kMaxAmount = 100000000;  // gold or diamonds per command
    static constexpr int kMaxWave = 500;

    eng::Ref<eng::InputField> InputField;
    eng::Ref<eng::GameObject> _GetButton, _Movenutton;
    static void Fields(eng::FieldList<UIGoldfinger>& f);

    void OnCreate() override;
    void OnStart() override;
    // Slides the field in (from −900 or further left) or out.
    void Move();
    // Runs the command in the field.
    void OK();

    // One command word the text contains, with what it does.
    struct Command {
        std::string word;
        std::optional<int> number;  // the N it runs with (none for words that need none)
    };
    // The words of a text in their running order, or the reason it is refused
    // (then nothing of it runs).
    struct Parsed {
        std::vector<Command> commands;
        std::string refused;  // "" when the text may run
    };
    static Parsed Parse(const std::string& text);
    // The decimal integer after the first "_", when the rest is exactly one.
    static std::optional<int> NumberOf(const std::string& text);

private:
    static void Run(const Command& c);
};
