// --latex compiled as a teacher compiles it, with Debian's pdflatex and nothing else, and its
// PDF read back with poppler-utils: each learner's equations and keys, in the exam class's own
// "Solution:" lines, against the TSV key of the same seed and format. Two compiles: with the
// answers printed, and the learners' copy without the \printanswers line.

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "pdf_reader.hpp"
#include "run.hpp"
#include "tarnello/engine.hpp"

namespace {

using namespace sheet_test;

// Text as pdftotext gives it back and as the engine writes it, made comparable: no blanks, the
// minus of math mode as "-", subscript and superscript digits as digits, and no radical sign,
// which pdftotext reads on a line of its own above the text (Computer Modern raises it).
std::string Comparable(std::string text) {
    const std::vector<std::pair<std::string, std::string>> signs{
        {"\u2212", "-"}, {"\u00b9", "1"}, {"\u00b2", "2"},     {"\u00b3", "3"},
        {"\u2070", "0"}, {"\u221a", ""},  {"\u22c5", "\u00b7"}};
    for (const auto& [from, to] : signs)
        for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from))
            text.replace(at, from.size(), to);
    for (int d = 0; d <= 9; ++d) {
        std::string sub = "\u2080";
        sub.back() = static_cast<char>(sub.back() + d);
        std::string sup = "\u2074";
        sup.back() = static_cast<char>(sup.back() + d - 4);
        for (const std::string& from : d >= 4 ? std::vector{sub, sup} : std::vector{sub})
            for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from))
                text.replace(at, from.size(), std::to_string(d));
    }
    std::string out;
    for (const char c : text)
        if (c != ' ') out += c;
    return out;
}

TRun Compile(const fs::path& tex) {
    return RunProgram(PDFLATEX, {"-interaction=nonstopmode", "-halt-on-error", "-no-shell-escape",
                                 "-output-directory=" + tex.parent_path().string(), tex.string()});
}

struct TLearner {
    std::string seed;
    std::vector<tarnello_u1::TDrawnEquation> drawn;
};

class SheetLatex : public PdfFolder {
protected:
    // A class of two, decimals with a comma, worked solutions: every part of the document.
    const Args args_{"--level",    "3", "--count",   "8",           "--seed", "2027",
                     "--students", "2", "--decimal", "--separator", ",",      "--worked"};
};

TEST_F(SheetLatex, CompilesWithPdflatexToTheTsvKeys) {
    const tarnello_u1::TResultFormatScope format(true, ",");
    const fs::path tex = folder_ / "class.tex";
    Args args = args_;
    args.insert(args.end(), {"--latex", tex.string()});
    const TRun written = RunSheet(args);
    ASSERT_TRUE(written.exited);
    ASSERT_EQ(written.status, 0) << written.err;
    EXPECT_EQ(written.out, "");

    // The learners' seeds, and what each learner's sheet holds, from the tool's own text sheet.
    Args textArgs = args_;
    textArgs.pop_back();
    std::vector<TLearner> learners;
    for (const std::string& line : Lines(RunSheet(textArgs).out)) {
        if (!line.starts_with("Tarnello worksheet: ")) continue;
        const std::string seed = line.substr(line.rfind("seed ") + 5);
        tarnello_u1::SeedRandom(static_cast<std::uint32_t>(std::stoul(seed)));
        TLearner learner{seed, {}};
        for (int i = 0; i < 8; ++i) learner.drawn.push_back(tarnello_u1::DrawEquation(3, 8));
        learners.push_back(std::move(learner));
    }
    ASSERT_EQ(learners.size(), 2U);
    // Each key as --tsv writes it for the learner's seed.
    for (const TLearner& learner : learners) {
        const TRun tsv = RunSheet({"--level", "3", "--count", "8", "--seed", learner.seed,
                                   "--decimal", "--separator", ",", "--tsv"});
        const std::vector<std::string> lines = Lines(tsv.out);
        ASSERT_EQ(lines.size(), 8U);
        for (std::size_t i = 0; i < 8; ++i)
            EXPECT_EQ(lines[i], learner.drawn[i].Equation + "\t" + learner.drawn[i].Solution);
    }

    const TRun compiled = Compile(tex);
    ASSERT_EQ(compiled.status, 0) << compiled.out.substr(
        compiled.out.size() > 3000 ? compiled.out.size() - 3000 : 0);
    const fs::path pdf = folder_ / "class.pdf";
    // No font outside TeX Live's own: every font is embedded Type 1, none a bitmap made on the
    // fly (Type 3).
    const TRun fonts = RunProgram(PDFFONTS, {pdf.string()});
    ASSERT_EQ(fonts.status, 0) << fonts.err;
    EXPECT_EQ(fonts.out.find("Type 3"), std::string::npos) << fonts.out;

    const auto pages = PdfPages(pdf);
    ASSERT_GE(pages.size(), 2U);
    std::vector<std::string> body;
    std::size_t solutions = 0;
    std::size_t names = 0;
    std::size_t learner = 0;
    for (std::size_t p = 0; p < pages.size(); ++p) {
        // Each page's footer names the seed of the learner whose sheet it holds; the sheets
        // follow one another.
        const std::string& footer = pages[p].back();
        if (learner + 1 < learners.size() &&
            footer.starts_with("Tarnello worksheet, seed " + learners[learner + 1].seed + ","))
            ++learner;
        EXPECT_TRUE(footer.starts_with("Tarnello worksheet, seed " + learners[learner].seed +
                                       ", Learner " + std::to_string(learner + 1) +
                                       " of 2, class seed 2027"))
            << "page " << p + 1 << ": " << footer;
        for (std::size_t i = 0; i + 1 < pages[p].size(); ++i) {
            // A step's line breaks between expressions, never inside one.
            for (const char* sign : {" -", " +", " =", " /", " \u00b1", " \u00b7", "("})
                EXPECT_FALSE(pages[p][i].ends_with(sign)) << pages[p][i];
            body.push_back(pages[p][i]);
            if (pages[p][i].starts_with("Solution: ")) ++solutions;
            if (pages[p][i] == "Name: Date:") ++names;
        }
    }
    EXPECT_EQ(learner, 1U);
    EXPECT_EQ(solutions, 16U);
    EXPECT_EQ(names, 2U);

    // In order: each learner's heading, then each equation, its key on the "Solution:" line as
    // the sheet writes it, and its steps.
    std::string all;
    for (const std::string& line : body) all += Comparable(line);
    std::size_t at = 0;
    const auto expect = [&](const std::string& text) {
        const std::string piece = Comparable(text);
        const std::size_t found = all.find(piece, at);
        EXPECT_NE(found, std::string::npos) << "missing or out of order: " << text;
        if (found != std::string::npos) at = found + piece.size();
    };
    for (std::size_t k = 0; k < learners.size(); ++k) {
        expect("Tarnello worksheet");
        expect("seed " + learners[k].seed);
        expect("Learner " + std::to_string(k + 1) + " of 2, class seed 2027");
        for (std::size_t i = 0; i < 8; ++i) {
            const auto& drawn = learners[k].drawn[i];
            expect(std::to_string(i + 1) + ". " + drawn.Equation);
            expect("Solution: " + drawn.Solution);
            const auto steps = tarnello_u1::WorkedSolution(drawn.equation, drawn.Solution);
            for (std::size_t s = 1; s < steps.size(); ++s)
                expect(std::to_string(s) + ". " + steps[s]);
        }
    }

    // The learners' copy: the same document without \printanswers leaves room to work where
    // each solution stood, and shows no key.
    std::stringstream source;
    source << std::ifstream(tex).rdbuf();
    std::string learnersCopy = source.str();
    const std::size_t line = learnersCopy.find("\n\\printanswers\n");
    ASSERT_NE(line, std::string::npos);
    learnersCopy.erase(line, 14);
    const fs::path sheet = folder_ / "sheets.tex";
    std::ofstream(sheet) << learnersCopy;
    const TRun compiledSheet = Compile(sheet);
    ASSERT_EQ(compiledSheet.status, 0) << compiledSheet.out;
    std::string shown;
    for (const auto& page : PdfPages(folder_ / "sheets.pdf"))
        for (const std::string& text : page) shown += Comparable(text) + "\n";
    EXPECT_EQ(shown.find("Solution"), std::string::npos);
    at = 0;
    all = shown;
    for (const TLearner& l : learners)
        for (std::size_t i = 0; i < 8; ++i)
            expect(std::to_string(i + 1) + ". " + l.drawn[i].Equation);
}

TEST_F(SheetLatex, DashIsTheStandardOutput) {
    const fs::path tex = folder_ / "class.tex";
    Args toFile = args_;
    toFile.insert(toFile.end(), {"--latex", tex.string()});
    ASSERT_EQ(RunSheet(toFile).status, 0);
    Args toStdout = args_;
    toStdout.insert(toStdout.end(), {"--latex", "-"});
    const TRun run = RunSheet(toStdout);
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, Contents(tex));
}

}  // namespace
