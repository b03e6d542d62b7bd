/*
 * Tests messages built from a source text with numbered places and arguments that are literals or
 * further messages. One table checks how English fills the places; a last test passes Render a
 * translating function and checks which texts it reaches.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <string_view>
#include <utility>

#include "tarnello/message.hpp"

namespace {

using tarnello_u1::English;
using tarnello_u1::Literal;
using tarnello_u1::Message;
using tarnello_u1::Render;
using tarnello_u1::TMessage;

struct FillCase {
    const char* name;
    TMessage message;
    std::string english;
};

class MessageEnglish : public testing::TestWithParam<FillCase> {};

TEST_P(MessageEnglish, FillsEachPlaceFromItsArgument) {
    EXPECT_EQ(English(GetParam().message), GetParam().english);
}

// A place may be used out of order or twice, and one with no argument stays as written. An
// inserted argument is not searched for places again: with "%2" and "b", the text "%1 %2" gives
// "%2 b", not "b b".
INSTANTIATE_TEST_SUITE_P(
    Places, MessageEnglish,
    testing::Values(
        FillCase{"literal", Literal("x = 3 % 4"), "x = 3 % 4"},
        FillCase{"inOrder", Message("T", "%1 is not %2.", {Literal("x = 2"), Literal("8")}),
                 "x = 2 is not 8."},
        FillCase{"reordered", Message("T", "%2 before %1", {Literal("a"), Literal("b")}),
                 "b before a"},
        FillCase{"repeated", Message("T", "%1, %1", {Literal("7/3")}), "7/3, 7/3"},
        FillCase{"nested",
                 Message("T", "Because %1.", {Message("T", "%1 > 0", {Literal("7x - 7")})}),
                 "Because 7x - 7 > 0."},
        FillCase{"noArgumentStays", Message("T", "%1 and %2", {Literal("a")}), "a and %2"},
        FillCase{"percentNotAPlace", Message("T", "50% of %1%", {Literal("20")}), "50% of 20%"},
        FillCase{"argumentNotRefilled", Message("T", "%1 %2", {Literal("%2"), Literal("b")}),
                 "%2 b"}),
    [](const testing::TestParamInfo<FillCase>& row) { return std::string(row.param.name); });

TEST(MessageRender, TranslatesEverySourceTextButNoLiteral) {
    const std::map<std::pair<std::string, std::string>, std::string> german{
        {{"Diagnosis", "%1 is not a solution: %2."}, "%1 ist keine Lösung: %2."},
        {{"Diagnosis", "%1 < 0"}, "%1 < 0"},
    };
    // The nested message has a key of its own, so "%1 < 0" is looked up by itself and its result,
    // "-14 < 0", fills %2 of the translated outer text.
    const TMessage message =
        Message("Diagnosis", "%1 is not a solution: %2.",
                {Literal("x = -1"), Message("Diagnosis", "%1 < 0", {Literal("-14")})});
    const std::string text =
        Render(message, [&](std::string_view context, std::string_view source) {
            const auto found = german.find({std::string(context), std::string(source)});
            // A pair without a translation falls back to its source text, so a missing entry still
            // yields a readable message.
            return found == german.end() ? std::string(source) : found->second;
        });
    EXPECT_EQ(text, "x = -1 ist keine Lösung: -14 < 0.");
}

}  // namespace
