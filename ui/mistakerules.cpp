/*
 * Turns the stored name of a mistake into a title and a rule in the language loaded. The table
 * holds English source texts only; a lookup walks it from the top, takes the first row whose name
 * matches and translates its two texts at that moment, so the same name can give other words once
 * other translators are installed. A name without a row still gets an answer.
 */
#include "mistakerules.hpp"

#include <QCoreApplication>
#include <array>

namespace {

// One row of the table: name is the key compared with and is not translated, title and rule are.
// QT_TRANSLATE_NOOP leaves each literal as it is and only marks it for Qt's extraction tool. The
// array's size is written out, so it has to grow with a new row; set too high, it would leave rows
// of null pointers at the end, and an empty name would match the first of them.
struct TRuleText {
    const char* name;
    const char* title;
    const char* rule;
};

// The titles and rules as source texts, translated where they are shown.
constexpr std::array<TRuleText, 16> Rules = {{
    {"domain", QT_TRANSLATE_NOOP("TfProgress", "Outside the domain"),
     QT_TRANSLATE_NOOP("TfProgress",
                       "Every argument of a logarithm must be positive: check each root in the "
                       "equation as it was given.")},
    {"missing", QT_TRANSLATE_NOOP("TfProgress", "A solution left out"),
     QT_TRANSLATE_NOOP("TfProgress",
                       "A quadratic can have two roots: give each one that lies in the domain.")},
    {"extra", QT_TRANSLATE_NOOP("TfProgress", "A value too many"),
     QT_TRANSLATE_NOOP("TfProgress",
                       "Keep only the roots that lie in the domain; the others are no "
                       "solution.")},
    {"mixed", QT_TRANSLATE_NOOP("TfProgress", "A wrong value beside a right one"),
     QT_TRANSLATE_NOOP("TfProgress",
                       "Put each value back into the equation before you answer with it.")},
    {"none-claimed", QT_TRANSLATE_NOOP("TfProgress", "\"No solution\" too early"),
     QT_TRANSLATE_NOOP("TfProgress",
                       "Solve the equation first: say no solution only when no root lies in "
                       "the domain.")},
    {"none-left", QT_TRANSLATE_NOOP("TfProgress", "Roots the domain rules out"),
     QT_TRANSLATE_NOOP("TfProgress",
                       "When the domain rules out every root, the answer is no solution.")},
    {"sum-rule", QT_TRANSLATE_NOOP("TfProgress", "Sum of logarithms"),
     QT_TRANSLATE_NOOP("TfProgress",
                       "A sum of logarithms is the logarithm of the product: log(A) + log(B) = "
                       "log(A·B).")},
    {"difference-rule", QT_TRANSLATE_NOOP("TfProgress", "Difference of logarithms"),
     QT_TRANSLATE_NOOP("TfProgress",
                       "A difference of logarithms is the logarithm of the quotient: log(A) - "
                       "log(B) = log(A/B).")},
    {"power-rule", QT_TRANSLATE_NOOP("TfProgress", "Logarithm equal to a number"),
     QT_TRANSLATE_NOOP("TfProgress",
                       "log_b(A) = n means A = bⁿ: the base raised to the number, not multiplied "
                       "by it.")},
    {"sign", QT_TRANSLATE_NOOP("TfProgress", "The sign"),
     QT_TRANSLATE_NOOP("TfProgress",
                       "A term that changes sides changes its sign: keep track of each minus.")},
    {"truncated", QT_TRANSLATE_NOOP("TfProgress", "Cut off, not rounded"),
     QT_TRANSLATE_NOOP("TfProgress",
                       "Round the last decimal place: 0.667, not 0.666, for two thirds.")},
    {"fewer-places", QT_TRANSLATE_NOOP("TfProgress", "Too few decimal places"),
     QT_TRANSLATE_NOOP("TfProgress", "Give decimals to three places, rounded.")},
    {"separator", QT_TRANSLATE_NOOP("TfProgress", "The decimal separator"),
     QT_TRANSLATE_NOOP("TfProgress",
                       "Write decimals with the separator of your regional settings.")},
    {"not-reduced", QT_TRANSLATE_NOOP("TfProgress", "A fraction not reduced"),
     QT_TRANSLATE_NOOP("TfProgress", "Reduce each fraction to lowest terms: 6/8 is written 3/4.")},
    {"decimal-typed", QT_TRANSLATE_NOOP("TfProgress", "A decimal for a fraction"),
     QT_TRANSLATE_NOOP("TfProgress", "When fractions are asked for, write 3/4 rather than 0.75.")},
    {"other-form", QT_TRANSLATE_NOOP("TfProgress", "Right values, other form"),
     QT_TRANSLATE_NOOP("TfProgress",
                       "The values were right: write them in the form the boxes ask for.")},
}};

// The context has to be the one the table's texts are marked with, or the catalogue lookup misses
// and the English text comes back. Source texts are read as UTF-8, which the "·" and "ⁿ" in the
// rules need.
QString Translated(const char* text) { return QCoreApplication::translate("TfProgress", text); }

}  // namespace

TMistakeRule MistakeRule(const QString& name) {
    for (const TRuleText& rule : Rules) {
        // The whole name must match, case included: "sign" gives "The sign", while "Sign" runs
        // through the table and falls to the general rule.
        if (name == QLatin1String(rule.name))
            return {Translated(rule.title), Translated(rule.rule)};
    }
    // The name itself becomes the title, untranslated, so an empty name gives an empty title. The
    // literal stands inside the translate call, where the extraction tool finds it without a mark.
    return {name, QCoreApplication::translate(
                      "TfProgress", "The worked solution of such an equation shows each step.")};
}
