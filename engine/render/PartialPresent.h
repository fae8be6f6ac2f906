#pragma once

namespace eng {

// Showing only parts of a frame on an X11 desktop through GLX_MESA_copy_sub_buffer: the
// parts are copied from the back buffer to the window, and the back buffer, never swapped,
// keeps its pixels for the next frame. Kept apart so no X11 header reaches the rest.
namespace partial_present {
// True when the current GL context is GLX's and offers the copy.
bool Available();
// Copies one rectangle (window pixels, origin at the bottom-left) to the window.
void Copy(int x, int y, int w, int h);
}  // namespace partial_present

}  // namespace eng
