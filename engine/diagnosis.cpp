/*
 * Explains why a typed answer is not accepted: a kind of mistake, a sentence for the learner and,
 * for right values in another form, a note. Diagnose solves the equation without logarithms, keeps
 * the roots inside the domain and pairs each with its text in the solution. Match then holds the
 * typed values against those roots, and WrongValue looks for the origin of a value that fits none.
 * The order of the tests matters, since a value can pass several of them. Values are compared as
 * exact fractions, so a decimal differs from the root it rounds.
 */
#include "tarnello/diagnosis.hpp"

#include <array>
#include <optional>
#include <vector>

#include "answer_text.hpp"
#include "notation.hpp"
#include "quotient.hpp"
#include "rational.hpp"
#include "roots.hpp"
#include "slips.hpp"
#include "tarnello/answer.hpp"
#include "tarnello/generator.hpp"
#include "tarnello/number.hpp"

namespace tarnello_u1 {

namespace {

using detail::Rational;
using detail::TRational;
using detail::TRoots;

TMessage M(std::string_view source, std::vector<TMessage> args = {}) {
    return Message("Diagnosis", source, std::move(args));
}

TMessage L(std::string text) { return Literal(std::move(text)); }

TRational ValueOf(const TTypedValue& typed) { return Rational(typed.num, typed.den); }

// "3 decimal places"
TMessage Places(int k) {
    if (k == 1) return M(TARNELLO_TR("Diagnosis", "1 decimal place"));
    return M(TARNELLO_TR("Diagnosis", "%1 decimal places"), {L(std::to_string(k))});
}

// What the solution asks of each of its values, read as a learner's value would be.
struct TAsked {
    std::string written;   // the solution's text of it
    std::string forgiven;  // as the answer check forgives its zeros
    TTypedValue read;
    // For the root 8/17 written "0.471", this is 471/1000 and exact is 8/17; where the two differ,
    // the solution is rounded.
    TRational value;  // what it spells: the root, or the root rounded
    TRational exact;  // the root itself
};

// How the solution asks for its values: "results are asked for as reduced fractions", ...
TMessage AskedForm(std::string_view solution, const std::vector<TAsked>& asked) {
    // One "/" in the solution settles it, even beside a whole number. Otherwise the decimals among
    // the values decide, and only with none of them are whole numbers asked for.
    if (solution.find('/') != std::string_view::npos) {
        return M(TARNELLO_TR("Diagnosis", "results are asked for as reduced fractions"));
    }
    std::string separator;
    bool rounded = false;
    for (const TAsked& value : asked) {
        if (value.read.form != TValueForm::Decimal) continue;
        separator = value.read.separator;
        rounded = rounded || !(value.value == value.exact);
    }
    if (separator.empty()) {
        return M(
            TARNELLO_TR("Diagnosis", "whole numbers are asked for without decimals or fractions"));
    }
    if (rounded) {
        return M(TARNELLO_TR("Diagnosis",
                             "results are asked for as decimals rounded to 3 places, with \"%1\" "
                             "as separator"),
                 {L(separator)});
    }
    return M(
        TARNELLO_TR("Diagnosis", "results are asked for as decimals, with \"%1\" as separator"),
        {L(separator)});
}

// The note stays empty unless the value equals the root or its asked text; Diagnose takes an empty
// one as no note to give.
struct TFinding {
    TMistake kind = TMistake::Unknown;
    TMessage message;
    TMessage note;  // why the value is right but not as asked, for the other-form note
};

// "a blank before it", "2 blanks after it", "a blank before it and a blank after it".
TMessage BlanksAround(const TTypedValue& typed) {
    const auto before = [](int n) {
        return n == 1 ? M(TARNELLO_TR("Diagnosis", "a blank before it"))
                      : M(TARNELLO_TR("Diagnosis", "%1 blanks before it"), {L(std::to_string(n))});
    };
    const auto after = [](int n) {
        return n == 1 ? M(TARNELLO_TR("Diagnosis", "a blank after it"))
                      : M(TARNELLO_TR("Diagnosis", "%1 blanks after it"), {L(std::to_string(n))});
    };
    if (typed.blanksBefore > 0 && typed.blanksAfter > 0) {
        return M(TARNELLO_TR("Diagnosis", "%1 and %2"),
                 {before(typed.blanksBefore), after(typed.blanksAfter)});
    }
    // One of the two counts must be above 0; with neither, this line would speak of 0 blanks.
    return typed.blanksBefore > 0 ? before(typed.blanksBefore) : after(typed.blanksAfter);
}

// A typed value held against one kept root: nothing when the value is another one; kind None
// when it is right as typed.
std::optional<TFinding> Match(const TTypedValue& typed, TRational exact, const TAsked& asked,
                              const TMessage& box, std::string_view solution,
                              const std::vector<TAsked>& all) {
    // An unreadable value fits no root, so WrongValue gets to speak about it. The tests below go
    // from equal values to near ones: first the text as typed, then values that are equal but
    // written otherwise, and last decimals that are a cut or rounded form of the root.
    if (!typed.Readable()) return std::nullopt;
    // Both sides lose their zeros: where decimals are asked for and the solution says "2.500", a
    // typed "2.5000" becomes "2.5" and meets forgiven.
    const auto right = [&](std::string_view text) {
        const std::string normalised = NormaliseAnswer(text);
        return normalised == asked.written || normalised == asked.forgiven;
    };
    // raw still has its blanks and any prefix, so a text that needs either of them removed is not
    // right as typed.
    if (right(typed.raw)) return TFinding{TMistake::None, {}, {}};
    const TRational value = ValueOf(typed);
    const bool askedDecimal = asked.read.form == TValueForm::Decimal;
    const TMessage v = L(typed.text);
    const TMessage w = L(asked.written);

    // A fraction typed for a rounded decimal passes by the first test, 8/17 where "0.471" is
    // asked; a "0,471" passes by the second, as 471/1000 is not 8/17.
    if (value == exact || (askedDecimal && value == asked.value)) {
        if (right(typed.text) && typed.prefixed) {
            return TFinding{
                TMistake::OtherForm,
                M(TARNELLO_TR("Diagnosis",
                              "%1 is right in value, but the box takes the value alone: %2."),
                  {L(std::string(detail::Trimmed(typed.raw))), w}),
                M(TARNELLO_TR("Diagnosis", "the box takes the value alone"))};
        }
        if (right(typed.text)) {  // only blanks around it
            return TFinding{TMistake::OtherForm,
                            M(TARNELLO_TR("Diagnosis", "%1 is right, but %2 holds %3."),
                              {v, box, BlanksAround(typed)}),
                            M(TARNELLO_TR("Diagnosis", "the box takes the value without blanks"))};
        }
        const TMessage form = AskedForm(solution, all);
        // Where decimals are asked for, reducing 4/6 to 2/3 would still not give the asked form,
        // so such a fraction goes on to the last return of this block.
        if (typed.form == TValueForm::Fraction && typed.commonFactor && !askedDecimal) {
            return TFinding{TMistake::NotReduced,
                            M(TARNELLO_TR("Diagnosis", "%1 is not reduced: it is %2."), {v, w}),
                            form};
        }
        if (asked.read.form == TValueForm::Fraction && typed.form == TValueForm::Decimal) {
            return TFinding{
                TMistake::DecimalTyped,
                M(TARNELLO_TR("Diagnosis",
                              "%1 is right in value, but results are asked for as reduced "
                              "fractions: %2."),
                  {v, w}),
                form};
        }
        // "0,5" against "0.5" is the same number, so only the sign between the digits is named.
        // This has to come before the next test, which takes any decimal typed for a decimal and
        // would not say what differs.
        if (askedDecimal && typed.form == TValueForm::Decimal &&
            typed.separator != asked.read.separator) {
            return TFinding{TMistake::Separator,
                            M(TARNELLO_TR("Diagnosis",
                                          "%1 is written with \"%2\", but the decimal separator "
                                          "here is \"%3\": %4."),
                              {v, L(typed.separator), L(asked.read.separator), w}),
                            form};
        }
        if (typed.form == asked.read.form || (askedDecimal && typed.form == TValueForm::Integer)) {
            // "-0", "007", "2.50000": the asked form, written otherwise.
            return TFinding{
                TMistake::OtherForm,
                M(TARNELLO_TR("Diagnosis", "%1 is right in value, but it is written %2."), {v, w}),
                form};
        }
        // The forms differ in a way that none of the tests above names, as with 1/2 typed for
        // "0.5"; the asked form is told instead.
        return TFinding{
            TMistake::OtherForm,
            M(TARNELLO_TR("Diagnosis", "%1 is right in value, but %2: %3."), {v, form, w}), form};
    }
    // From here on the value is near the root at best, and only a decimal can be a cut or rounded
    // root; 2/5 for 8/17 is another value.
    if (typed.form != TValueForm::Decimal) return std::nullopt;
    // Every cut or rounded text lies within a tenth of the value.
    const TRational distance = value - exact;
    if (TRational{1, 10} < distance || distance < TRational{-1, 10}) return std::nullopt;
    // False where 3 places hold the whole root, as for 127/1000; the messages then call the
    // solution exact instead of rounded.
    const bool roundedTo3 = !detail::ExactIn(exact, 3);
    const std::string e = detail::ExactText(exact);
    // The places typed first: "0.470" is 8/17 cut off after 3 places, though it is also 0.47.
    for (int step = 0; step <= 6; ++step) {
        const int k = step == 0 ? typed.places : step;
        // Zero places would make a whole number of the root, and the places typed have had their
        // turn in step 0.
        if (k == 0 || (step > 0 && k == typed.places)) continue;
        const TRational rounded = detail::Rounded(exact, k);
        const TRational cut = detail::Truncated(exact, k);
        if (!(value == rounded) && !(value == cut)) continue;
        // Cut and rounded can be the same text, 0.33 for 1/3, and then the value counts as
        // rounded. 0.66 for 2/3 is a cut, as rounding gives 0.67.
        const bool isCut = value == cut && !(cut == rounded);
        // Typed for fractions, a decimal is held first against the places it shows.
        if (!askedDecimal) {
            return TFinding{
                TMistake::DecimalTyped,
                isCut ? M(TARNELLO_TR("Diagnosis",
                                      "%1 is %2 cut off after %3, but results are asked for as "
                                      "reduced fractions: %4."),
                          {v, L(e), Places(k), w})
                      : M(TARNELLO_TR("Diagnosis",
                                      "%1 is %2 rounded to %3, but results are asked for as "
                                      "reduced fractions: %4."),
                          {v, L(e), Places(k), w}),
                {}};
        }
        if (isCut) {
            if (!roundedTo3) {
                return TFinding{
                    TMistake::Truncated,
                    M(TARNELLO_TR("Diagnosis", "%1 is cut off after %2; written in full it is %3."),
                      {v, Places(k), w}),
                    {}};
            }
            // 0.470 for 8/17 has the asked number of places, so only its last digit is wrong;
            // 0.4705 goes to the message after this one.
            if (k == 3) {
                return TFinding{
                    TMistake::Truncated,
                    M(TARNELLO_TR("Diagnosis",
                                  "%1 is cut off after 3 decimal places instead of rounded: %2."),
                      {v, w}),
                    {}};
            }
            return TFinding{TMistake::Truncated,
                            M(TARNELLO_TR("Diagnosis",
                                          "%1 is cut off after %2, where results are rounded to "
                                          "3 places: %3."),
                              {v, Places(k), w}),
                            {}};
        }
        // A value rounded to 3 places has no branch of its own: with a solution rounded to 3
        // places it equals the asked value and has returned above. For 8/17 this branch takes
        // 0.47, and the test for more places takes 0.4706.
        if (k < 3) {
            if (!roundedTo3) {
                return TFinding{
                    TMistake::FewerPlaces,
                    M(TARNELLO_TR("Diagnosis", "%1 is rounded to %2; the solution is exactly %3."),
                      {v, Places(k), w}),
                    {}};
            }
            return TFinding{TMistake::FewerPlaces,
                            M(TARNELLO_TR("Diagnosis",
                                          "%1 is rounded to %2, where results are rounded to 3 "
                                          "places: %3."),
                              {v, Places(k), w}),
                            {}};
        }
        if (k > 3) {
            return TFinding{TMistake::MorePlaces,
                            M(TARNELLO_TR("Diagnosis",
                                          "%1 is rounded to %2, where results are rounded to 3 "
                                          "places: %3."),
                              {v, Places(k), w}),
                            {}};
        }
    }
    // Near the root but neither cut nor rounded, such as 0.48 for 8/17: another value.
    return std::nullopt;
}

// "4x + 5 = -3/5 < 0" for each argument that is not positive at the root, and their logarithms.
struct TFailure {
    TMessage values;
    TMessage logs;
    bool several = false;
};

// The term must not be positive at the root: a value that is not 0 gets " < 0" without a look at
// its sign. At x = -7/5 the term 4x + 5 gives "4x + 5 = -3/5 < 0"; a zero ends in "= 0" alone.
std::string ArgumentValue(TTerm term, TRational root) {
    const TRational at = detail::ArgumentAt(term, root);
    return LinearText(term.a, term.b) + " = " + detail::ExactText(at) + (at.num == 0 ? "" : " < 0");
}

// Meant for a root outside the domain. Positive arguments are passed over, so values and logs hold
// the same terms in the same order, and more than one entry turns "is not defined" into "are not
// defined".
TFailure FailureAt(const TEquation& e, TRational root) {
    std::vector<std::string> values;
    std::vector<std::string> logs;
    for (const TTerm term : detail::Arguments(e)) {
        if (detail::ArgumentPositive(term, root)) continue;
        values.push_back(ArgumentValue(term, root));
        logs.push_back(detail::LogOf(e.base, term));
    }
    return {detail::ListMessage(values), detail::ListMessage(logs), logs.size() > 1};
}

// "so log₃(4x + 5) is not defined."
TMessage Undefined(const TFailure& failure) {
    return failure.several ? M(TARNELLO_TR("Diagnosis", "but there %1, so %2 are not defined."),
                               {failure.values, failure.logs})
                           : M(TARNELLO_TR("Diagnosis", "but there %1, so %2 is not defined."),
                               {failure.values, failure.logs});
}

// The reduced equation in its simplest form, or nothing where that is "x = c" and would only
// repeat the value.
std::optional<std::string> SimplestText(const detail::TReduced& reduced) {
    // Divided first, so that 3x = 6 is seen to be x = 2 and dropped; callers need another
    // sentence, or another text, for that case.
    const detail::TReduced simplest = detail::Divided(reduced, detail::CommonDivisor(reduced));
    if (!simplest.quadratic && simplest.a == 1) return std::nullopt;
    return detail::ReducedText(simplest);
}

// The reduced equation the worked solution shows, in its simplest form.
std::optional<std::string> ReducedOf(const TEquation& e) {
    return SimplestText(detail::ShownReduction(e));
}

// Whether a root of the equation without logarithms is also a root of the shorter one the worked
// solution shows where logarithms or a quotient cancel.
bool ShownRoot(const TEquation& e, TRational root) {
    const detail::TRoots shown = detail::RootsOf(detail::ShownReduction(e));
    for (int i = 0; i < shown.count; ++i) {
        if (shown.roots[static_cast<std::size_t>(i)] == root) return true;
    }
    return false;
}

// Refers to locals of Diagnose, so it must not outlive that call. roots holds the roots without
// regard to the domain, kept the ones inside it, and asked[i] belongs to kept.roots[i].
struct TContext {
    const TEquation& e;
    const TRoots& roots;
    const TRoots& kept;
    const std::vector<TAsked>& asked;
};

// What a value that is none of the solutions is.
TFinding WrongValue(const TTypedValue& typed, const TContext& c) {
    // The origins are tried in order: no number at all, a root outside the domain, a solution with
    // its sign flipped, a known slip. The first that fits gives the message, and kind Unknown
    // tells Diagnose that it may look for a better explanation in another typed value.
    if (!typed.Readable()) {
        return {TMistake::Unknown,
                M(TARNELLO_TR("Diagnosis", "\"%1\" is not a number."), {L(typed.text)}),
                {}};
    }
    const TRational value = ValueOf(typed);
    const bool decimal = typed.form == TValueForm::Decimal;
    for (int i = 0; i < c.roots.count; ++i) {
        const TRational candidate = c.roots.roots[static_cast<std::size_t>(i)];
        if (detail::InDomain(c.e, candidate)) continue;
        const bool exact = value == candidate;
        // A decimal may also stand for the root rounded to 3 places: 0.471 meets an excluded 8/17,
        // and exact keeps the two cases apart for the sentence.
        if (!exact && !(decimal && value == detail::Rounded(candidate, 3))) continue;
        const TMessage undefined = Undefined(FailureAt(c.e, candidate));
        if (!ShownRoot(c.e, candidate)) {
            // Only clearing the fraction, where the worked solution cancels, leads to this root.
            return {TMistake::Domain,
                    exact ? M(TARNELLO_TR("Diagnosis",
                                          "x = %1 comes from clearing the fraction instead of "
                                          "cancelling it, %2"),
                              {L(typed.text), undefined})
                          : M(TARNELLO_TR("Diagnosis",
                                          "x = %1 rounds a root that comes from clearing the "
                                          "fraction instead of cancelling it, %2"),
                              {L(typed.text), undefined}),
                    {}};
        }
        const auto reduced = ReducedOf(c.e);
        if (!reduced) {
            return {TMistake::Domain,
                    M(TARNELLO_TR("Diagnosis",
                                  "x = %1 is the root of the equation without logarithms, %2"),
                      {L(typed.text), undefined}),
                    {}};
        }
        return {TMistake::Domain,
                exact ? M(TARNELLO_TR("Diagnosis", "x = %1 solves %2, %3"),
                          {L(typed.text), L(*reduced), undefined})
                      : M(TARNELLO_TR("Diagnosis", "x = %1 rounds a root of %2, %3"),
                          {L(typed.text), L(*reduced), undefined}),
                {}};
    }
    for (int i = 0; i < c.kept.count; ++i) {
        const auto at = static_cast<std::size_t>(i);
        const TRational root = c.kept.roots[at];
        // Minus 0 is 0 again, so a zero root has no flipped sign to find.
        if (root.num == 0) continue;
        // Three ways to type the opposite: the root itself, -8/17, the solution's own text with a
        // minus, -0.471, and that same decimal where the solution is a fraction.
        if (value == -root || value == -c.asked[at].value ||
            (decimal && value == detail::Rounded(-root, 3))) {
            return {TMistake::Sign,
                    c.kept.count == 1
                        ? M(TARNELLO_TR("Diagnosis",
                                        "x = %1 has the sign flipped: the solution is x = %2."),
                            {L(typed.text), L(c.asked[at].written)})
                        : M(TARNELLO_TR("Diagnosis",
                                        "x = %1 has the sign flipped: one of the solutions is x "
                                        "= %2."),
                            {L(typed.text), L(c.asked[at].written)}),
                    {}};
        }
    }
    const detail::TSlips slips = detail::Slips(c.e);
    for (int i = 0; i < slips.count; ++i) {
        const detail::TSlip& slip = slips.slip[static_cast<std::size_t>(i)];
        // The first slip that leads to the value wins, so the order in Slips settles a tie.
        const detail::TSolves solves = detail::Solves(slip, value, decimal, typed.places);
        if (solves == detail::TSolves::No) continue;
        return {slip.kind, detail::SlipMessage(c.e, slip, typed.text, solves), {}};
    }
    return {TMistake::Unknown,
            M(TARNELLO_TR("Diagnosis",
                          "x = %1 is not a solution, and none of the usual slips leads to it; the "
                          "worked solution shows each step."),
              {L(typed.text)}),
            {}};
}

// A solution as the solution text writes it: "x = 2/3", or with decimals "x = 0.667".
std::string SolutionValue(const TAsked& asked) { return "x = " + asked.written; }

// roots are those of ShownReduction, not of Reduce, so a root that comes only from clearing a
// fraction is left out. The sentences hold only if none of them lies inside the domain.
TMessage NoneLeftMessage(const TEquation& e, const TRoots& roots) {
    // Must come first: with the logarithms gone the equation holds no x, and roots.roots[0] below
    // would be no candidate at all.
    if (detail::Vanishing(e)) {
        return M(TARNELLO_TR("Diagnosis",
                             "There is no solution: the two logarithms cancel, so the equation "
                             "says 0 = %1, which no x satisfies."),
                 {L(std::to_string(e.n))});
    }
    const auto reduced = ReducedOf(e);
    const std::string root0 = detail::ExactText(roots.roots[0]);
    if (roots.count == 1) {
        const TMessage undefined = Undefined(FailureAt(e, roots.roots[0]));
        if (!reduced) {
            return M(
                TARNELLO_TR("Diagnosis", "There is no solution: x = %1 is the only candidate, %2"),
                {L(root0), undefined});
        }
        return M(TARNELLO_TR("Diagnosis", "There is no solution: %1 gives x = %2, %3"),
                 {L(*reduced), L(root0), undefined});
    }
    // One failing argument each is reason enough.
    const auto first = [&](TRational root) {
        for (const TTerm term : detail::Arguments(e)) {
            if (detail::ArgumentPositive(term, root)) continue;
            // Gives "4x + 5 = -3/5 < 0 at x = -7/5" and ends the search; further failing arguments
            // are not named.
            return M(TARNELLO_TR("Diagnosis", "%1 at x = %2"),
                     {L(ArgumentValue(term, root)), L(detail::ExactText(root))});
        }
        return L({});
    };
    return M(TARNELLO_TR("Diagnosis",
                         "There is no solution: %1 gives x = %2 and x = %3, but %4 and %5, so "
                         "neither lies inside the domain."),
             {L(reduced.value_or(detail::SimplestReducedText(detail::ShownReduction(e)))), L(root0),
              L(detail::ExactText(roots.roots[1])), first(roots.roots[0]), first(roots.roots[1])});
}

// Needs one solution at least, as asked[0] is read without a test. The sentence supports the
// solution in two steps, that it solves the reduced equation and that the arguments are positive
// there, and leaves out a step that would only repeat the value.
TMessage NoneClaimedMessage(const TEquation& e, const TRoots& kept,
                            const std::vector<TAsked>& asked) {
    const auto reduced = ReducedOf(e);
    bool rounded = false;
    for (const TAsked& value : asked) rounded = rounded || !(value.value == value.exact);
    if (kept.count == 2) {
        const std::string simplest = detail::SimplestReducedText(detail::ShownReduction(e));
        return rounded ? M(TARNELLO_TR("Diagnosis",
                                       "There are two solutions, x = %1 and x = %2: they round "
                                       "the roots of %3, and every argument is positive at each."),
                           {L(asked[0].written), L(asked[1].written), L(simplest)})
                       : M(TARNELLO_TR("Diagnosis",
                                       "There are two solutions, x = %1 and x = %2: both solve "
                                       "%3, and every argument is positive at each."),
                           {L(asked[0].written), L(asked[1].written), L(simplest)});
    }
    std::vector<std::string> values;
    for (const TTerm term : detail::Arguments(e)) {
        // A number, or x itself, whose value there the sentence has already given.
        if (term.a == 0 || (term.a == 1 && term.b == 0)) continue;
        values.push_back(LinearText(term.a, term.b) + " = " +
                         detail::ExactText(detail::ArgumentAt(term, kept.roots[0])));
    }
    const TMessage positive =
        values.size() == 1
            ? M(TARNELLO_TR("Diagnosis", "there %1 is positive."), {detail::ListMessage(values)})
            : M(TARNELLO_TR("Diagnosis", "there %1 are positive."), {detail::ListMessage(values)});
    if (values.empty()) {
        return M(TARNELLO_TR("Diagnosis",
                             "There is a solution, x = %1, and every argument is positive there."),
                 {L(asked[0].written)});
    }
    if (!reduced) {
        return M(TARNELLO_TR("Diagnosis", "There is a solution, x = %1: %2"),
                 {L(asked[0].written), positive});
    }
    // Reduce(e) is asked here, not the shown equation: a quadratic may have a second root, which
    // the domain has ruled out, so the value rounds "a root" and not "the root".
    if (rounded && detail::Reduce(e).quadratic) {
        return M(
            TARNELLO_TR("Diagnosis", "There is a solution, x = %1: it rounds a root of %2, and %3"),
            {L(asked[0].written), L(*reduced), positive});
    }
    return rounded
               ? M(TARNELLO_TR("Diagnosis",
                               "There is a solution, x = %1: it rounds the root of %2, and %3"),
                   {L(asked[0].written), L(*reduced), positive})
               : M(TARNELLO_TR("Diagnosis", "There is a solution, x = %1: it solves %2, and %3"),
                   {L(asked[0].written), L(*reduced), positive});
}

// i counts the boxes' values with the empty ones included. Diagnose hands over place[i] for this;
// otherwise a lone value in the second box would be said to be in the first.
TMessage BoxName(const TTypedAnswer& answer, std::size_t i) {
    if (!answer.twoBoxes) return M(TARNELLO_TR("Diagnosis", "the box"));
    return i == 0 ? M(TARNELLO_TR("Diagnosis", "the first box"))
                  : M(TARNELLO_TR("Diagnosis", "the second box"));
}

TDiagnosis Found(TMistake kind, TMessage message) { return {kind, std::move(message), {}}; }

}  // namespace

TDiagnosis Diagnose(const TTypedAnswer& answer, const TEquation& equation,
                    std::string_view solution) {
    // The check that accepts answers has the first word, so the diagnosis cannot object to an
    // accepted one. Below this line the answer is known to be refused, and the message about two
    // values in one box relies on that.
    if (AnswerIsCorrect(answer.answer, solution)) return {};
    const TRoots roots = detail::RootsOf(detail::Reduce(equation));
    if (roots.status != detail::TRootsStatus::Solved) {
        return Found(TMistake::Unknown,
                     M(TARNELLO_TR("Diagnosis", "This equation has no usable solution.")));
    }
    const TRoots kept = detail::KeptRoots(equation, roots);
    std::vector<std::string> written;
    // With no solution left the text is a phrase and not a value, so written stays empty and
    // agrees with a count of 0.
    if (kept.count > 0) written = detail::Split(solution, ValueSeparator);
    if (written.size() != static_cast<std::size_t>(kept.count)) {
        // A solution written for another equation: speak of the exact roots.
        written.clear();
        for (int i = 0; i < kept.count; ++i)
            written.push_back(detail::ExactText(kept.roots[static_cast<std::size_t>(i)]));
    }
    std::vector<TAsked> asked;
    asked.reserve(written.size());
    for (std::size_t i = 0; i < written.size(); ++i) {
        TAsked value{written[i], NormaliseAnswer(written[i]), ReadValue(written[i]), {}, {}};
        // Paired by position: the solution has to list its values in the order of kept.roots.
        value.exact = kept.roots[i];
        // A text that cannot be read as a number falls back on the root, which then counts as not
        // rounded.
        value.value = value.read.Readable() ? ValueOf(value.read) : value.exact;
        asked.push_back(std::move(value));
    }

    if (answer.choice == TChoice::Nothing) {
        return Found(TMistake::Unanswered,
                     M(TARNELLO_TR("Diagnosis",
                                   "No answer was chosen: one solution, two solutions or no "
                                   "solution.")));
    }
    if (answer.answer == NoSolutionText) {
        if (kept.count == 0) return {};
        return Found(TMistake::NoneClaimed, NoneClaimedMessage(equation, kept, asked));
    }

    // Empty boxes are left out, so from here on i counts typed values, not boxes.
    std::vector<const TTypedValue*> typed;
    std::vector<std::size_t> place;  // of each typed value among the boxes' values
    for (std::size_t i = 0; i < answer.values.size(); ++i) {
        if (answer.values[i].form == TValueForm::Empty) continue;
        typed.push_back(&answer.values[i]);
        place.push_back(i);
    }
    const bool boxLeftEmpty = typed.size() < answer.values.size();
    if (typed.empty()) {
        return Found(TMistake::Unanswered,
                     answer.values.size() <= 1
                         ? M(TARNELLO_TR("Diagnosis", "The answer box was left empty."))
                         : M(TARNELLO_TR("Diagnosis", "Both answer boxes were left empty.")));
    }
    if (kept.count == 0) {
        // The roots are worked out anew from the shown equation, since that is the one the message
        // quotes.
        return Found(TMistake::NoneLeft,
                     NoneLeftMessage(equation, detail::RootsOf(detail::ShownReduction(equation))));
    }

    // Each typed value against a kept root not yet taken, the value right as typed first.
    const auto match = [&](std::size_t i, int j) {
        const auto at = static_cast<std::size_t>(j);
        return Match(*typed[i], kept.roots[at], asked[at], BoxName(answer, place[i]), solution,
                     asked);
    };
    std::vector<int> root(typed.size(), -1);
    std::vector<TFinding> form(typed.size());
    // Room for two, the highest count a quadratic can have; a root goes to one typed value only.
    std::array<bool, 2> taken{};
    // Right texts choose first. Take the roots 8/17 and 0.47, written "0.471" and "0.47", and
    // typed "0.47" and "0.471": in one pass "0.47" would take 8/17 as its rounding to 2 places,
    // and "0.471" would be left with a root it does not fit. The first pass gives each its own,
    // and the second deals with what remains.
    for (const bool exactOnly : {true, false}) {
        for (std::size_t i = 0; i < typed.size(); ++i) {
            // The loop stops as soon as a root is assigned, so a value paired in the first pass
            // keeps its finding in the second.
            for (int j = 0; j < kept.count && root[i] < 0; ++j) {
                if (taken[static_cast<std::size_t>(j)]) continue;
                const auto found = match(i, j);
                if (!found || (exactOnly && found->kind != TMistake::None)) continue;
                root[i] = j;
                form[i] = *found;
                taken[static_cast<std::size_t>(j)] = true;
            }
        }
    }
    std::size_t matched = 0;
    // firstRight is set exactly when matched is above 0, firstWrong when matched stays below
    // typed.size(); the branches below rely on this where they read them without a test.
    std::optional<std::size_t> firstRight;
    std::optional<std::size_t> firstWrong;
    std::optional<std::size_t> firstForm;
    for (std::size_t i = 0; i < typed.size(); ++i) {
        if (root[i] < 0) {
            if (!firstWrong) firstWrong = i;
            continue;
        }
        ++matched;
        if (!firstRight) firstRight = i;
        if (form[i].kind != TMistake::None && !firstForm) firstForm = i;
    }
    const auto count = static_cast<std::size_t>(kept.count);
    // Only for a matched i: root[i] is -1 otherwise.
    const auto rightText = [&](std::size_t i) {
        return L(SolutionValue(asked[static_cast<std::size_t>(root[i])]));
    };
    const auto noted = [&](TMessage reason) {
        return count == 2 ? M(TARNELLO_TR("Diagnosis",
                                          "Right values, written in another form: %1, here "
                                          "%2."),
                              {std::move(reason), L(std::string(solution))})
                          : M(TARNELLO_TR("Diagnosis",
                                          "Right value, written in another form: %1, here "
                                          "%2."),
                              {std::move(reason), L(std::string(solution))});
    };

    // Each solution has been found and nothing else was typed, yet the check refused the answer.
    // So either a value is written in another form, or only the text between the values differs.
    if (matched == typed.size() && matched == count && !boxLeftEmpty) {
        if (firstForm) {
            const TFinding& finding = form[*firstForm];
            // Cut or rounded values carry no note, since they are not right; wrapping an empty
            // reason would claim that they are.
            return {finding.kind, finding.message,
                    finding.note.empty() ? TMessage{} : noted(finding.note)};
        }
        // Each value right as typed: what joins them is not.
        return {TMistake::OtherForm,
                M(TARNELLO_TR("Diagnosis",
                              "The values are right, but two values in one box are written with "
                              "a semicolon and a blank between them: %1."),
                  {L(std::string(solution))}),
                noted(M(TARNELLO_TR("Diagnosis",
                                    "two values in one box are written with a semicolon and "
                                    "a blank between them")))};
    }
    if (matched == typed.size() && matched < count) {
        // Exactly one of two roots is taken here, so the other index follows from taken[0].
        const std::size_t other = taken[0] ? 1 : 0;
        TMessage message = M(TARNELLO_TR("Diagnosis",
                                         "%1 is one solution; the other, %2, lies inside the "
                                         "domain too."),
                             {rightText(*firstRight), L(SolutionValue(asked[other]))});
        if (firstForm) {
            message = M(TARNELLO_TR("Diagnosis", "%1 %2"), {message, form[*firstForm].message});
        }
        return Found(TMistake::Missing, message);
    }
    if (matched == typed.size()) {  // the right values, and a box left empty
        return Found(TMistake::Extra,
                     M(TARNELLO_TR("Diagnosis",
                                   "%1 is the only solution, but two were claimed with one box "
                                   "left empty."),
                       {rightText(*firstRight)}));
    }
    // A right value given twice is no wrong value.
    bool twice = false;
    // If Match accepts the value now, it failed to pair only because its root was taken. The form
    // may differ, as with "0.5" and "1/2" in the two boxes.
    for (int j = 0; j < kept.count && matched > 0; ++j) twice = twice || match(*firstWrong, j);
    if (twice && typed.size() == 2) {
        if (count == 1) {
            return Found(TMistake::Extra,
                         M(TARNELLO_TR("Diagnosis", "%1 is the only solution, given twice."),
                           {rightText(*firstRight)}));
        }
        const std::size_t other = taken[0] ? 1 : 0;
        return Found(TMistake::Missing,
                     M(TARNELLO_TR("Diagnosis",
                                   "%1 is given twice; the other solution, %2, lies inside the "
                                   "domain too."),
                       {rightText(*firstRight), L(SolutionValue(asked[other]))}));
    }
    const TContext context{equation, roots, kept, asked};
    const TFinding wrong = WrongValue(*typed[*firstWrong], context);
    if (matched > 0) {
        // More values than solutions means that one is too many, whatever it is: Extra. Otherwise
        // the number of values fits and one of them is wrong: Mixed.
        if (typed.size() > count) {
            const TMessage lead =
                count == 1 ? M(TARNELLO_TR("Diagnosis", "%1 is the only solution."),
                               {rightText(*firstRight)})
                           : M(TARNELLO_TR("Diagnosis", "There are two solutions, %1 and %2."),
                               {L(SolutionValue(asked[0])), L(SolutionValue(asked[1]))});
            return Found(TMistake::Extra,
                         M(TARNELLO_TR("Diagnosis", "%1 %2"), {lead, wrong.message}));
        }
        return Found(TMistake::Mixed,
                     M(TARNELLO_TR("Diagnosis", "%1 is right, but the other value is not. %2"),
                       {rightText(*firstRight), wrong.message}));
    }
    // No value was right. If the first has no explanation, a later one that has is more use: with
    // an unreadable text and a flipped sign typed, the sign is reported.
    if (wrong.kind == TMistake::Unknown) {
        for (std::size_t i = *firstWrong + 1; i < typed.size(); ++i) {
            const TFinding next = WrongValue(*typed[i], context);
            if (next.kind != TMistake::Unknown) return Found(next.kind, next.message);
        }
    }
    return Found(wrong.kind, wrong.message);
}

TDiagnosis Diagnose(std::string_view answer, const TEquation& equation, std::string_view solution) {
    return Diagnose(ReadAnswerText(answer), equation, solution);
}

std::string OtherFormNote(const TTypedAnswer& answer, const TEquation& equation,
                          std::string_view solution) {
    // The whole diagnosis is run for its note, which is empty unless each solution was given, in
    // another form.
    return English(Diagnose(answer, equation, solution).note);
}

// These names do not go through Message, so they stay the same in whatever language the diagnosis
// is shown.
std::string_view MistakeName(TMistake kind) {
    switch (kind) {
        case TMistake::None:
            return "none";
        case TMistake::Unanswered:
            return "unanswered";
        case TMistake::Domain:
            return "domain";
        case TMistake::Missing:
            return "missing";
        case TMistake::Extra:
            return "extra";
        case TMistake::Mixed:
            return "mixed";
        case TMistake::NoneClaimed:
            return "none-claimed";
        case TMistake::NoneLeft:
            return "none-left";
        case TMistake::SumRule:
            return "sum-rule";
        case TMistake::DifferenceRule:
            return "difference-rule";
        case TMistake::PowerRule:
            return "power-rule";
        case TMistake::Sign:
            return "sign";
        case TMistake::Truncated:
            return "truncated";
        case TMistake::FewerPlaces:
            return "fewer-places";
        case TMistake::MorePlaces:
            return "more-places";
        case TMistake::Separator:
            return "separator";
        case TMistake::NotReduced:
            return "not-reduced";
        case TMistake::DecimalTyped:
            return "decimal-typed";
        case TMistake::OtherForm:
            return "other-form";
        case TMistake::Unknown:
            return "unknown";
    }
    // Reached only with a number outside the enum. The switch has no default, so a compiler can
    // warn about a kind it does not list.
    return "unknown";
}

}  // namespace tarnello_u1
