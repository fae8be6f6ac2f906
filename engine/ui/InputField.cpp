/*
 * Edits a string at its end and keeps it clean. Typed text, Backspace, Return and the public
 * setters all go through Set, which cleans the whole string, refreshes the display and then raises
 * onValueChanged if asked. Focus brackets an edit: ActivateInputField saves the text in original_,
 * and EndEdit closes the edit once, whether it came from a key, a deselection or disabling.
 */
#include "engine/ui/InputField.h"

#include "engine/core/GameObject.h"
#include "engine/input/EventSystem.h"

namespace eng {
namespace {

// Length of the UTF-8 sequence starting at s[i], or 0 when it is malformed.
size_t SequenceLength(const std::string& s, size_t i) {
    const auto b = [&](size_t k) { return static_cast<unsigned char>(s[k]); };
    const unsigned char c = b(i);
    size_t n;
    std::uint32_t cp;
    if (c < 0x80) return 1;
    // The lead byte's high bits give the length and its low bits start the code point. For C3 A9,
    // n is 2 and cp goes from 3 to (3 << 6) | 0x29 = 0xE9.
    if ((c & 0xE0) == 0xC0) {
        n = 2;
        cp = c & 0x1F;
    } else if ((c & 0xF0) == 0xE0) {
        n = 3;
        cp = c & 0x0F;
    } else if ((c & 0xF8) == 0xF0) {
        n = 4;
        cp = c & 0x07;
    } else {
        return 0;
    }
    if (i + n > s.size()) return 0;
    for (size_t k = 1; k < n; ++k) {
        if ((b(i + k) & 0xC0) != 0x80) return 0;
        cp = (cp << 6) | (b(i + k) & 0x3F);
    }
    // Overlong forms, surrogates and values past the last code point are refused.
    static constexpr std::uint32_t kMin[5] = {0, 0, 0x80, 0x800, 0x10000};
    // C0 AF, for example, decodes to 0x2F, which is below the two-byte minimum of 0x80.
    if (cp < kMin[n] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0;
    return n;
}

}  // namespace

std::string InputField::Clean(const std::string& in, int limit, bool multiLine) {
    std::string out;
    int count = 0;
    for (size_t i = 0; i < in.size();) {
        const size_t n = SequenceLength(in, i);
        if (n == 0) {
            ++i;  // a stray byte is dropped
            continue;
        }
        const unsigned char c = static_cast<unsigned char>(in[i]);
        const bool control = n == 1 && (c < 0x20 || c == 0x7F);
        if (!control || (multiLine && c == '\n')) {
            // The limit counts kept code points, not bytes, and dropped characters use none of it.
            if (limit > 0 && count >= limit) break;
            out.append(in, i, n);
            ++count;
        }
        i += n;
    }
    return out;
}

int InputField::CharacterCount(const std::string& s) {
    int count = 0;
    for (unsigned char c : s)
        if ((c & 0xC0) != 0x80) ++count;
    return count;
}

void InputField::Set(const std::string& t, bool notify) {
    const std::string clean = Clean(t, characterLimit, lineType == LineType::MultiLineNewline);
    // The comparison is with the cleaned text, so typing into a full field changes nothing and
    // raises no event.
    if (clean == text_) return;
    text_ = clean;
    UpdateDisplay();
    if (notify) onValueChanged.Invoke(text_);
}

void InputField::UpdateDisplay() {
    if (Text* t = textComponent.get()) {
        t->supportRichText = false;
        t->text = text_;
    }
    if (Graphic* p = placeholder.get()) p->SetEnabled(text_.empty());
}

void InputField::OnCreate() {
    Selectable::OnCreate();
    // Loaded text goes straight into text_ without passing through Set, so it is cleaned here,
    // with no event.
    text_ = Clean(text_, characterLimit, lineType == LineType::MultiLineNewline);
    UpdateDisplay();
}

void InputField::ActivateInputField() {
    if (!IsInteractable() || !isActiveAndEnabled()) return;
    EventSystem::current().SetSelectedGameObject(gameObject());
    // Activating a field already in focus must not replace original_, or Escape would restore
    // half-edited text.
    if (!focused_) {
        focused_ = true;
        original_ = text_;
    }
}

void InputField::DeactivateInputField() {
    EndEdit(false);
}

void InputField::EndEdit(bool restore) {
    if (!focused_) return;
    // Cleared before the selection changes, so that an OnDeselect arriving from it returns early
    // and onEndEdit is not raised twice.
    focused_ = false;
    // Restoring comes before onEndEdit, so its handlers receive the restored text.
    if (restore) Set(original_, true);
    if (EventSystem::current().currentSelectedGameObject() == gameObject())
        EventSystem::current().SetSelectedGameObject(nullptr);
    onEndEdit.Invoke(text_);
}

void InputField::OnDisable() {
    Selectable::OnDisable();
    EndEdit(false);
}

void InputField::OnPointerClick(PointerEventData& e) {
    if (e.button == 0) ActivateInputField();
}

void InputField::OnSelect() {
    ActivateInputField();
}
void InputField::OnDeselect() {
    EndEdit(false);
}

void InputField::OnTextInput(const std::string& utf8) {
    if (!focused_ || readOnly) return;
    Set(text_ + utf8, true);
}

void InputField::OnKeyDown(Key key) {
    if (!focused_) return;
    switch (key) {
        case Key::Backspace:
            if (!readOnly && !text_.empty()) {
                // Steps back over continuation bytes to remove a whole code point: for "a"
                // followed by C3 A9, cut goes from 2 to 1 and "a" remains.
                size_t cut = text_.size() - 1;
                while (cut > 0 && (static_cast<unsigned char>(text_[cut]) & 0xC0) == 0x80) --cut;
                Set(text_.substr(0, cut), true);
            }
            break;
        case Key::Return:
            // On a read-only multi-line field Return ends the edit, as it does on a single line.
            if (lineType == LineType::MultiLineNewline && !readOnly) {
                Set(text_ + "\n", true);
            } else {
                EndEdit(false);
            }
            break;
        case Key::Escape:
            EndEdit(true);
            break;
        default:
            break;
    }
}

void InputField::Fields(FieldList<InputField>& f) {
    SelectableFields(f);
    EW_FIELDS(f, InputField, textComponent, placeholder, characterLimit, lineType, readOnly)
        .Add("text", &InputField::text_);
}

EW_COMPONENT(InputField);

}  // namespace eng
