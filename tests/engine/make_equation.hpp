#pragma once

#include <cstdint>
#include <vector>

#include "tarnello/generator.hpp"

// An equation as if it had been drawn: kind, layout, sign, base, its terms in order, exponent.
inline tarnello_u1::TEquation Make(std::int32_t kind, std::int32_t layout, std::int32_t sign,
                                   std::int32_t base, std::vector<tarnello_u1::TTerm> terms,
                                   std::int32_t n = 0) {
    tarnello_u1::TEquation e;
    e.kind = kind;
    e.layout = layout;
    e.sign = sign;
    e.base = base;
    for (std::size_t i = 0; i < terms.size(); ++i) e.terms[i] = terms[i];
    e.n = n;
    return e;
}
