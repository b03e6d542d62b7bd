/*
 * Solves a logarithmic equation exactly. Reduce removes the logarithms and leaves a linear or
 * quadratic equation, RootsOf solves it, KeptRoots drops the roots that make an argument zero or
 * negative, and SolutionText writes the rest in the current result format. The status belongs to
 * the result of RootsOf and must be read there, since KeptRoots does not pass it on.
 */
#include "roots.hpp"

#include <cmath>

#include "int128.hpp"
#include "quotient.hpp"
#include "tarnello/number.hpp"

namespace tarnello_u1::detail {

namespace {

UInt128 IntegerSquareRoot(UInt128 v) {
    // The double is only a first guess, as it cannot hold every large discriminant exactly. The
    // loops settle on the exact floor, which the perfect-square test in QuadraticRoots relies on.
    auto root = static_cast<UInt128>(std::sqrt(static_cast<double>(v)));
    while (root * root > v) --root;
    while ((root + 1) * (root + 1) <= v) ++root;
    return root;
}

// The roots' texts joined as a solution text; "no solution" when there is none.
template <typename WriteRoot>
std::string JoinedRoots(const TRoots& kept, WriteRoot write) {
    if (kept.count == 0) return std::string(NoSolutionText);
    std::string text = write(kept.roots[0]);
    if (kept.count == 2) {
        text += ValueSeparator;
        text += write(kept.roots[1]);
    }
    return text;
}

}  // namespace

// Solves a*x = b, with b on the right-hand side: 315x = -573 gives -191/105.
TRoots LinearRoots(std::int32_t a, std::int32_t b) {
    TRoots result;
    if (a == 0) {
        // With a = 0 the equation is 0 = b, true for every x or for none.
        result.status = b == 0 ? TRootsStatus::InfinitelyMany : TRootsStatus::NoSolution;
        return result;
    }
    result.count = 1;
    result.roots[0] = Rational(b, a);
    return result;
}

TRoots QuadraticRoots(std::int32_t a, std::int32_t b, std::int32_t c) {
    TRoots result;
    // RootsOf chooses by the quadratic flag, not by a, so a product with a factor without x can
    // arrive here with a = 0.
    if (a == 0) {
        result.status = TRootsStatus::NotQuadratic;
        return result;
    }
    const Int128 discriminant = Int128{b} * b - Int128{4} * a * c;
    if (discriminant < 0) {
        result.status = TRootsStatus::NoRealRoot;
        return result;
    }
    const auto magnitude = static_cast<UInt128>(discriminant);
    auto root = IntegerSquareRoot(magnitude);
    if (root * root != magnitude) {
        result.status = TRootsStatus::NoIntegerRoot;
        // sqrt(D) is irrational and so never halfway between two integers.
        if (magnitude > root * root + root) ++root;
    }
    // |b| + sqrt(D) < 2^34: both numerators fit in 64 bits.
    const auto s = static_cast<std::int64_t>(root);
    const std::int64_t twiceA = std::int64_t{2} * a;
    result.roots[0] = Rational(-std::int64_t{b} + s, twiceA);
    result.roots[1] = Rational(-std::int64_t{b} - s, twiceA);
    // A zero discriminant makes both entries the same root, counted once.
    result.count = s == 0 ? 1 : 2;
    return result;
}

std::string_view RemarkText(TRootsStatus status) {
    switch (status) {
        case TRootsStatus::Solved:
            return {};
        case TRootsStatus::NoSolution:
            return NoSolutionText;
        case TRootsStatus::InfinitelyMany:
            return "infinity of solutions";
        case TRootsStatus::NotQuadratic:
            return "no 2nd degree equation";
        case TRootsStatus::NoRealRoot:
            return "no real solution";
        case TRootsStatus::NoIntegerRoot:
            return "no integer square root";
    }
    return {};
}

// The caller must keep the result within 64 bits, and Reduce further narrows it to 32.
std::int64_t Power(std::int32_t base, std::int32_t n) {
    std::int64_t p = 1;
    for (std::int32_t i = 0; i < n; ++i) p *= base;
    return p;
}

// Strictly positive, as the logarithm of 0 is undefined: 4x + 5 at -5/4 gives -20 + 20 = 0 and
// fails.
bool ArgumentPositive(TTerm term, TRational root) {
    // a*num/den + b > 0, multiplied through by den > 0 to stay in integers.
    return Int128{term.a} * root.num + Int128{term.b} * root.den > 0;
}

// A linear result means a*x = b, a quadratic one a*x^2 + b*x + c = 0, so constants change sign
// between the two forms. The coefficients must fit in 32 bits.
TReduced Reduce(const TEquation& e) {
    const auto [a1, b1] = e.terms[0];
    const auto [a2, b2] = e.terms[1];
    const auto [a3, b3] = e.terms[2];
    switch (e.kind) {
        case 1:
            return {false, a1 - a2, b2 - b1, 0};
        case 2:
            return {false, a1, static_cast<std::int32_t>(Power(e.base, e.n)) - b1, 0};
        case 3:
            if (e.layout == 1) {  // A1 * A2 = A3
                return {true, a1 * a2, a1 * b2 + a2 * b1 - a3, b1 * b2 - b3};
            }
            if (e.layout == 0 && e.sign == 0) {  // A1 = A2 / A3
                return {true, a1 * a3, a1 * b3 + a3 * b1 - a2, b1 * b3 - b2};
            }
            // A1 = A2 * A3, or A1 / A2 = A3
            return {true, a2 * a3, a2 * b3 + a3 * b2 - a1, b2 * b3 - b1};
        default: {
            const auto p = static_cast<std::int32_t>(Power(e.base, e.n));
            // A1 * A2 = p: x(x + 2) = 8 gives 1, 2, -8.
            if (e.sign == 0) return {true, a1 * a2, a1 * b2 + a2 * b1, b1 * b2 - p};
            // A1 / A2 = p, multiplied out to A1 = p * A2 and sorted into a*x = b.
            return {false, a1 - a2 * p, b2 * p - b1, 0};
        }
    }
}

TRoots RootsOf(const TReduced& reduced) {
    return reduced.quadratic ? QuadraticRoots(reduced.a, reduced.b, reduced.c)
                             : LinearRoots(reduced.a, reduced.b);
}

bool InDomain(const TEquation& e, TRational root) {
    for (const TTerm term : e.terms) {
        // A term 0x + 0 marks an unused slot. Tested like the others, its value 0 would reject
        // every root.
        const bool absent = term.a == 0 && term.b == 0;
        if (!absent && !ArgumentPositive(term, root)) return false;
    }
    return true;
}

// Removing logarithms can add roots: x(x + 2) = 8 has 2 and -4, but -4 makes the argument x
// negative. Survivors are packed from index 0, where JoinedRoots expects them.
TRoots KeptRoots(const TEquation& e, const TRoots& roots) {
    TRoots kept;
    for (int i = 0; i < roots.count; ++i) {
        const TRational root = roots.roots[static_cast<std::size_t>(i)];
        if (InDomain(e, root)) kept.roots[static_cast<std::size_t>(kept.count++)] = root;
    }
    return kept;
}

std::string SolutionText(const TRoots& kept) {
    return JoinedRoots(kept, [](TRational root) { return QuotientText(root); });
}

bool WrittenInDecimals(std::string_view solution, const TRoots& kept) {
    // Compares with the exact text of the same roots: "0.5" differs from "1/2" and gives true,
    // while whole roots read alike in both forms and give false.
    return solution != JoinedRoots(kept, [](TRational root) { return ExactText(root); });
}

}  // namespace tarnello_u1::detail
