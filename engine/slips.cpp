/*
 * Builds the wrong equations that follow from misreading a logarithm rule, tests a typed value
 * against one of them, and words the finding. An equation is first turned into a short list of
 * slips, each a polynomial set equal to zero with its exact coefficients. A value is then tried on
 * a slip by the polynomial's sign alone, so no root is computed. The message is rebuilt from the
 * same equation and slip, so its branches must mirror those that built the polynomial.
 */
#include "slips.hpp"

#include "notation.hpp"
#include "roots.hpp"
#include "tarnello/generator.hpp"

namespace tarnello_u1::detail {

namespace {

// Moves everything to the left side. (x + 1) + (x + 4) = 4x + 4 arrives as 2x + 5 and 4x + 4 and
// gives {0, -2, 1}, whose root is 1/2. Widening comes before the subtraction, so that cannot
// overflow.
std::array<Int128, 3> LinearSlip(TTerm left, TTerm right) {
    return {0, Int128{left.a} - right.a, Int128{left.b} - right.b};
}

TTerm Plus(TTerm x, TTerm y) { return {x.a + y.a, x.b + y.b}; }
TTerm Minus(TTerm x, TTerm y) { return {x.a - y.a, x.b - y.b}; }

// log(A) = n read as A = n·base or A = n^base, where either differs from base^n.
std::array<std::int64_t, 2> WrongPowers(const TEquation& e) {
    // A 0 means no slip, and callers skip it. Base 2 with n = 3 has power 8 and gives {6, 9}; base
    // 2 with n = 4 has power 16 and gives {8, 0}, as 4^2 is the right value too.
    const std::int64_t power = Power(e.base, e.n);
    const std::int64_t times = std::int64_t{e.n} * e.base;
    const std::int64_t raised = Power(e.n, e.base);
    return {times != power ? times : 0, raised != power && raised != times ? raised : 0};
}

// The sign of p at x.
int SignAt(const std::array<Int128, 3>& p, TRational x) {
    // Multiplied through by den squared, which is positive and so keeps the sign without a
    // division. x^2 - 2 at 3/2 becomes 9 - 8, hence 1.
    const Int128 value = p[0] * x.num * x.num + p[1] * x.num * x.den + p[2] * x.den * x.den;
    return value > 0 ? 1 : value < 0 ? -1 : 0;
}

TMessage M(std::string_view source, std::vector<TMessage> args) {
    return Message("Diagnosis", source, std::move(args));
}

}  // namespace

TSlips Slips(const TEquation& e) {
    const TTerm a1 = e.terms[0];
    const TTerm a2 = e.terms[1];
    const TTerm a3 = e.terms[2];
    const std::int64_t power = Power(e.base, e.n);
    TSlips slips;
    // There is no bounds check: the array holds three slips, and the fullest case, kind 4, adds
    // one rule slip and at most two power slips.
    const auto add = [&](TSlip s) { slips.slip[static_cast<std::size_t>(slips.count++)] = s; };
    switch (e.kind) {
        case 2:
            for (const std::int64_t k : WrongPowers(e)) {
                if (k != 0) add({TMistake::PowerRule, {0, a1.a, Int128{a1.b} - k}, k});
            }
            break;
        case 3:
            // Layout 1 is log + log = log, layout 0 has the single logarithm on the left, and the
            // rest is log - log = log.
            if (e.layout == 1) {
                add({TMistake::SumRule, LinearSlip(Plus(a1, a2), a3)});
            } else if (e.layout == 0 && e.sign == 1) {
                add({TMistake::SumRule, LinearSlip(a1, Plus(a2, a3))});
            } else if (e.layout == 0) {
                add({TMistake::DifferenceRule, LinearSlip(a1, Minus(a2, a3))});
            } else {
                add({TMistake::DifferenceRule, LinearSlip(Minus(a1, a2), a3)});
            }
            break;
        case 4: {
            const auto p = static_cast<std::int32_t>(power);
            // Here sign 0 marks the sum, whereas in kind 3 sign 1 does.
            if (e.sign == 0) {
                add({TMistake::SumRule, LinearSlip(Plus(a1, a2), {0, p})});
                for (const std::int64_t k : WrongPowers(e)) {
                    if (k == 0) continue;
                    // The product multiplied out, less k: (x + 1)(x + 4) = 6 gives {1, 5, -2}.
                    add({TMistake::PowerRule,
                         {Int128{a1.a} * a2.a, Int128{a1.a} * a2.b + Int128{a2.a} * a1.b,
                          Int128{a1.b} * a2.b - k},
                         k});
                }
            } else {
                add({TMistake::DifferenceRule, LinearSlip(Minus(a1, a2), {0, p})});
                for (const std::int64_t k : WrongPowers(e)) {
                    if (k == 0) continue;
                    // A / B = k cleared of its fraction, A - k·B = 0.
                    add({TMistake::PowerRule,
                         {0, Int128{a1.a} - Int128{k} * a2.a, Int128{a1.b} - Int128{k} * a2.b},
                         k});
                }
            }
            break;
        }
        default:
            break;
    }
    return slips;
}

TSolves Solves(const TSlip& slip, TRational value, bool decimal, int places) {
    // Must come first: (x + 5) - (x + 1) = 4 leaves {0, 0, 0}, which is zero at every x and would
    // pass as solved exactly.
    if (slip.p[0] == 0 && slip.p[1] == 0) return TSolves::No;  // no equation in x left
    if (SignAt(slip.p, value) == 0) return TSolves::Exactly;
    // Fewer places are still held to the third: for 3x - 1 = 0, 0.333 passes but 0.33 does not.
    if (!decimal || places > 3) return TSolves::No;
    // The roots that round to the value lie within half a unit of the third place; a root on
    // the edge rounds to the value only on the side towards zero, as ties round away from it.
    const TRational half{1, 2000};
    const TRational low = value - half;
    const TRational high = value + half;
    const int atLow = SignAt(slip.p, low);
    const int atHigh = SignAt(slip.p, high);
    // A root of 0.0625 is the lower edge for 0.063 and matches; for 0.062 it is the upper edge and
    // does not.
    if ((atLow == 0 && Rounded(low, 3) == value) || (atHigh == 0 && Rounded(high, 3) == value))
        return TSolves::Rounded;
    // Opposite signs put a root strictly between the edges. An edge root refused above makes the
    // product 0, so the answer is No.
    return atLow * atHigh < 0 ? TSolves::Rounded : TSolves::No;
}

TMessage SlipMessage(const TEquation& e, const TSlip& slip, const std::string& value,
                     TSolves solves) {
    const TTerm a1 = e.terms[0];
    const TTerm a2 = e.terms[1];
    const TTerm a3 = e.terms[2];
    const std::string log = LogName(e.base);
    const auto op = [](TTerm t, bool first) { return Operand(t, first); };
    const auto arg = [](TTerm t) { return LinearText(t.a, t.b); };
    const std::string power = std::to_string(Power(e.base, e.n));
    std::string equation;
    // Tested before the kind, since a kind 4 equation can carry a power slip or a rule slip.
    if (slip.kind == TMistake::PowerRule) {
        const std::string k = std::to_string(slip.k);
        if (e.kind == 2) {
            equation = arg(a1) + " = " + k;
        } else if (e.sign == 0) {
            equation = ProductText(a1, a2) + " = " + k;
        } else {
            equation = arg(a1) + " = " + ScaledText(slip.k, a2);
        }
    } else if (e.kind == 4) {
        equation = op(a1, true) + (e.sign == 0 ? " + " : " - ") + op(a2, false) + " = " + power;
    } else if (e.layout == 0) {
        equation = arg(a1) + " = " + op(a2, true) + (e.sign == 1 ? " + " : " - ") + op(a3, false);
    } else {
        equation = op(a1, true) + (e.layout == 1 ? " + " : " - ") + op(a2, false) + " = " + arg(a3);
    }
    // Whatever is not Exactly is worded as rounding, so a caller must not pass No.
    const TMessage reached =
        solves == TSolves::Exactly
            ? M(TARNELLO_TR("Diagnosis", "x = %1 solves %2"), {Literal(value), Literal(equation)})
            : M(TARNELLO_TR("Diagnosis", "x = %1 rounds a root of %2"),
                {Literal(value), Literal(equation)});
    if (slip.kind == TMistake::PowerRule) {
        const std::string n = std::to_string(e.n);
        // The reading is recovered from k alone: with base 2 and n = 3, 6 is written 3·2 and 9 is
        // written 3².
        const std::string read = slip.k == std::int64_t{e.n} * e.base
                                     ? n + "·" + std::to_string(e.base)
                                     : n + Superscript(e.base);
        // Where the slip's equation is the value itself, there is no equation to name.
        if (solves == TSolves::Exactly && equation == "x = " + value) {
            return M(TARNELLO_TR("Diagnosis",
                                 "x = %1 takes %2(A) = %3 to mean A = %4. But %2(A) = %3 means A "
                                 "= %5 = %6."),
                     {Literal(value), Literal(log), Literal(n), Literal(read),
                      Literal(std::to_string(e.base) + Superscript(e.n)), Literal(power)});
        }
        return M(
            TARNELLO_TR("Diagnosis",
                        "%1, as if %2(A) = %3 meant A = %4. But %2(A) = %3 means A = %5 = %6."),
            {reached, Literal(log), Literal(n), Literal(read),
             Literal(std::to_string(e.base) + Superscript(e.n)), Literal(power)});
    }
    if (slip.kind == TMistake::SumRule) {
        return M(TARNELLO_TR("Diagnosis",
                             "%1, as if %2(A) + %2(B) were %2(A + B). But a sum of logarithms is "
                             "the logarithm of the product: %2(A) + %2(B) = %2(A·B)."),
                 {reached, Literal(log)});
    }
    // Reached by any kind not handled above; of those Slips produces, only DifferenceRule is left.
    return M(TARNELLO_TR("Diagnosis",
                         "%1, as if %2(A) - %2(B) were %2(A - B). But a difference of logarithms "
                         "is the logarithm of the quotient: %2(A) - %2(B) = %2(A / B)."),
             {reached, Literal(log)});
}

}  // namespace tarnello_u1::detail
