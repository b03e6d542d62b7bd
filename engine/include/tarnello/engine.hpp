#pragma once

// How a draw becomes an equation (generator.cpp, roots.cpp, number.cpp, rational.hpp):
// 1. DrawEquation draws kind, layout, sign and the no-solution allowance, then base and terms.
// 2. Reduce takes the logarithms away: equal arguments, A = base^n, products or a quotient cleared.
// 3. RootsOf finds the exact roots of what is left; an unusable equation is drawn again.
// 4. Each root is tested exactly against every argument; "no solution" stays only when allowed.
// 5. Only the kept attempt writes its texts, QuotientText asking the result format as it writes.
// What the learner typed is read once (typed.cpp): the answer check (answer.cpp) compares that
// reading's answer text with the solution text; the worked solution (explain.cpp) retraces steps
// 2 to 4. The diagnosis (diagnosis.cpp) holds the same reading's values against the roots before
// and after step 4 and the slips that lead elsewhere (slips.cpp), and says which form is asked
// for where the right values were written in another; the hints (hints.cpp) give steps 2 to 4
// away one at a time, written as the worked solution writes them (notation.cpp).

#include "tarnello/answer.hpp"
#include "tarnello/diagnosis.hpp"
#include "tarnello/explain.hpp"
#include "tarnello/generator.hpp"
#include "tarnello/hints.hpp"
#include "tarnello/message.hpp"
#include "tarnello/number.hpp"
#include "tarnello/random.hpp"
#include "tarnello/typed.hpp"
