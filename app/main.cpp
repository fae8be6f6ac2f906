// The game's executable: a desktop window by default, or headless.
#include <SDL.h>

#include <charconv>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioSystem.h"
#include "engine/audio/MixerAudioBackend.h"
#include "engine/core/Assets.h"
#include "engine/core/Driver.h"
#include "engine/core/Log.h"
#include "engine/core/Prefab.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/platform/LogFile.h"
#include "engine/platform/Settings.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/SpritePrefetch.h"
#include "engine/render/Window.h"
#include "game/core/Resource.h"

namespace {

// The game's first scene: the start-up objects, then the loading page that brings up the hub.
constexpr const char* kBootScene = "BootScene";

struct Options {
    bool headless = false;
    long frames = -1;
    std::string screenshot;
    std::string configDir;
    std::string assetsDir;
    std::string logFile;
    std::vector<std::string> settings;
};

void Usage(std::FILE* to) {
    std::fprintf(to,
                 "usage: emberwatch [options]\n"
                 "  --headless          run with no display through the fixed-step driver\n"
                 "  --frames N          stop after N frames and exit\n"
                 "  --screenshot FILE   render (offscreen when there is no display), write a PNG after\n"
                 "                      --frames N frames (default 60) and exit\n"
                 "  --set key=value     override a setting\n"
                 "  --config DIR        read settings.json from DIR (default: the XDG config folder)\n"
                 "  --assets DIR        read the game's content from DIR (default: assets/ beside the\n"
                 "                      executable, else the installed data folder)\n"
                 "  --log FILE          also write the log to FILE\n");
}

// The frame count the drivers take (an int): values past it are refused, never wrapped.
constexpr int kMaxFrames = std::numeric_limits<int>::max();

bool ParseFrames(const char* text, long& frames) {
    const std::string_view v(text);
    long long n = 0;
    const auto res = std::from_chars(v.data(), v.data() + v.size(), n);
    if (v.empty() || res.ec != std::errc() || res.ptr != v.data() + v.size()) return false;
    if (n < 0 || n > kMaxFrames) return false;
    frames = static_cast<long>(n);
    return true;
}

bool Parse(int argc, char** argv, Options& o) {
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        auto next = [&](const char* what) -> const char* {
            if (i + 1 >= argc) {
                std::fprintf(stderr, "emberwatch: %s needs a value\n", what);
                return nullptr;
            }
            return argv[++i];
        };
        if (a == "--headless") {
            o.headless = true;
        } else if (a == "--frames") {
            const char* v = next("--frames");
            if (!v) return false;
            if (!ParseFrames(v, o.frames)) {
                std::fprintf(stderr, "emberwatch: --frames wants a whole number from 0 to %d, not '%s'\n",
                             kMaxFrames, v);
                return false;
            }
        } else if (a == "--screenshot") {
            const char* v = next("--screenshot");
            if (!v) return false;
            o.screenshot = v;
        } else if (a == "--config") {
            const char* v = next("--config");
            if (!v) return false;
            o.configDir = v;
        } else if (a == "--assets") {
            const char* v = next("--assets");
            if (!v) return false;
            o.assetsDir = v;
        } else if (a == "--log") {
            const char* v = next("--log");
            if (!v) return false;
            o.logFile = v;
        } else if (a == "--set") {
            const char* v = next("--set");
            if (!v) return false;
            o.settings.push_back(v);
        } else if (a == "--help" || a == "-h") {
            Usage(stdout);
            std::exit(0);
        } else {
            std::fprintf(stderr, "emberwatch: unknown option '%s'\n", a.c_str());
            return false;
        }
    }
    return true;
}

// The settings file, then the command line's overrides; a refused value is
// reported and its default stays, so the game still starts.
void LoadSettings(const Options& o) {
    const std::string dir = o.configDir.empty() ? eng::Settings::DefaultConfigDir() : o.configDir;
    // The settings name the log file, so their own warnings come before it is open: keep them for it.
    std::vector<eng::LogCapture::Entry> early;
    {
        eng::LogCapture capture;
        eng::Settings::Load(dir, o.settings);
        early = capture.entries();
    }
    if (!o.logFile.empty()) {
        eng::LogFile::Open(o.logFile);
    } else {
        eng::LogFile::OpenFromSettings();
    }
    eng::LogFile::Replay(early);
}

// Something the game cannot run without is missing: the run ends with its message.
bool Failed() {
    const std::string& why = eng::Log::FatalMessage();
    if (why.empty()) return false;
    std::fprintf(stderr, "emberwatch: %s\n", why.c_str());
    return true;
}

// The content folder: --assets, else beside the executable, else the installed
// data folder. False (and a message) when there is none to read.
bool FindAssets(const Options& o) {
    std::error_code ec;
    if (!o.assetsDir.empty() && !std::filesystem::is_directory(o.assetsDir, ec)) {
        std::fprintf(stderr, "emberwatch: the content folder '%s' is not a folder\n", o.assetsDir.c_str());
        return false;
    }
    const std::string root = !o.assetsDir.empty()
                                 ? o.assetsDir
                                 : eng::Assets::FindRoot(eng::Assets::ExecutableDir(), EW_INSTALLED_ASSETS);
    if (root.empty()) {
        std::fprintf(stderr,
                     "emberwatch: no content folder: neither assets/ beside the executable nor %s from "
                     "it; give one with --assets DIR\n",
                     EW_INSTALLED_ASSETS);
        return false;
    }
    eng::Assets::SetRoot(root);
    return true;
}

eng::WorldConfig WorldSettings() {
    eng::WorldConfig cfg;
    if (auto seed = eng::Settings::Seed()) {
        cfg.seed = *seed;
        cfg.seedFromClock = false;
    }
    return cfg;
}

// Loads the boot scene; false (and a message) when the content has none.
bool BootGame(eng::World& world) {
    if (!world.HasScene(kBootScene) ||
        (eng::SceneFileExists(kBootScene) && !eng::SceneFileReadable(kBootScene))) {
        std::fprintf(stderr, "emberwatch: the content folder %s has no readable scene '%s'\n",
                     eng::Assets::Root().c_str(), kBootScene);
        return false;
    }
    world.LoadScene(kBootScene);
    return !Failed();
}

int RunHeadless(const Options& o) {
    eng::ManualRealClock clock;
    eng::WorldConfig cfg = WorldSettings();
    cfg.realClock = &clock;
    eng::World world(cfg);
    if (!BootGame(world)) return 1;
    eng::FixedStepDriver driver(world, &clock);
    // No end given: keep the game's own pace instead of spinning a core.
    eng::SystemRealClock wall;
    eng::FrameCap cap(wall);
    for (long f = 0; o.frames < 0 || f < o.frames; ++f) {
        driver.Frame();
        if (Failed()) return 1;
        if (o.frames < 0) cap.Wait(60);
    }
    world.AppQuit();
    return 0;
}

int RunWindow(const Options& o) {
    const bool offscreen = !o.screenshot.empty() && !eng::Window::DisplayAvailable();
    // The loading page's pictures decode while the window opens.
    eng::SpritePrefetch::Enable(true);
    eng::SpritePrefetch::Start(eng::SpritePrefetch::NamedInScene(kBootScene));
    eng::Window window;
    std::string err;
    if (!window.Open("Ember Watch", 1280, 720, offscreen, &err)) {
        std::fprintf(stderr, "emberwatch: cannot open a window: %s\n", err.c_str());
        return 1;
    }
    eng::World world(WorldSettings());
    eng::SceneRenderer renderer;
    if (!renderer.Init(window.width(), window.height())) {
        std::fprintf(stderr, "emberwatch: OpenGL 3.3 set-up failed\n");
        return 1;
    }
    renderer.DrawIntoWindow(window.canShowParts());
    // A player hears the game; without a sound device the mixer falls back to silence.
    if (o.screenshot.empty()) eng::AudioSystem::Get().UseMixerBackend();
    if (!BootGame(world)) return 1;
    eng::Time::SetTargetFrameRate(60);

    bool minimised = false;
    // The window shows the kept frame again when the desktop asks, even if nothing changed.
    bool exposed = true;
    eng::WindowEvents ev;
    ev.onResize = [&](int w, int h) { renderer.Resize(w, h); };
    ev.onExpose = [&] { exposed = true; };
    // The mouse is the finger: screen points count from the bottom-left.
    auto toScreen = [&](eng::Vec2 p) { return eng::Vec2(p.x, static_cast<float>(window.height()) - p.y); };
    bool fingerDown = false;
    ev.onPointerButton = [&](bool down, eng::Vec2 p) {
        fingerDown = down;
        down ? eng::Input::PointerDown(0, toScreen(p)) : eng::Input::PointerUp(0, toScreen(p));
    };
    ev.onPointerMove = [&](eng::Vec2 p) {
        if (fingerDown) eng::Input::PointerMove(0, toScreen(p));
    };
    // Whatever covers the screen (an advert, the purchase confirmation) takes
    // these before the game: the input layer hands them on.
    ev.onBack = [] {
        eng::Input::KeyDown(eng::Key::Escape);
        eng::Input::KeyUp(eng::Key::Escape);
    };
    ev.onText = [](const std::string& utf8) { eng::Input::TextInput(utf8); };
    ev.onKey = [](eng::Key k, bool down) { down ? eng::Input::KeyDown(k) : eng::Input::KeyUp(k); };
    ev.onMinimise = [&](bool m) {
        minimised = m;
        if (!m) exposed = true;
        world.AppPause(m);
        world.AppFocus(!m);
    };
    const long frames = !o.screenshot.empty() && o.frames < 0 ? 60 : o.frames;
    eng::SystemRealClock wall;
    eng::FrameCap cap(wall);
    auto last = std::chrono::steady_clock::now();
    for (long f = 0; frames < 0 || f < frames; ++f) {
        if (!window.Pump(ev)) break;
        const auto now = std::chrono::steady_clock::now();
        double dt = std::chrono::duration<double>(now - last).count();
        last = now;
        if (!o.screenshot.empty()) dt = 1.0 / 60;  // screenshots are of a repeatable frame
        world.Step(dt > 0.1 ? 0.1 : dt);
        if (Failed()) return 1;
        // A frame in which nothing drawn changed is not drawn: a still screen costs
        // the game's step and no rendering. Where the window can show parts of the frame,
        // only the parts drawn again go to the screen.
        if (!minimised) {
            const bool changed = renderer.Render();
            if (window.canShowParts()) {
                if (exposed) {
                    window.ShowParts({{0, 0, window.width(), window.height()}});
                } else if (changed) {
                    window.ShowParts(renderer.lastDrawn());
                }
            } else if (changed || exposed) {
                renderer.Show();
                window.Present();
            }
            exposed = false;
        }
        if (o.screenshot.empty()) cap.Wait(eng::Time::targetFrameRate());
    }
    world.AppQuit();
    if (!o.screenshot.empty()) {
        renderer.Render();
        auto px = renderer.gl().ReadPixels();
        if (!eng::WritePng(o.screenshot, renderer.gl().width(), renderer.gl().height(), px.data())) {
            std::fprintf(stderr, "emberwatch: could not write %s\n", o.screenshot.c_str());
            return 1;
        }
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    Options o;
    if (!Parse(argc, argv, o)) {
        Usage(stderr);
        return 2;
    }
    // The GL and sound libraries load beside the rest of the start-up instead of in its way.
    if (!o.headless && o.screenshot.empty()) {
        eng::Window::PreloadGl();
        eng::MixerAudioBackend::Preload();
    }
    if (!FindAssets(o)) return 1;
    LoadSettings(o);
    // The tables and models the boot scene reads are parsed while the window opens.
    eng::Assets::Prefetch(Resource::StartupJson());
    if (o.headless) return RunHeadless(o);
    if (o.screenshot.empty() && !eng::Window::DisplayAvailable()) {
        std::fprintf(stderr,
                     "emberwatch: no display found (DISPLAY is not set).\n"
                     "  Run without a display:   scripts/play --headless [--frames N]\n"
                     "  Render a picture:        scripts/play --screenshot out.png --frames N\n"
                     "  Or start a virtual one:  xvfb-run -s '-screen 0 1280x720x24' scripts/play\n");
        return 1;
    }
    return RunWindow(o);
}
