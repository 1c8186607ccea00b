#pragma once

#include <cstdio>
#include <cstdlib>

// A broken expectation is a finding: abort so that libFuzzer keeps the input.
#define PRUEFEN(bedingung)                                                                                             \
    do {                                                                                                               \
        if (!(bedingung)) {                                                                                            \
            std::fprintf(stderr, "%s:%d: Erwartung verletzt: %s\n", __FILE__, __LINE__, #bedingung);                   \
            std::abort();                                                                                              \
        }                                                                                                              \
    } while (false)
