#pragma once
#include <string>

#include "engine/core/Math.h"
#include "engine/input/Key.h"

namespace eng {

// What a screen overlay draws with, in window pixels from the top-left.
class OverlayPainter {
public:
    virtual ~OverlayPainter() = default;
    virtual Vec2 ScreenSize() const = 0;
    virtual void Fill(const Vec4& rect, const Color& color) = 0;  // x, y, width, height
    // The size of one line of text at a pixel size; zero when no font is there.
    virtual Vec2 MeasureText(const std::string& text, int pixelSize) = 0;
    virtual void DrawText(const std::string& text, int pixelSize, const Color& color, Vec2 topLeft) = 0;
};

// Something outside the scenes that covers the screen while it is up, such as
// the desktop stand-ins' advert and store dialogs. Every live overlay is asked
// to draw after the rest of the frame, lower layers first; one with nothing to
// show draws nothing. An overlay is drawn for as long as the object lives.
class ScreenOverlay {
public:
    explicit ScreenOverlay(int layer);
    virtual ~ScreenOverlay();
    ScreenOverlay(const ScreenOverlay&) = delete;
    ScreenOverlay& operator=(const ScreenOverlay&) = delete;

    virtual void DrawOverlay(OverlayPainter& painter) = 0;
    static void DrawAll(OverlayPainter& painter);

    // Whether it covers the screen now. While one does, the input layer hands
    // it every key and lets no pointer event through to the game, as a phone's
    // advert or store dialog takes the screen from the app below.
    virtual bool Covers() const { return false; }
    // A key pressed while this is the top covering overlay.
    virtual void OnKey(Key) {}
    // The top-most overlay that covers the screen now, or null.
    static ScreenOverlay* TopCovering();

protected:
    // The stand-ins' dialog look: the screen dimmed, a title above the middle
    // and a smaller line below it.
    static void DrawDialog(OverlayPainter& painter, const std::string& title, const std::string& line);

private:
    int layer_;
};

}  // namespace eng
