// Loaded into the game with LD_PRELOAD by bench/window-probe: counts the frames the game steps
// (each frame's event pump ends on an empty poll) and the pictures it puts on the screen (the
// X image copies GL makes for a whole swap or a part shown on its own), notes when the first
// picture went out and the longest time between frames, and writes them to $EW_PROBE_FILE as
// one line of "key value" pairs, over and over:
//   first_present_ns 1712345678901234567 first_frame_us 21000 frames 1200 presents 35 longest_gap_us 17020
//   late 0
// A frame later than 25 ms after the one before counts as late (a frame dropped at 60 fps). Gaps are
// timed from the first picture on: the work of the frame that makes it (first_frame_us, from that
// frame's start to its picture) is the end of the launch, with nothing on the screen to drop yet.
// With EW_PROBE_EXIT=first the process ends right after its first picture. With EW_PROBE_TRACE=FILE
// every frame after the first picture adds a line "frame N at T ms gap G ms" (T from the first
// picture) to FILE: a frame-time trace that shows where the late frames fall.
#include <dlfcn.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>

namespace {
struct Probe {
    int fd = -1;
    std::FILE* trace = nullptr;
    bool exitAfterFirst = false;
    long long firstPresent = 0, firstFrame = 0, lastFrame = 0;
    long long frames = 0, presents = 0, longestGap = 0, late = 0;
    Probe() {
        if (const char* path = std::getenv("EW_PROBE_FILE"))
            fd = open(path, O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (const char* path = std::getenv("EW_PROBE_TRACE")) trace = std::fopen(path, "w");
        const char* e = std::getenv("EW_PROBE_EXIT");
        exitAfterFirst = e && std::strcmp(e, "first") == 0;
    }
    static long long Now(clockid_t c) {
        timespec ts{};
        clock_gettime(c, &ts);
        return static_cast<long long>(ts.tv_sec) * 1000000000LL + ts.tv_nsec;
    }
    void Presented() {
        if (presents++ == 0) {
            firstPresent = Now(CLOCK_REALTIME);
            const long long now = Now(CLOCK_MONOTONIC);
            if (lastFrame) firstFrame = now - lastFrame;
            lastFrame = now;
            Write();
            if (exitAfterFirst) _exit(0);
        }
    }
    void Write() {
        if (fd < 0) return;
        char line[256];
        const int n =
            std::snprintf(line, sizeof line,
                          "first_present_ns %lld first_frame_us %lld frames %lld presents %lld "
                          "longest_gap_us %lld late %lld\n",
                          firstPresent, firstFrame / 1000, frames, presents, longestGap / 1000, late);
        if (n > 0 && ftruncate(fd, 0) == 0) (void)!pwrite(fd, line, static_cast<size_t>(n), 0);
    }
};
Probe& P() {
    static Probe p;
    return p;
}
template <class F>
F Next(const char* name) {
    return reinterpret_cast<F>(dlsym(RTLD_NEXT, name));
}
}  // namespace

extern "C" {
union SDL_Event;

// The ways Mesa's software GL puts a picture on an X window.
int XPutImage(void* d, unsigned long w, void* gc, void* img, int sx, int sy, int dx, int dy, unsigned int wd,
              unsigned int ht) {
    static auto real =
        Next<int (*)(void*, unsigned long, void*, void*, int, int, int, int, unsigned int, unsigned int)>(
            "XPutImage");
    const int r = real(d, w, gc, img, sx, sy, dx, dy, wd, ht);
    P().Presented();
    return r;
}

int XShmPutImage(void* d, unsigned long w, void* gc, void* img, int sx, int sy, int dx, int dy,
                 unsigned int wd, unsigned int ht, int send) {
    static auto real = Next<int (*)(void*, unsigned long, void*, void*, int, int, int, int, unsigned int,
                                    unsigned int, int)>("XShmPutImage");
    const int r = real(d, w, gc, img, sx, sy, dx, dy, wd, ht, send);
    P().Presented();
    return r;
}

int SDL_PollEvent(SDL_Event* e) {
    static auto real = Next<int (*)(SDL_Event*)>("SDL_PollEvent");
    const int got = real(e);
    if (got) return got;
    Probe& p = P();
    const long long now = Probe::Now(CLOCK_MONOTONIC);
    // Timed from the first picture on: what comes before it is the launch.
    if (p.lastFrame && p.presents > 0) {
        const long long gap = now - p.lastFrame;
        if (gap > p.longestGap) p.longestGap = gap;
        if (gap > 25000000LL) ++p.late;
        if (p.trace) {
            const long long since = Probe::Now(CLOCK_REALTIME) - p.firstPresent;
            std::fprintf(p.trace, "frame %lld at %.1f ms gap %.1f ms\n", p.frames, since / 1e6, gap / 1e6);
            std::fflush(p.trace);
        }
    }
    p.lastFrame = now;
    if (++p.frames % 30 == 0) p.Write();
    return got;
}
}
