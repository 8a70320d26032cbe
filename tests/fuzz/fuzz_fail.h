// SPDX-License-Identifier: MIT
#pragma once

// A property a fuzz target checks that does not hold: one line naming it,
// then abort(), which libFuzzer reports as a crash and keeps the input for.

#include <cstdio>
#include <cstdlib>

namespace koax::fuzz {

[[noreturn]] inline void Fail(const char *what)
{
    std::fprintf(stderr, "%s\n", what);
    std::abort();
}

} // namespace koax::fuzz
