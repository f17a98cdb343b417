// Loaded into the game with LD_PRELOAD by the window benchmarks; it knows nothing of the game,
// so the same probe measures any build, old or new. LASTLINE_PROBE says what it does:
//   first-present  at the first frame shown (the first SDL_RenderPresent) it prints how long
//                  that took from the launch (LASTLINE_PROBE_T0_NS, nanoseconds of
//                  CLOCK_MONOTONIC, set just before the program starts), in wall time and in
//                  processor time of the whole process (less LASTLINE_PROBE_CPU0_NS, what the
//                  launcher had spent before it became the program), and ends the run at once
//   textures       counts the bytes of every texture the renderer holds (4 a pixel) and
//                  prints, when the program ends, the most it held at once and the most
//                  resident memory the process had

#include <SDL.h>
#include <dlfcn.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fstream>
#include <map>
#include <mutex>
#include <string>

namespace {

double Ms(clockid_t clock) {
    timespec t{};
    clock_gettime(clock, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

bool Mode(const char* mode) {
    const char* probe = std::getenv("LASTLINE_PROBE");
    return probe && std::strcmp(probe, mode) == 0;
}

template <class Fn>
Fn Real(const char* name) {
    return reinterpret_cast<Fn>(dlsym(RTLD_NEXT, name));
}

long StatusKb(const char* field) {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind(field, 0) == 0) return std::atol(line.c_str() + std::strlen(field));
    }
    return -1;
}

struct TextureLedger {
    std::mutex lock;
    std::map<SDL_Texture*, long long> bytes;
    long long now = 0;
    long long most = 0;

    void Add(SDL_Texture* texture, long long size) {
        if (!texture) return;
        std::lock_guard<std::mutex> hold(lock);
        bytes[texture] = size;
        now += size;
        if (now > most) most = now;
    }
    void Remove(SDL_Texture* texture) {
        std::lock_guard<std::mutex> hold(lock);
        auto it = bytes.find(texture);
        if (it == bytes.end()) return;
        now -= it->second;
        bytes.erase(it);
    }
    ~TextureLedger() {
        if (!Mode("textures")) return;
        std::fprintf(stderr,
                     "textures: %.1f MiB at the most; resident memory %.0f MiB at the most\n",
                     static_cast<double>(most) / 1048576.0,
                     static_cast<double>(StatusKb("VmHWM:")) / 1024.0);
    }
};

TextureLedger& Ledger() {
    static TextureLedger ledger;
    return ledger;
}

}  // namespace

extern "C" void SDL_RenderPresent(SDL_Renderer* renderer) {
    static auto real = Real<void (*)(SDL_Renderer*)>("SDL_RenderPresent");
    real(renderer);
    if (!Mode("first-present")) return;
    // A pixel read back makes a renderer that queues its work (a software GL) finish the
    // frame, so that the figure holds all of its drawing.
    SDL_Rect one{0, 0, 1, 1};
    Uint32 pixel = 0;
    SDL_RenderReadPixels(renderer, &one, SDL_PIXELFORMAT_ABGR8888, &pixel, 4);
    const char* t0 = std::getenv("LASTLINE_PROBE_T0_NS");
    double wall = t0 ? Ms(CLOCK_MONOTONIC) - std::strtod(t0, nullptr) / 1e6 : -1.0;
    const char* cpu0 = std::getenv("LASTLINE_PROBE_CPU0_NS");
    double cpu = Ms(CLOCK_PROCESS_CPUTIME_ID) - (cpu0 ? std::strtod(cpu0, nullptr) / 1e6 : 0.0);
    std::fprintf(stderr, "first present: wall %.1f ms, cpu %.1f ms\n", wall, cpu);
    std::fflush(stderr);
    _exit(0);
}

extern "C" SDL_Texture* SDL_CreateTexture(SDL_Renderer* renderer, Uint32 format, int access, int w,
                                          int h) {
    static auto real =
        Real<SDL_Texture* (*)(SDL_Renderer*, Uint32, int, int, int)>("SDL_CreateTexture");
    SDL_Texture* texture = real(renderer, format, access, w, h);
    Ledger().Add(texture, 4LL * w * h);
    return texture;
}

extern "C" SDL_Texture* SDL_CreateTextureFromSurface(SDL_Renderer* renderer, SDL_Surface* surface) {
    static auto real =
        Real<SDL_Texture* (*)(SDL_Renderer*, SDL_Surface*)>("SDL_CreateTextureFromSurface");
    SDL_Texture* texture = real(renderer, surface);
    if (surface) Ledger().Add(texture, 4LL * surface->w * surface->h);
    return texture;
}

extern "C" void SDL_DestroyTexture(SDL_Texture* texture) {
    static auto real = Real<void (*)(SDL_Texture*)>("SDL_DestroyTexture");
    Ledger().Remove(texture);
    real(texture);
}
