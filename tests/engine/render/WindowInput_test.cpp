/*
 * Pushes hand-made SDL text and key events into the queue, pumps the window once and checks which
 * callback each one reached. SetUp has to open the window and empty the queue first, so that the
 * text, key list and count gathered by the callbacks come from the pushed events.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "engine/render/Window.h"

namespace eng {
namespace {

// What the window hands on from the system's event queue.
class WindowInput : public ::testing::Test {
protected:
    void SetUp() override {
        std::string err;
        if (!window_.Open("test", 64, 64, true, &err)) GTEST_SKIP() << "no window here: " << err;
        // Opening a window can queue events of its own; pumping first brings them in, so the flush
        // drops them too.
        SDL_PumpEvents();
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
        ev_.onText = [this](const std::string& t) { text_ += t; };
        ev_.onKey = [this](Key k, bool down) { keys_.emplace_back(k, down); };
        ev_.onBack = [this] { ++backs_; };
    }
    static void PushText(const char* utf8) {
        SDL_Event e{};
        e.type = SDL_TEXTINPUT;
        // The event is zeroed and the last byte is never written, so the text stays
        // null-terminated; a longer string would be cut.
        std::strncpy(e.text.text, utf8, sizeof e.text.text - 1);
        SDL_PushEvent(&e);
    }
    static void PushKey(SDL_Keycode k, bool down) {
        SDL_Event e{};
        e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
        e.key.keysym.sym = k;
        SDL_PushEvent(&e);
    }

    Window window_;
    WindowEvents ev_;
    std::string text_;
    std::vector<std::pair<Key, bool>> keys_;
    int backs_ = 0;
};

TEST_F(WindowInput, TypedTextAndEditingKeysReachTheGame) {
    PushText("Ab");
    PushText("\xe4\xb8\xad");  // one Chinese character, three bytes
    PushKey(SDLK_BACKSPACE, true);
    PushKey(SDLK_BACKSPACE, false);
    PushKey(SDLK_RETURN, true);
    PushKey(SDLK_a, true);  // a letter arrives as text, not as a key
    PushKey(SDLK_ESCAPE, true);
    ASSERT_TRUE(window_.Pump(ev_));
    EXPECT_EQ(text_, "Ab\xe4\xb8\xad");
    const std::vector<std::pair<Key, bool>> want = {
        {Key::Backspace, true}, {Key::Backspace, false}, {Key::Return, true}};
    EXPECT_EQ(keys_, want);
    EXPECT_EQ(backs_, 1) << "Escape is the back key only";
}

}  // namespace
}  // namespace eng
