#pragma once

// How a draw becomes an equation (generator.cpp, roots.cpp, number.cpp):
// 1. DrawEquation draws kind, layout, sign and the no-solution allowance, then base and terms.
// 2. Reduce takes the logarithms away: equal arguments, A = base^n, products or a quotient cleared.
// 3. RootsOf finds the exact roots of what is left; an unusable equation is drawn again.
// 4. Each root is tested exactly against every argument; "no solution" stays only when allowed.
// 5. Only the kept attempt writes its texts, QuotientText asking the result format as it writes.
// The answer check (answer.cpp) then compares the learner's text with that solution text; the
// worked solution (explain.cpp) retraces steps 2 to 4, and other_form.cpp tells a learner who
// typed the right values in another form which form is asked for. The diagnosis (diagnosis.cpp)
// holds a wrong answer against the roots before and after step 4 and the slips that lead
// elsewhere; the hints (hints.cpp) give steps 2 to 4 away one at a time, written as the worked
// solution writes them (notation.cpp).

#include "tarnello/answer.hpp"
#include "tarnello/diagnosis.hpp"
#include "tarnello/explain.hpp"
#include "tarnello/generator.hpp"
#include "tarnello/hints.hpp"
#include "tarnello/message.hpp"
#include "tarnello/number.hpp"
#include "tarnello/random.hpp"
