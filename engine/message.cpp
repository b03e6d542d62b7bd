#include "tarnello/message.hpp"

#include <cstddef>
#include <utility>

namespace tarnello_u1 {

TMessage Literal(std::string text) { return TMessage{{}, std::move(text), {}}; }

TMessage Message(std::string_view context, std::string_view source, std::vector<TMessage> args) {
    return TMessage{context, std::string(source), std::move(args)};
}

std::string English(const TMessage& message) {
    return Render(message,
                  [](std::string_view, std::string_view source) { return std::string(source); });
}

namespace detail {

// %1 to %9 only, as QString::arg reads them in a translation; "%%" is no escape there either, so a
// '%' not followed by a digit with an argument is written as it stands.
std::string Fill(std::string_view pattern, const std::vector<std::string>& args) {
    std::string out;
    out.reserve(pattern.size());
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const char c = pattern[i];
        if (c == '%' && i + 1 < pattern.size() && pattern[i + 1] >= '1' && pattern[i + 1] <= '9') {
            const auto index = static_cast<std::size_t>(pattern[i + 1] - '1');
            if (index < args.size()) {
                out += args[index];
                ++i;
                continue;
            }
        }
        out += c;
    }
    return out;
}

}  // namespace detail
}  // namespace tarnello_u1
