/*
 * Draws random logarithm equations, writes them as text and solves them. Both drawing functions
 * first fix the kind, then DrawChoices takes the layout, the sign and the no-solution allowance,
 * and DrawAttempts redraws base, terms and exponent until the result is acceptable. SolveEquation
 * uses the same reduction and root filter as the drawing loop, so both reach a solution text the
 * same way. The order of the Random calls matters: moving one changes which equation a given
 * sequence of random numbers yields.
 */
#include "tarnello/generator.hpp"

#include <charconv>
#include <limits>
#include <stdexcept>
#include <utility>

#include "roots.hpp"
#include "tarnello/random.hpp"

namespace tarnello_u1 {

// Indexed by the base itself, so a base must be a single digit; AppendTerm's at() throws
// std::out_of_range for anything else.
const std::array<std::string_view, 10> SubscriptDigits = {
    "\u2080", "\u2081", "\u2082", "\u2083", "\u2084",
    "\u2085", "\u2086", "\u2087", "\u2088", "\u2089",
};

namespace {

void AppendInteger(std::string& text, std::int64_t value) {
    // The longest 64-bit value takes 20 characters with its sign. std::to_chars writes no
    // terminator, so the end pointer sets the length.
    char buffer[24];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
    text.append(buffer, end);
}

// Leaves out a coefficient of 1 and a zero constant: a = -1, b = -3 gives "-x - 3", and a = 2, b =
// 0 gives "2x". With a = 0 the constant stands alone.
void AppendLinear(std::string& text, std::int32_t a, std::int32_t b) {
    if (a == 0) {
        AppendInteger(text, b);
        return;
    }
    if (a == -1) {
        text += '-';
    } else if (a != 1) {
        AppendInteger(text, a);
    }
    text += 'x';
    if (b > 0) {
        text += " + ";
        AppendInteger(text, b);
    } else if (b < 0) {
        text += " - ";
        // Widened before the negation, since the lowest 32-bit value has no positive 32-bit
        // counterpart.
        AppendInteger(text, -std::int64_t{b});
    }
}

void AppendTerm(std::string& text, std::int32_t base, TTerm term) {
    text += "log";
    text += SubscriptDigits.at(static_cast<std::size_t>(base));
    text += '(';
    AppendLinear(text, term.a, term.b);
    text += ')';
}

// Both coefficients run from -10 to 10. A constant argument that is zero or negative is redrawn,
// because its logarithm would exist at no x.
TTerm DrawTerm() {
    TTerm term;
    do {
        term.a = Random(21) - 10;
        term.b = Random(21) - 10;
    } while (term.a == 0 && term.b <= 0);
    return term;
}

// These three tests tell DrawAttempts which parts to draw, and they must agree with what
// EquationText writes: kind 1 has two terms, kind 2 a term and an exponent, kind 3 three terms,
// kind 4 two terms and an exponent.
bool UsesSecondTerm(std::int32_t kind) { return kind != 2; }
bool UsesThirdTerm(std::int32_t kind) { return kind == 3; }
bool UsesExponent(std::int32_t kind) { return kind == 2 || kind == 4; }

TDrawnEquation DrawChoices(std::int32_t count);
void DrawAttempts(TDrawnEquation& drawn);

// With k from 0 to 10, level 2 gives kind 1 in 3 of 11 cases and kind 2 in 8. Level 3 gives kinds
// 1 to 4 in 1, 2, 4 and 4 of 11.
std::int32_t KindOf(std::int32_t level, std::int32_t k) {
    switch (level) {
        case 1:
            return 1;
        case 2:
            return k <= 2 ? 1 : 2;
        default:
            if (k == 0) return 1;
            if (k <= 2) return 2;
            return k <= 6 ? 3 : 4;
    }
}

}  // namespace

std::string LinearText(std::int32_t a, std::int32_t b) {
    std::string text;
    AppendLinear(text, a, b);
    return text;
}

// Draws a new base only on request; otherwise the caller's base is used as it is, so several terms
// can share one. The drawn coefficients go back through a and b.
std::string LogTerm(std::int32_t& base, bool newBase, std::int32_t& a, std::int32_t& b) {
    if (newBase) base = Random(8) + 2;
    const TTerm term = DrawTerm();
    a = term.a;
    b = term.b;
    std::string text;
    AppendTerm(text, base, term);
    return text;
}

// Redraws until base to the power n is at most 100: base 2 allows n up to 6 (64), base 9 up to 2
// (81). The loop can end only if the base itself is at most 100.
std::int32_t RandomExponent(std::int32_t base) {
    std::int32_t n = 0;
    do {
        n = Random(10) + 1;
    } while (detail::Power(base, n) > 100);
    return n;
}

std::string EquationText(const TEquation& e) {
    std::string text;
    text.reserve(80);
    const auto term = [&](std::size_t i) { AppendTerm(text, e.base, e.terms[i]); };
    const auto exponent = [&] { AppendInteger(text, e.n); };
    switch (e.kind) {
        case 1:
            term(0), text += " = ", term(1);
            break;
        case 2:
            term(0), text += " = ", exponent();
            break;
        case 3:
            // Layout 0 puts two terms on the right, joined according to sign. Layouts 1 and 2 put
            // them on the left and carry the operator themselves, so sign has no effect there.
            if (e.layout == 0) {
                term(0), text += " = ", term(1), text += e.sign == 0 ? " - " : " + ", term(2);
            } else {
                term(0), text += e.layout == 1 ? " + " : " - ", term(1), text += " = ", term(2);
            }
            break;
        default:
            term(0), text += e.sign == 0 ? " + " : " - ", term(1), text += " = ", exponent();
            break;
    }
    return text;
}

TEquationResult SolveEquation(const TEquation& equation) {
    const detail::TRoots roots = detail::RootsOf(detail::Reduce(equation));
    // Either the solution or the remark is filled, and the other stays empty.
    if (roots.status != detail::TRootsStatus::Solved) {
        return {{}, std::string(detail::RemarkText(roots.status))};
    }
    return {detail::SolutionText(detail::KeptRoots(equation, roots)), {}};
}

TDrawnEquation DrawEquation(std::int32_t level, std::int32_t count) {
    if (level < 1 || level > 3) {
        throw std::invalid_argument("NewEquation: level " + std::to_string(level) +
                                    " is not 1, 2 or 3");
    }
    if (count < 1) {
        throw std::invalid_argument("NewEquation: count " + std::to_string(count) + " is below 1");
    }
    // Drawn at every level, even level 1 where KindOf ignores it, so the later draws start at the
    // same point in the random sequence.
    const std::int32_t k = Random(11);
    TDrawnEquation drawn = DrawChoices(count);
    drawn.equation.kind = KindOf(level, k);
    DrawAttempts(drawn);
    return drawn;
}

// Mirrors KindOf and must change with it. Levels below 1 count as 1, those above 2 as 3.
bool LevelDraws(std::int32_t level, std::int32_t kind) {
    return kind >= 1 && kind <= (level <= 1 ? 1 : level == 2 ? 2 : 4);
}

TDrawnEquation DrawWeightedEquation(const std::array<std::int32_t, 4>& weights,
                                    std::int32_t count) {
    // Summed in 64 bits so that large weights cannot overflow before the range check, which makes
    // the later cast to 32 bits lossless.
    std::int64_t total = 0;
    for (const std::int32_t weight : weights) {
        if (weight < 0) throw std::invalid_argument("DrawWeightedEquation: a negative weight");
        total += weight;
    }
    if (total < 1 || total > std::numeric_limits<std::int32_t>::max()) {
        throw std::invalid_argument("DrawWeightedEquation: the weights sum to " +
                                    std::to_string(total));
    }
    if (count < 1) {
        throw std::invalid_argument("DrawWeightedEquation: count " + std::to_string(count) +
                                    " is below 1");
    }
    std::int32_t pick = Random(static_cast<std::int32_t>(total));
    std::int32_t kind = 1;
    // Walks the weights as adjoining intervals. With weights 1, 0, 2, 1 a pick of 2 becomes 1
    // after kind 1, stays 1 after kind 2 and is below 2, giving kind 3. A zero weight is never
    // chosen, and a pick below the total stops the loop inside the array.
    while (pick >= weights[static_cast<std::size_t>(kind - 1)]) {
        pick -= weights[static_cast<std::size_t>(kind - 1)];
        ++kind;
    }
    TDrawnEquation drawn = DrawChoices(count);
    drawn.equation.kind = kind;
    DrawAttempts(drawn);
    return drawn;
}

namespace {

// The choices drawn once per equation after its kind: layout, sign and the no-solution allowance.
TDrawnEquation DrawChoices(std::int32_t count) {
    TDrawnEquation drawn;
    TEquation& e = drawn.equation;
    e.layout = Random(3);
    e.sign = Random(2);
    // The limit itself counts as allowed: at count 10 it is 2, so r = 0, 1 or 2 permits an
    // equation without solution. At count 1, r is 0 and it is permitted every time.
    const std::int32_t r = Random(count);
    // count / 5 rounded to the nearest integer; it is never halfway.
    drawn.noSolutionAllowed = r <= (std::int64_t{count} + 2) / 5;
    return drawn;
}

// Attempts until one is usable and, unless allowed, has a solution; then its texts.
void DrawAttempts(TDrawnEquation& drawn) {
    TEquation& e = drawn.equation;
    detail::TRoots kept;
    do {
        detail::TRoots roots;
        do {
            // Counts every draw, including those the outer loop discards for keeping no root.
            ++drawn.attempts;
            e.base = Random(8) + 2;
            e.terms[0] = DrawTerm();
            if (UsesSecondTerm(e.kind)) e.terms[1] = DrawTerm();
            if (UsesThirdTerm(e.kind)) e.terms[2] = DrawTerm();
            if (UsesExponent(e.kind)) e.n = RandomExponent(e.base);
            roots = detail::RootsOf(detail::Reduce(e));
        } while (roots.status != detail::TRootsStatus::Solved);
        kept = detail::KeptRoots(e, roots);
    } while (kept.count == 0 && !drawn.noSolutionAllowed);

    drawn.Equation = EquationText(e);
    drawn.Solution = detail::SolutionText(kept);
}

}  // namespace

void NewEquation(std::int32_t level, std::int32_t count, std::string& equation,
                 std::string& solution) {
    // The outputs are assigned only after the draw returns, so a rejected level or count throws
    // and leaves them unchanged.
    TDrawnEquation drawn = DrawEquation(level, count);
    equation = std::move(drawn.Equation);
    solution = std::move(drawn.Solution);
}

}  // namespace tarnello_u1
