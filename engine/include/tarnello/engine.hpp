#pragma once

// How a draw becomes an equation (generator.cpp, number.cpp):
// 1. DrawEquation draws kind, layout, sign and the no-solution allowance, then base and terms.
// 2. The logarithms are taken away: equal arguments, A = base^n, products or a quotient cleared.
// 3. SolveLinear/SolveQuadratic find the exact roots; an unusable equation is drawn again.
// 4. Each root is tested exactly against every argument; "no solution" stays only when allowed.
// 5. Only the kept attempt writes its texts, QuotientText asking the result format as it writes.

#include "tarnello/answer.hpp"
#include "tarnello/generator.hpp"
#include "tarnello/number.hpp"
#include "tarnello/random.hpp"
