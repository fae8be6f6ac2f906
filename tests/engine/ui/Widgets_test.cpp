/*
 * Exercises the interactive widgets by calling their methods directly: slider, toggle group,
 * button, input field and scroll rect. Most tests attach a listener that records what it hears,
 * then compare the record with the calls made, so both the resulting state and the number and
 * order of events are checked. Widgets are wired to their parts, such as a fill, label or content,
 * before they are driven.
 */
#include "engine/input/EventSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "tests/engine/ui/UiTestKit.h"

namespace eng::test {
namespace {

class Widgets : public UiFixture {};

TEST_F(Widgets, SliderReportsEveryChangeIncludingProgrammaticOnes) {
    GameObject* s =
        MakeRect("Slider", nullptr, {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {200, 20}, {0, 0}});
    GameObject* fill = MakeRect("Fill", s, {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}});
    auto* slider = s->AddComponent<Slider>();
    slider->fillRect = fill;
    std::vector<float> seen;
    slider->onValueChanged.AddListener([&](float v) { seen.push_back(v); });

    slider->SetValue(0.25f);
    slider->SetValue(0.25f);  // no change, no call
    slider->SetValue(7);      // clamped
    slider->SetValue(-1);
    slider->SetValueWithoutNotify(0.5f);
    // The repeated 0.25 adds nothing, 7 is held to 1 and -1 to 0, and the silent setter leaves no
    // entry although the value does change.
    EXPECT_EQ(seen, (std::vector<float>{0.25f, 1, 0}));
    EXPECT_FLOAT_EQ(slider->value(), 0.5f);
    // The fill covers the value's share of the track.
    EXPECT_FLOAT_EQ(fill->transform().rect()->anchorMax.x, 0.5f);
    // Half of the 200 wide track.
    EXPECT_NEAR(ScreenRectOf(fill).width, 100, 1e-3f);

    // With whole numbers on, 3.6 rounds to 4, which is 4 / 10 = 0.4 of the new range.
    slider->maxValue = 10;
    slider->wholeNumbers = true;
    slider->SetValue(3.6f);
    EXPECT_FLOAT_EQ(slider->value(), 4);
    EXPECT_FLOAT_EQ(slider->normalizedValue(), 0.4f);
    // NaN compares false with everything and would slip through a plain clamp; it has to end at
    // the minimum.
    slider->SetValue(NAN);
    EXPECT_FLOAT_EQ(slider->value(), 0);

    // A filled image is filled instead of stretched.
    auto* img = fill->AddComponent<Image>();
    img->type = Image::Type::Filled;
    slider->SetValue(5);
    EXPECT_FLOAT_EQ(img->fillAmount(), 0.5f);
    // The anchor is back at full width. If the rect were also cut to half, the half-filled image
    // would show a quarter.
    EXPECT_FLOAT_EQ(fill->transform().rect()->anchorMax.x, 1);
}

TEST_F(Widgets, ToggleGroupKeepsOneOnUnlessSwitchOffIsAllowed) {
    GameObject* root = MakeRect("Flags", nullptr, {});
    auto* group = root->AddComponent<ToggleGroup>();
    std::vector<Toggle*> t;
    std::vector<std::string> log;
    for (int i = 0; i < 3; ++i) {
        Toggle* x = MakeRect("T" + std::to_string(i), root, {})->AddComponent<Toggle>();
        // Joining the group switches nothing on yet; that waits for the step after the loop.
        x->SetGroup(group);
        x->onValueChanged.AddListener(
            [&log, i](bool on) { log.push_back(std::to_string(i) + (on ? "+" : "-")); });
        t.push_back(x);
    }
    Step();  // the group's start switches its first toggle on
    EXPECT_TRUE(t[0]->isOn());
    EXPECT_EQ(log, (std::vector<std::string>{"0+"}));

    log.clear();
    t[2]->SetIsOn(true);
    // The old toggle goes off before the new one reports on, so a listener hears the group pass
    // from 0 to 2 in that order.
    EXPECT_EQ(log, (std::vector<std::string>{"0-", "2+"}));
    EXPECT_EQ(group->ActiveToggles(), (std::vector<Toggle*>{t[2]}));

    // The one that is on cannot be switched off, by code or by a click.
    log.clear();
    t[2]->SetIsOn(false);
    EXPECT_TRUE(t[2]->isOn());
    PointerEventData click;
    t[2]->OnPointerClick(click);
    EXPECT_TRUE(t[2]->isOn());
    EXPECT_TRUE(log.empty());

    group->allowSwitchOff = true;
    t[2]->OnPointerClick(click);
    EXPECT_FALSE(t[2]->isOn());
    EXPECT_FALSE(group->AnyTogglesOn());

    // Forbidding switch-off while none is on is allowed; the rule matters again once toggle 1 is
    // on.
    group->allowSwitchOff = false;
    t[1]->SetIsOn(true);
    log.clear();
    // This call goes past the rule that the last toggle stays on. It still sends the event for the
    // one that was on, and the flag reads false afterwards.
    group->SetAllTogglesOff();
    EXPECT_FALSE(group->AnyTogglesOn());
    EXPECT_EQ(log, (std::vector<std::string>{"1-"}));
    EXPECT_FALSE(group->allowSwitchOff);

    // A check mark shows the state.
    auto* check = MakeRect("Check", t[0]->gameObject(), {})->AddComponent<Image>();
    t[0]->graphic = check;
    t[0]->SetIsOn(true);
    EXPECT_FLOAT_EQ(check->canvasAlpha(), 1);
    // Toggle 0 is not touched here: the group switches it off, and its check mark must follow.
    t[1]->SetIsOn(true);
    EXPECT_FLOAT_EQ(check->canvasAlpha(), 0);
}

// The first press is the one that counts. The other three are blocked in turn by the button's own
// flag, by the canvas group on its parent, and by its object being inactive; each block is lifted
// before the next, so the three are tested apart.
TEST_F(Widgets, ButtonClicksOnlyWhileInteractable) {
    GameObject* panel = MakeRect("Panel", nullptr, {});
    auto* group = panel->AddComponent<CanvasGroup>();
    auto* b = MakeRect("Btn", panel, {})->AddComponent<Button>();
    int clicks = 0;
    b->onClick.AddListener([&] { ++clicks; });
    b->Press();
    b->interactable = false;
    b->Press();
    b->interactable = true;
    group->interactable = false;
    b->Press();
    // The button's own flag is true at this point, so the state has to come from the group above
    // it.
    EXPECT_EQ(b->state(), Selectable::State::Disabled);
    group->interactable = true;
    b->gameObject()->SetActive(false);
    b->Press();
    EXPECT_EQ(clicks, 1);
}

// The first press reaches both listeners, the second only the free one, and the third neither: 1
// and 2 calls. The count of 0 shows that the entry bound to the destroyed owner was dropped too,
// not merely skipped.
TEST_F(Widgets, ListenersBoundToAnOwnerStopWithIt) {
    auto* b = MakeRect("Btn", nullptr, {})->AddComponent<Button>();
    GameObject* screen = GameObject::Create("Screen");
    int heard = 0, free = 0;
    b->onClick.AddListener(screen, [&] { ++heard; });
    const auto id = b->onClick.AddListener([&] { ++free; });
    b->Press();
    Destroy(screen);
    // Lets the destruction finish before the next press.
    Step();
    b->Press();
    b->onClick.RemoveListener(id);
    b->Press();
    EXPECT_EQ(heard, 1);
    EXPECT_EQ(free, 2);
    EXPECT_EQ(b->onClick.listenerCount(), 0);
}

TEST_F(Widgets, InputFieldKeepsCleanTextWithinItsLimit) {
    auto* label = MakeRect("Text", nullptr, {})->AddComponent<Text>();
    auto* hint = MakeRect("Placeholder", nullptr, {})->AddComponent<Text>();
    auto* field = MakeRect("Input", nullptr, {})->AddComponent<InputField>();
    field->textComponent = label;
    field->placeholder = hint;
    field->characterLimit = 5;
    std::vector<std::string> changes;
    field->onValueChanged.AddListener([&](const std::string& s) { changes.push_back(s); });

    // Input beside the text the field should keep. The cases run on one field, and each `SetText`
    // replaces what the last one left.
    struct Case {
        std::string in, out;
    } cases[] = {
        {"abc", "abc"},
        {"abcdefgh", "abcde"},
        {"héllo wörld", "héllo"},  // the limit counts characters, not bytes
        {"名前をつける", "名前をつけ"},
        {"a\nb\tc\x01", "abc"},             // no control characters on one line
        {std::string("x\xff\xfey"), "xy"},  // stray bytes dropped
        {std::string("\xc0\xafz"), "z"},    // an overlong '/' is no character
        {"<color=#FF0000>Bob", "<colo"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.in);
        field->SetText(c.in);
        EXPECT_EQ(field->text(), c.out);
        EXPECT_LE(InputField::CharacterCount(field->text()), 5);
    }
    // The label shows the text as typed, markup and all.
    EXPECT_EQ(label->plainText(), "<colo");
    EXPECT_FALSE(hint->enabled());
    // The placeholder shows only while the field is empty, so it comes back here.
    field->SetText("");
    EXPECT_TRUE(hint->enabled());

    // Typing while focused; backspace removes whole characters; return ends the edit.
    std::vector<std::string> ended;
    field->onEndEdit.AddListener([&](const std::string& s) { ended.push_back(s); });
    field->OnTextInput("ignored");  // not focused yet
    EXPECT_EQ(field->text(), "");
    field->ActivateInputField();
    // Focus also makes the field the event system's selected object; ending the edit clears that
    // again below.
    EXPECT_EQ(EventSystem::current().currentSelectedGameObject(), field->gameObject());
    field->OnTextInput("ab");
    // This letter takes two bytes in UTF-8, so a backspace that removed one byte would leave a
    // broken character.
    field->OnTextInput("ç");
    field->OnKeyDown(Key::Backspace);
    // With "ab" kept there is room for three more characters, so "cde" goes in and "fg" is cut.
    field->OnTextInput("cdefg");
    EXPECT_EQ(field->text(), "abcde");
    field->OnKeyDown(Key::Return);
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(ended, (std::vector<std::string>{"abcde"}));
    EXPECT_EQ(EventSystem::current().currentSelectedGameObject(), nullptr);

    // Escape puts back what the edit started with.
    field->ActivateInputField();
    // The text is "abcd" for a moment; Escape must undo that.
    field->OnKeyDown(Key::Backspace);
    field->OnKeyDown(Key::Escape);
    EXPECT_EQ(field->text(), "abcde");
    EXPECT_EQ(ended.back(), "abcde");
}

// The content is 1000 high in a 300 view, so it can travel 700. Its anchor and pivot are at the
// top, which makes its anchored y the distance scrolled down: 0 at position 1, 350 at 0.5 and 700
// at position 0.
TEST_F(Widgets, ScrollRectNormalisedPositionMovesTheContentWithinBounds) {
    GameObject* view =
        MakeRect("View", nullptr, {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {200, 300}, {0, 0}});
    GameObject* content = MakeRect("Content", view, {{0, 1}, {1, 1}, {0.5f, 1}, {0, 1000}, {0, 0}});
    auto* sr = view->AddComponent<ScrollRect>();
    sr->content = content;
    sr->horizontal = false;
    std::vector<float> seen;
    sr->onValueChanged.AddListener([&](Vec2 v) { seen.push_back(v.y); });

    // Content top at the view's top: the view shows the top, 1.
    EXPECT_NEAR(sr->verticalNormalizedPosition(), 1, 1e-5f);
    sr->SetVerticalNormalizedPosition(0);
    EXPECT_NEAR(RectLayout::GetAnchoredPosition(content->transform()).y, 700, 1e-3f);
    EXPECT_NEAR(sr->verticalNormalizedPosition(), 0, 1e-5f);
    sr->SetVerticalNormalizedPosition(0.5f);
    EXPECT_NEAR(RectLayout::GetAnchoredPosition(content->transform()).y, 350, 1e-3f);
    // Clamped: dragging past the end stops at the bottom edge.
    sr->ScrollBy(Vec2(0, 5000));
    EXPECT_NEAR(RectLayout::GetAnchoredPosition(content->transform()).y, 700, 1e-3f);
    sr->ScrollBy(Vec2(0, -5000));
    EXPECT_NEAR(RectLayout::GetAnchoredPosition(content->transform()).y, 0, 1e-3f);
    // One event per move, holding the clamped position: the two large scrolls report 0 and 1.
    EXPECT_EQ(seen, (std::vector<float>{0, 0.5f, 0, 1}));
    // Horizontal moves are off.
    sr->ScrollBy(Vec2(100, 0));
    EXPECT_NEAR(RectLayout::GetAnchoredPosition(content->transform()).x, 0, 1e-3f);
}

}  // namespace
}  // namespace eng::test
