#pragma once

// A property of a reader that must hold for every input: when it does not, the
// input is reported and the run aborts, so the fuzzer keeps it as a finding.

#include <cstdio>
#include <cstdlib>

#define QV_FUZZ_CHECK(condition)                                                                                       \
    do {                                                                                                               \
        if (!(condition)) {                                                                                            \
            std::fprintf(stderr, "%s:%d: check failed: %s\n", __FILE__, __LINE__, #condition);                         \
            std::abort();                                                                                              \
        }                                                                                                              \
    } while (false)
