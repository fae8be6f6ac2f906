#pragma once
#include <string>

#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiEvent.h"

namespace eng {

// A one-line (or multi-line) text entry. Pressing it takes the keyboard; typed
// text arrives from the window through the event system. Return (on one line)
// or pressing elsewhere ends the edit; Escape ends it and restores the text it
// started with.
//
// Whatever arrives is kept as valid UTF-8 without control characters (line
// breaks only on multi-line fields), and never longer than characterLimit
// characters, so the text can go into names, files and requests as it is.
class InputField : public Selectable,
                   public PointerClickHandler,
                   public SelectHandler,
                   public DeselectHandler,
                   public KeyboardHandler {
public:
    enum class LineType { SingleLine, MultiLineNewline };

    Ref<Text> textComponent;   // shows the text (as typed: markup is not applied)
    Ref<Graphic> placeholder;  // shown while the text is empty
    int characterLimit = 0;    // 0: no limit
    LineType lineType = LineType::SingleLine;
    bool readOnly = false;

    UiEvent<const std::string&> onValueChanged;
    UiEvent<const std::string&> onEndEdit;

    const std::string& text() const { return text_; }
    void SetText(const std::string& t) { Set(t, true); }
    void SetTextWithoutNotify(const std::string& t) { Set(t, false); }
    bool isFocused() const { return focused_; }
    void ActivateInputField();
    void DeactivateInputField();

    // Valid UTF-8 with control characters removed, cut to limit characters (0: no limit).
    static std::string Clean(const std::string& in, int limit, bool multiLine);
    static int CharacterCount(const std::string& utf8);

    void OnCreate() override;
    void OnDisable() override;
    void OnPointerClick(PointerEventData& e) override;
    void OnSelect() override;
    void OnDeselect() override;
    void OnTextInput(const std::string& utf8) override;
    void OnKeyDown(Key key) override;
    static void Fields(FieldList<InputField>& f);

private:
    void Set(const std::string& t, bool notify);
    void UpdateDisplay();
    void EndEdit(bool restore);

    std::string text_;
    std::string original_;
    bool focused_ = false;
};

NLOHMANN_JSON_SERIALIZE_ENUM(InputField::LineType,
                             {{InputField::LineType::SingleLine, "SingleLine"},
                              {InputField::LineType::MultiLineNewline, "MultiLineNewline"}})

}  // namespace eng
