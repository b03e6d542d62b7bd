#pragma once

// The slip model: the wrong equations a learner typically reaches while taking the logarithms
// away, and whether a typed value solves one of them.

#include <array>
#include <cstdint>

#include "rational.hpp"
#include "tarnello/diagnosis.hpp"
#include "tarnello/equation.hpp"
#include "tarnello/message.hpp"

namespace tarnello_u1::detail {

// An equation a slip leads to, p[0]*x^2 + p[1]*x + p[2] = 0.
struct TSlip {
    TMistake kind = TMistake::Unknown;
    std::array<Int128, 3> p{};
    std::int64_t k = 0;  // the number a power slip puts for base^n
};

struct TSlips {
    std::array<TSlip, 3> slip{};
    int count = 0;
};

// The slips an equation of its kind invites: a sum or difference rule broken, log(A) = n read
// as A = n·base or A = n^base.
[[nodiscard]] TSlips Slips(const TEquation& equation);

enum class TSolves { No, Exactly, Rounded };

// Whether a value solves the slip's equation exactly, or, typed as a decimal of at most three
// places, is one of its roots rounded to three places half away from zero.
[[nodiscard]] TSolves Solves(const TSlip& slip, TRational value, bool decimal, int places);

// The slip's equation as the learner would have written it and the rule it broke, in two
// sentences after the value: "x = 1/2 solves (x + 1) + (x + 4) = 4x + 4, as if ...".
[[nodiscard]] TMessage SlipMessage(const TEquation& equation, const TSlip& slip,
                                   const std::string& value, TSolves solves);

}  // namespace tarnello_u1::detail
