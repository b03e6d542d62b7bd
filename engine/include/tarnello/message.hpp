#pragma once

#include <string>
#include <string_view>
#include <vector>

// The engine writes no sentence a learner reads as a finished string: it builds a message from an
// English source text and its arguments, and whoever shows it translates the source texts (the
// engine holds no translator and knows no Qt). Numbers, equations and values inside a message are
// arguments, written by the engine with the learner's decimal separator; they are never translated.
//
// TARNELLO_TR(context, text) marks a source text for lupdate (an alias of QT_TRANSLATE_NOOP) and
// yields the text itself.
#define TARNELLO_TR(context, text) text

namespace tarnello_u1 {

struct TMessage {
    // lupdate's context of the source text; empty for a literal, which is shown as it is.
    std::string_view context;
    // The English source text with its places %1 to %9, or the literal.
    std::string text;
    // What %1, %2, ... stand for, in order; each a message of its own or a literal.
    std::vector<TMessage> args;

    [[nodiscard]] bool empty() const { return text.empty() && args.empty(); }
};

// A literal: a number, an equation or any text that stays as it is in every language.
[[nodiscard]] TMessage Literal(std::string text);

// A source text (marked with TARNELLO_TR) with its arguments.
[[nodiscard]] TMessage Message(std::string_view context, std::string_view source,
                               std::vector<TMessage> args = {});

// Writes a message, each source text first passed through translate(context, source) (which
// returns the text to use, UTF-8), then its places filled from the arguments, written the same
// way. A place with no argument stays as it stands.
template <typename Translate>
[[nodiscard]] std::string Render(const TMessage& message, const Translate& translate);

// The message in English: every source text as it stands.
[[nodiscard]] std::string English(const TMessage& message);

namespace detail {
[[nodiscard]] std::string Fill(std::string_view pattern, const std::vector<std::string>& args);
}  // namespace detail

template <typename Translate>
std::string Render(const TMessage& message, const Translate& translate) {
    if (message.context.empty()) return message.text;
    std::vector<std::string> args;
    args.reserve(message.args.size());
    for (const TMessage& arg : message.args) args.push_back(Render(arg, translate));
    const std::string pattern = translate(message.context, std::string_view(message.text));
    return detail::Fill(pattern, args);
}

}  // namespace tarnello_u1
