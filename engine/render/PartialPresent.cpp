/*
 * Wraps one GLX extension; Copy does not test for it, so call it only where Available returned
 * true for the current context.
 */
#include "engine/render/PartialPresent.h"

#include <epoxy/glx.h>

namespace eng::partial_present {

bool Available() {
    Display* d = glXGetCurrentDisplay();
    return d && glXGetCurrentDrawable() &&
           epoxy_has_glx_extension(d, DefaultScreen(d), "GLX_MESA_copy_sub_buffer");
}

void Copy(int x, int y, int w, int h) {
    if (w <= 0 || h <= 0) return;
    glXCopySubBufferMESA(glXGetCurrentDisplay(), glXGetCurrentDrawable(), x, y, w, h);
}

}  // namespace eng::partial_present
