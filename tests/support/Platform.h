#pragma once
// What the platform the tests run on can do: the web build's tests run under Node, as one
// thread with no programs to start, like the page the game runs in.

namespace testing_support {

#if defined(__EMSCRIPTEN__)
inline constexpr bool kPlatformHasThreads = false;
inline constexpr bool kPlatformStartsPrograms = false;
inline constexpr bool kPlatformMixesToFile = false;
// The user's language is the browser's, not the environment's.
inline constexpr bool kPlatformLanguageFromEnvironment = false;
#else
inline constexpr bool kPlatformHasThreads = true;
inline constexpr bool kPlatformStartsPrograms = true;
// SDL's disk driver: the real mixer, writing what a speaker would play into a file.
inline constexpr bool kPlatformMixesToFile = true;
inline constexpr bool kPlatformLanguageFromEnvironment = true;
#endif

// Whether an allocation the memory cannot give reaches the program as std::bad_alloc:
// AddressSanitizer ends the program there instead.
#if defined(__SANITIZE_ADDRESS__)
inline constexpr bool kPlatformThrowsBadAlloc = false;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
inline constexpr bool kPlatformThrowsBadAlloc = false;
#else
inline constexpr bool kPlatformThrowsBadAlloc = true;
#endif
#else
inline constexpr bool kPlatformThrowsBadAlloc = true;
#endif

}  // namespace testing_support
