#pragma once

// The engine's one wide integer: 128 bits hold every product of two 64-bit terms exactly, so
// quotients, discriminants and sign tests need no overflow checks.

namespace tarnello_u1::detail {

// GCC and clang's 128-bit integers; __extension__ keeps -Wpedantic quiet about them.
__extension__ typedef __int128 Int128;
__extension__ typedef unsigned __int128 UInt128;

// |v|, also for the most negative value.
[[nodiscard]] constexpr UInt128 Magnitude(Int128 v) {
    return v < 0 ? -static_cast<UInt128>(v) : static_cast<UInt128>(v);
}

}  // namespace tarnello_u1::detail
