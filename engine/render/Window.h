#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/input/Key.h"
#include "engine/render/GlRenderer.h"

namespace eng {

// What the desktop tells the game, already turned into the phone's terms.
struct WindowEvents {
    std::function<void(bool down, Vec2 pos)> onPointerButton;  // left button = finger
    std::function<void(Vec2 pos)> onPointerMove;
    std::function<void()> onBack;                         // Escape = the phone's back key
    std::function<void(const std::string& utf8)> onText;  // typed text, for text fields
    std::function<void(Key key, bool down)> onKey;        // editing keys; Enter also answers the stand-ins
    std::function<void(bool minimised)> onMinimise;       // pause/resume and focus
    std::function<void(int w, int h)> onResize;
    std::function<void()> onExpose;  // the desktop lost the window's pixels: show the frame again
    std::function<void()> onQuit;
};

// The SDL2 window with an OpenGL 3.3 core context.
class Window {
public:
    ~Window();
    // offscreen: no visible window (SDL's offscreen driver); the frame is still rendered.
    bool Open(const std::string& title, int w, int h, bool offscreen, std::string* error);
    // Delivers pending events; false once the window was asked to close.
    bool Pump(const WindowEvents& ev);
    // Swaps the whole back buffer onto the window.
    void Present();
    // True when parts of the back buffer can be shown on their own (an X11 desktop whose GL
    // offers it); the back buffer then keeps its pixels between frames, as long as Present
    // is not called.
    bool canShowParts() const { return showParts_; }
    // Shows these parts of the back buffer (whole pixels from the top-left) on the window.
    void ShowParts(const std::vector<PixelBox>& boxes);
    int width() const { return w_; }
    int height() const { return h_; }
    // True when a desktop display can be reached.
    static bool DisplayAvailable();
    // Starts loading the GL libraries the first window will open (the GL dispatcher, Mesa's
    // GLX and its driver, which brings the shader compiler) on a worker thread, so that
    // their linking, a good part of opening a window, runs beside the rest of the
    // start-up. The window opens as well without it; a library not found is left to it.
    static void PreloadGl();

private:
    void* window_ = nullptr;
    void* context_ = nullptr;
    int w_ = 0, h_ = 0;
    bool open_ = false;
    bool showParts_ = false;
};

// Writes RGBA rows (top first) to a PNG; false on failure.
bool WritePng(const std::string& path, int w, int h, const unsigned char* rgba);

}  // namespace eng
