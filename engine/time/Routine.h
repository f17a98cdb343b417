#pragma once
// Routines: C++20 coroutines that a component starts and the engine resumes once per frame
// when what they wait for has come:
//
//   Routine LevelDriver::IeLoadWave() {
//       co_await WaitForSeconds{2.0f};   // game time: stalls while the time scale is 0
//       co_await NextFrame{};
//       co_await IeReleaseGroup();       // runs another routine to its end first
//   }
//
// A routine's frame is destroyed when it ends, is stopped, or its component is disabled
// or destroyed.

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>

namespace engine {

struct RoutineTask;

// Names a started routine so that it can be stopped or awaited.
struct RoutineHandle {
    std::uint64_t id = 0;

    [[nodiscard]] bool IsNull() const { return id == 0; }
    bool operator==(const RoutineHandle&) const = default;
};

class Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct FinalAwaiter {
        bool await_ready() const noexcept { return false; }
        std::coroutine_handle<> await_suspend(Handle finished) const noexcept;
        void await_resume() const noexcept {}
    };

    struct promise_type {
        RoutineTask* task = nullptr;  // the started routine this frame runs under
        Handle parent;                // the routine awaiting this one, if any
        std::exception_ptr error;

        Routine get_return_object() noexcept { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() const noexcept { return {}; }
        FinalAwaiter final_suspend() const noexcept { return {}; }
        void return_void() const noexcept {}
        void unhandled_exception() noexcept { error = std::current_exception(); }
    };

    Routine() = default;
    explicit Routine(Handle h) : h_(h) {}
    Routine(Routine&& other) noexcept : h_(other.h_) { other.h_ = {}; }
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    [[nodiscard]] bool valid() const { return static_cast<bool>(h_); }
    [[nodiscard]] Handle Release() {
        Handle h = h_;
        h_ = {};
        return h;
    }

    // Awaiting a routine inside another runs it at once, to its end, before going on.
    bool await_ready() const noexcept { return !h_ || h_.done(); }
    std::coroutine_handle<> await_suspend(Handle awaiting) noexcept;
    void await_resume() const;

private:
    Handle h_;
};

// What a routine can wait for.
struct WaitForSeconds {
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept;
    void await_resume() const noexcept {}
};

struct WaitForSecondsRealtime {
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept;
    void await_resume() const noexcept {}
};

struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept;
    void await_resume() const noexcept {}
};

// Checked once a frame, from the frame after the wait began.
struct WaitUntil {
    std::function<bool()> condition;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) noexcept;
    void await_resume() const noexcept {}
};

// Waits for another started routine to end (or be stopped).
struct WaitForRoutine {
    RoutineHandle routine;
    bool await_ready() const noexcept;
    void await_suspend(Routine::Handle h) const noexcept;
    void await_resume() const noexcept {}
};

}  // namespace engine

namespace engine {
// `co_await StartRoutine(IeOther());` waits for that routine as well.
inline WaitForRoutine operator co_await(RoutineHandle h) noexcept {
    return {h};
}
}  // namespace engine
