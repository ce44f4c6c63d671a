#pragma once

namespace TestHelpers {

// Time and memory bounds are wider in the sanitized build: it runs slower, keeps shadow memory
// beside the heap and holds freed blocks in a quarantine.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool sanitized = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool sanitized = true;
#else
constexpr bool sanitized = false;
#endif
#else
constexpr bool sanitized = false;
#endif

// How many times longer a timing bound may take in this build.
constexpr int kSlowdown = sanitized ? 4 : 1;

} // namespace TestHelpers
