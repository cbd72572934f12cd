#pragma once
// Whether this build runs under AddressSanitizer or ThreadSanitizer, which slow every step several times
// and reserve terabytes of address space for their shadow memory.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
inline constexpr bool sanitized_build = true;
#else
inline constexpr bool sanitized_build = false;
#endif
