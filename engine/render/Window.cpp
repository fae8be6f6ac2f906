/*
 * Wraps an SDL window and its OpenGL context: Open creates both, Pump turns SDL's event queue into
 * WindowEvents callbacks, and Present or ShowParts puts a drawn frame on the window. Open has to
 * succeed before the others are of use. The drawable size in w_ and h_ is set by Open, refreshed
 * by Pump on a size change and used by ShowParts to flip rows. PreloadGl needs no window and can
 * run before Open.
 */
#include "engine/render/Window.h"

#include <SDL.h>
#include <dlfcn.h>
#include <stb/stb_image_write.h>

#include <cstdlib>
#include <future>
#include <mutex>
#include <string>

#include "engine/render/PartialPresent.h"

namespace eng {

// Releases in the reverse order of Open. Each step has its own check because an Open that failed
// halfway leaves what it had made to be released here.
Window::~Window() {
    if (context_) SDL_GL_DeleteContext(static_cast<SDL_GLContext>(context_));
    if (window_) SDL_DestroyWindow(static_cast<SDL_Window*>(window_));
    if (open_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

// Looks at the environment only and connects to nothing. A variable that is set but empty counts
// as no display.
bool Window::DisplayAvailable() {
    const char* d = std::getenv("DISPLAY");
    const char* wl = std::getenv("WAYLAND_DISPLAY");
    return (d && *d) || (wl && *wl);
}

namespace {
// Where Mesa looks for its drivers: the first folder of LIBGL_DRIVERS_PATH, else dri/ beside
// its GLX library.
std::string DriverFolder(void* glx) {
    if (const char* env = std::getenv("LIBGL_DRIVERS_PATH"); env && *env) {
        const std::string all = env;
        // Without a colon, find gives npos and substr returns the whole string; "/a/dri:/b/dri"
        // gives "/a/dri".
        return all.substr(0, all.find(':'));
    }
    // The symbol is wanted only for its address, from which dladdr tells the path of the library
    // that holds it.
    void* sym = glx ? dlsym(glx, "__glx_Main") : nullptr;
    Dl_info info{};
    if (!sym || !dladdr(sym, &info) || !info.dli_fname) return {};
    const std::string lib = info.dli_fname;
    const auto slash = lib.find_last_of('/');
    // "/usr/lib/libGLX_mesa.so.0" gives "/usr/lib/dri"; a path without a slash gives an empty
    // string, which the caller takes as unknown.
    return slash == std::string::npos ? std::string() : lib.substr(0, slash) + "/dri";
}

void LoadGlLibraries() {
    // The same libraries with the same flags their loaders use: SDL for libGL, the GL
    // dispatcher for the vendor's GLX, Mesa for its driver. Every Mesa driver is one file
    // under several names, so the software one stands for whichever is picked. The handles
    // stay open, as the window's own would.
    dlopen("libGL.so.1", RTLD_NOW | RTLD_LOCAL);
    void* glx = dlopen("libGLX_mesa.so.0", RTLD_LAZY | RTLD_LOCAL);
    const std::string folder = DriverFolder(glx);
    // With an empty folder the path would become "/swrast_dri.so", in the root folder, so the
    // driver is skipped.
    if (!folder.empty()) dlopen((folder + "/swrast_dri.so").c_str(), RTLD_NOW | RTLD_GLOBAL);
}
}  // namespace

void Window::PreloadGl() {
    static std::once_flag once;
    // A future from std::async waits for its task when destroyed. Kept static, it lets PreloadGl
    // return at once; a local one would make the caller wait for the loading.
    static std::future<void> loading;
    std::call_once(once, [] { loading = std::async(std::launch::async, LoadGlLibraries); });
}

bool Window::Open(const std::string& title, int w, int h, bool offscreen, std::string* error) {
    // SDL reads this variable when the video subsystem starts, so it has to be set before the init
    // below.
    if (offscreen) setenv("SDL_VIDEODRIVER", "offscreen", 1);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        if (error) *error = SDL_GetError();
        return false;
    }
    // Set before anything else can fail, so that the destructor shuts the subsystem down after a
    // failed window or context too.
    open_ = true;
    // The GL attributes shape the window as well as the context, so they come before
    // SDL_CreateWindow.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE;
    if (offscreen) flags |= SDL_WINDOW_HIDDEN;
    SDL_Window* win =
        SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h, flags);
    if (!win) {
        if (error) *error = SDL_GetError();
        return false;
    }
    window_ = win;
    SDL_GLContext ctx = SDL_GL_CreateContext(win);
    if (!ctx) {
        if (error) *error = SDL_GetError();
        return false;
    }
    context_ = ctx;
    SDL_GL_SetSwapInterval(0);  // the frame loop paces itself
    SDL_StartTextInput();       // typed text reaches the text fields as SDL_TEXTINPUT
    // Read back from SDL, since the window need not have got the size asked for.
    SDL_GL_GetDrawableSize(win, &w_, &h_);
    showParts_ = !offscreen && partial_present::Available();
    return true;
}

namespace {

// Return and the keypad's Enter become one key. Everything not listed, letters and Escape
// included, gives Unknown, which Pump does not pass on.
Key EditingKey(SDL_Keycode k) {
    switch (k) {
        case SDLK_BACKSPACE:
            return Key::Backspace;
        case SDLK_DELETE:
            return Key::Delete;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            return Key::Return;
        case SDLK_TAB:
            return Key::Tab;
        case SDLK_LEFT:
            return Key::Left;
        case SDLK_RIGHT:
            return Key::Right;
        case SDLK_UP:
            return Key::Up;
        case SDLK_DOWN:
            return Key::Down;
        case SDLK_HOME:
            return Key::Home;
        case SDLK_END:
            return Key::End;
        default:
            return Key::Unknown;
    }
}

}  // namespace

// Empties the queue without waiting for new events. A quit does not end the loop, so events queued
// behind it are still delivered, and the result is false only from the call that met the quit.
bool Window::Pump(const WindowEvents& ev) {
    SDL_Event e;
    bool keepOpen = true;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
            case SDL_QUIT:
                if (ev.onQuit) ev.onQuit();
                keepOpen = false;
                break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP:
                if (e.button.button == SDL_BUTTON_LEFT && ev.onPointerButton)
                    ev.onPointerButton(e.type == SDL_MOUSEBUTTONDOWN,
                                       Vec2(static_cast<float>(e.button.x), static_cast<float>(e.button.y)));
                break;
            case SDL_MOUSEMOTION:
                if (ev.onPointerMove)
                    ev.onPointerMove(Vec2(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)));
                break;
            case SDL_KEYDOWN:
                // Holding Escape sends onBack once, as repeats are dropped. The other editing keys
                // do repeat through onKey.
                if (e.key.keysym.sym == SDLK_ESCAPE && !e.key.repeat && ev.onBack) ev.onBack();
                [[fallthrough]];
            case SDL_KEYUP:
                // Escape already went out as the back key.
                if (const Key k = EditingKey(e.key.keysym.sym); k != Key::Unknown && ev.onKey)
                    ev.onKey(k, e.type == SDL_KEYDOWN);
                break;
            case SDL_TEXTINPUT:
                if (ev.onText) ev.onText(e.text.text);
                break;
            case SDL_WINDOWEVENT:
                if (e.window.event == SDL_WINDOWEVENT_MINIMIZED && ev.onMinimise) ev.onMinimise(true);
                if (e.window.event == SDL_WINDOWEVENT_RESTORED && ev.onMinimise) ev.onMinimise(false);
                if (e.window.event == SDL_WINDOWEVENT_EXPOSED && ev.onExpose) ev.onExpose();
                if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
                    // The size is stored before onResize runs, so width() and height() already
                    // agree with its arguments.
                    SDL_GL_GetDrawableSize(static_cast<SDL_Window*>(window_), &w_, &h_);
                    if (ev.onResize) ev.onResize(w_, h_);
                }
                break;
            default:
                break;
        }
    }
    return keepOpen;
}

void Window::Present() {
    SDL_GL_SwapWindow(static_cast<SDL_Window*>(window_));
}

// Boxes count rows from the top and Copy is given the lower edge counted from the bottom. With h_
// 720, a box from y0 10 to y1 30 is copied from y 690 with height 20. x1 and y1 lie just outside
// the box. A stale h_ would shift every part.
void Window::ShowParts(const std::vector<PixelBox>& boxes) {
    for (const PixelBox& b : boxes) partial_present::Copy(b.x0, h_ - b.y1, b.x1 - b.x0, b.y1 - b.y0);
}

bool WritePng(const std::string& path, int w, int h, const unsigned char* rgba) {
    // Four bytes a pixel and rows without padding: a width of 100 makes a stride of 400 bytes.
    return stbi_write_png(path.c_str(), w, h, 4, rgba, w * 4) != 0;
}

}  // namespace eng
