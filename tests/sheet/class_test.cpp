// The answer key with worked solutions (--worked) and the sheets of a class (--students): the
// real binary against the engine in this process, on stdout and read back from the PDF.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "pdf_reader.hpp"
#include "run.hpp"
#include "tarnello/engine.hpp"
#include "tarnello/explain.hpp"

namespace {

using namespace sheet_test;

// Each equation of the series with its solution and then its worked solution, as --worked
// should print them.
std::vector<std::vector<std::string>> WorkedSeries(const TSeries& series) {
    const tarnello_u1::TResultFormatScope format(series.decimal, series.separator);
    tarnello_u1::SeedRandom(series.seed);
    std::vector<std::vector<std::string>> rows;
    for (std::int32_t i = 0; i < series.count; ++i) {
        const tarnello_u1::TDrawnEquation drawn =
            tarnello_u1::DrawEquation(series.level, series.count);
        std::vector<std::string> row{drawn.Equation, drawn.Solution};
        for (std::string& step : tarnello_u1::WorkedSolution(drawn.equation, drawn.Solution))
            row.push_back(std::move(step));
        rows.push_back(std::move(row));
    }
    return rows;
}

std::vector<std::string> Fields(const std::string& line) {
    std::vector<std::string> fields;
    std::size_t start = 0;
    for (std::size_t tab = line.find('\t'); tab != std::string::npos;
         start = tab + 1, tab = line.find('\t', start))
        fields.push_back(line.substr(start, tab - start));
    fields.push_back(line.substr(start));
    return fields;
}

// The font draws "ff", "fi" and "fl" as one glyph each, which pdftotext reads back as such.
std::string WithoutLigatures(std::string text) {
    for (const auto& [ligature, letters] : {std::pair<std::string, std::string>{"\uFB00", "ff"},
                                            {"\uFB01", "fi"},
                                            {"\uFB02", "fl"},
                                            {"\uFB03", "ffi"},
                                            {"\uFB04", "ffl"}}) {
        for (std::size_t at = text.find(ligature); at != std::string::npos;
             at = text.find(ligature, at))
            text.replace(at, ligature.size(), letters);
    }
    return text;
}

// The seed a title line ends with: "..., seed 123".
std::string SeedOf(const std::string& title) { return title.substr(title.rfind("seed ") + 5); }

struct TWorkedCase {
    const char* name;
    Args args;
    TSeries series;
};

void PrintTo(const TWorkedCase& c, std::ostream* out) { *out << c.name; }

class SheetWorked : public testing::TestWithParam<TWorkedCase> {};

TEST_P(SheetWorked, TsvLineIsEquationSolutionThenEachStep) {
    const TWorkedCase& c = GetParam();
    Args args = c.args;
    args.insert(args.end(), {"--worked", "--tsv"});
    const TRun run = RunSheet(args);
    ASSERT_TRUE(run.exited);
    ASSERT_EQ(run.status, 0) << run.err;
    std::vector<std::vector<std::string>> lines;
    for (const std::string& line : Lines(run.out)) lines.push_back(Fields(line));
    // The equation, its solution, then the steps; the equation that heads them elsewhere is
    // the first field already.
    auto expected = WorkedSeries(c.series);
    for (auto& row : expected) {
        EXPECT_EQ(row[2], row[0]);
        row.erase(row.begin() + 2);
        EXPECT_GT(row.size(), 3U) << row[0];
    }
    EXPECT_EQ(lines, expected);
}

TEST_P(SheetWorked, KeyShowsTheStepsBelowEachAnswer) {
    const TWorkedCase& c = GetParam();
    Args args = c.args;
    args.push_back("--worked");
    const TRun run = RunSheet(args);
    ASSERT_TRUE(run.exited);
    ASSERT_EQ(run.status, 0) << run.err;
    const std::vector<std::string> lines = Lines(run.out);
    const auto key = std::find(lines.begin(), lines.end(), "Answer key");
    ASSERT_NE(key, lines.end());

    const auto series = WorkedSeries(c.series);
    const std::size_t width = std::to_string(series.size()).size();
    std::vector<std::string> expected{""};
    for (std::size_t i = 0; i < series.size(); ++i) {
        const std::string number = std::to_string(i + 1);
        expected.push_back(std::string(width - number.size(), ' ') + number + ". " + series[i][1]);
        // The equation heads the steps, which are numbered from 1.
        for (std::size_t step = 2; step < series[i].size(); ++step)
            expected.push_back(std::string(width + 2, ' ') +
                               (step == 2 ? std::string() : std::to_string(step - 2) + ". ") +
                               series[i][step]);
    }
    EXPECT_EQ(std::vector<std::string>(key + 1, lines.end()), expected);
    // The sheet above the key is the one without --worked.
    const std::vector<std::string> without = Lines(RunSheet(c.args).out);
    const auto withoutKey = std::find(without.begin(), without.end(), "Answer key");
    ASSERT_NE(withoutKey, without.end());
    EXPECT_EQ(std::vector<std::string>(lines.begin(), key + 1),
              std::vector<std::string>(without.begin(), withoutKey + 1));
}

INSTANTIATE_TEST_SUITE_P(
    Options, SheetWorked,
    testing::Values(TWorkedCase{"Fractions", {"--count", "12", "--seed", "5"}, {3, 12, 5}},
                    TWorkedCase{"DecimalComma",
                                {"--level", "2", "--count", "8", "--seed", "77", "--decimal",
                                 "--separator", ","},
                                {2, 8, 77, true, ","}}),
    CaseName<TWorkedCase>);

// The sheets of one class from its text: each learner's title line, and the lines under it.
struct TClassText {
    std::vector<std::string> titles;
    std::vector<std::vector<std::string>> sheets;
    std::vector<std::string> key;
};

TClassText ClassText(const std::string& out) {
    TClassText text;
    bool inKey = false;
    for (const std::string& line : Lines(out)) {
        if (line.starts_with("Tarnello worksheet: ")) {
            text.titles.push_back(line);
            text.sheets.emplace_back();
        } else if (line.starts_with("Answer key")) {
            inKey = true;
            text.key.push_back(line);
        } else if (inKey) {
            text.key.push_back(line);
        } else if (!text.sheets.empty()) {
            text.sheets.back().push_back(line);
        }
    }
    return text;
}

TEST(SheetClass, EachLearnersSheetPrintsAgainAloneFromItsSeed) {
    const Args options{"--level", "2", "--count", "6", "--decimal"};
    Args args = options;
    args.insert(args.end(), {"--seed", "2026", "--students", "3"});
    const TRun run = RunSheet(args);
    ASSERT_TRUE(run.exited);
    ASSERT_EQ(run.status, 0) << run.err;
    const TClassText text = ClassText(run.out);
    ASSERT_EQ(text.titles.size(), 3U);
    ASSERT_FALSE(text.key.empty());
    EXPECT_EQ(text.key[0], "Answer key, class seed 2026");

    std::set<std::string> seeds;
    std::vector<std::string> key{text.key[0]};
    for (std::size_t k = 0; k < 3; ++k) {
        const std::string seed = SeedOf(text.titles[k]);
        seeds.insert(seed);
        const std::string learner = "Learner " + std::to_string(k + 1) + " of 3, class seed 2026";
        ASSERT_GE(text.sheets[k].size(), 1U);
        EXPECT_EQ(text.sheets[k][0], learner);

        Args alone = options;
        alone.insert(alone.end(), {"--seed", seed});
        const std::vector<std::string> single = Lines(RunSheet(alone).out);
        const auto singleKey = std::find(single.begin(), single.end(), "Answer key");
        ASSERT_NE(singleKey, single.end());
        // The same title, the same equations; the same answers in the combined key.
        EXPECT_EQ(text.titles[k], single[0]);
        std::vector<std::string> equations(single.begin() + 1, singleKey);
        equations.insert(equations.begin(), learner);
        EXPECT_EQ(text.sheets[k], equations);
        key.insert(key.end(), {"", learner + ", seed " + seed});
        key.insert(key.end(), singleKey + 1, single.end());
    }
    EXPECT_EQ(seeds.size(), 3U) << "learners share a sheet";
    EXPECT_EQ(text.key, key);

    // The same class seed gives the same class.
    EXPECT_EQ(RunSheet(args).out, run.out);
}

TEST(SheetClass, FromOneLearnerToTheMost) {
    for (const int students : {1, 500}) {
        const TRun run =
            RunSheet({"--count", "1", "--seed", "9", "--students", std::to_string(students)});
        ASSERT_TRUE(run.exited);
        ASSERT_EQ(run.status, 0) << run.err;
        const TClassText text = ClassText(run.out);
        EXPECT_EQ(text.titles.size(), static_cast<std::size_t>(students));
        std::set<std::string> seeds;
        for (const std::string& title : text.titles) seeds.insert(SeedOf(title));
        EXPECT_EQ(seeds.size(), static_cast<std::size_t>(students));
    }
}

// A learner's pages: the footer names the learner's seed; the sheet starts a page of its own.
TEST_F(PdfFolder, ClassSheetsEachStartAPageAndShareOneKey) {
    const fs::path pdf = folder_ / "class.pdf";
    const TRun run = RunSheet({"--level", "2", "--count", "8", "--seed", "2026", "--students", "3",
                               "--worked", "--pdf", pdf.string()});
    ASSERT_TRUE(run.exited);
    ASSERT_EQ(run.status, 0) << run.err;
    const TClassText text = ClassText(
        RunSheet({"--level", "2", "--count", "8", "--seed", "2026", "--students", "3"}).out);
    ASSERT_EQ(text.titles.size(), 3U);

    // Six equations under a title, seven on a further page: two pages a learner, then the key.
    const auto pages = PdfPages(pdf);
    ASSERT_GE(pages.size(), 7U);
    const std::string total = " of " + std::to_string(pages.size());
    for (std::size_t k = 0; k < 3; ++k) {
        const std::string footer = "Tarnello worksheet · seed " + SeedOf(text.titles[k]) +
                                   " · learner " + std::to_string(k + 1) + " of 3 · page ";
        const auto& first = pages[2 * k];
        ASSERT_GE(first.size(), 4U);
        EXPECT_EQ(first[0], "Tarnello worksheet");
        EXPECT_EQ(first[1], Squeezed(text.titles[k].substr(20)).replace(0, 1, "L"));
        EXPECT_EQ(first[2], Squeezed(text.sheets[k][0]));
        EXPECT_EQ(first.back(), footer + std::to_string(2 * k + 1) + total);
        EXPECT_EQ(pages[2 * k + 1].back(), footer + std::to_string(2 * k + 2) + total);
    }
    for (std::size_t p = 6; p < pages.size(); ++p) {
        EXPECT_EQ(pages[p].back(),
                  "Tarnello answer key · class seed 2026 · page " + std::to_string(p + 1) + total);
    }
    EXPECT_EQ(pages[6][0], "Answer key, class seed 2026");
    EXPECT_EQ(pages[6][1], "Learner 1 of 3, seed " + SeedOf(text.titles[0]));
}

// The worked solutions in the PDF's key: every step, whole, in order, a long one over lines.
TEST_F(PdfFolder, WorkedKeyHoldsEveryStep) {
    const fs::path pdf = folder_ / "worked.pdf";
    const TRun run = RunSheet({"--count", "12", "--seed", "5", "--worked", "--pdf", pdf.string()});
    ASSERT_TRUE(run.exited);
    ASSERT_EQ(run.status, 0) << run.err;
    const auto pages = PdfPages(pdf);
    std::string key;
    bool inKey = false;
    for (const auto& page : pages) {
        if (page.front() == "Answer key") inKey = true;
        if (!inKey) continue;
        for (std::size_t i = 0; i + 1 < page.size(); ++i) {
            // A step too long for its line is broken between expressions, never inside one.
            for (const char* open : {" -", " +", " =", " /", "("})
                EXPECT_FALSE(page[i].ends_with(open)) << page[i];
            key += WithoutLigatures(page[i]) + " ";
        }
    }
    ASSERT_TRUE(inKey);
    std::size_t at = 0;
    const auto series = WorkedSeries({3, 12, 5});
    for (std::size_t i = 0; i < series.size(); ++i) {
        for (std::size_t step = 1; step < series[i].size(); ++step) {
            const std::string text = (step == 1 ? std::to_string(i + 1) + ". " : std::string()) +
                                     Squeezed(series[i][step]) + " ";
            const std::size_t found = key.find(text, at);
            ASSERT_NE(found, std::string::npos) << "missing or out of order: " << text;
            at = found + text.size();
        }
    }
}

}  // namespace

namespace {

using namespace sheet_test;

// "3. text" as its number and text; 0 for a line that is no numbered entry.
std::pair<int, std::string> Numbered(const std::string& line) {
    std::size_t digits = 0;
    while (digits < line.size() && line[digits] >= '0' && line[digits] <= '9') ++digits;
    if (digits == 0 || line.compare(digits, 2, ". ") != 0) return {0, {}};
    return {std::stoi(line.substr(0, digits)), line.substr(digits + 2)};
}

// Each learner's sheet and each learner's part of the key, as the PDF of a class reads back.
struct TClassPdf {
    std::vector<std::string> sheetSeeds;              // from each sheet's description
    std::vector<std::vector<std::string>> equations;  // numbered, in order, of each sheet
    std::vector<std::string> keySeeds;                // from each learner's heading in the key
    std::vector<std::vector<std::string>> answers;    // numbered, in order, of each part
    std::vector<std::vector<std::string>> keyPages;   // the key's pages, footers left off
};

// With worked solutions the key's steps are numbered too: only the sheets' entries are read.
TClassPdf ReadClassPdf(const fs::path& pdf, bool worked = false) {
    TClassPdf read;
    bool inKey = false;
    for (const auto& page : PdfPages(pdf)) {
        const std::vector<std::string> body(page.begin(), page.end() - 1);
        if (!body.empty() && body[0].starts_with("Answer key")) inKey = true;
        if (inKey) read.keyPages.push_back(body);
        for (const std::string& line : body) {
            if (!inKey && line.starts_with("Level ")) {
                read.sheetSeeds.push_back(SeedOf(line));
                read.equations.emplace_back();
            } else if (inKey && line.starts_with("Learner ") && !line.ends_with(", continued")) {
                read.keySeeds.push_back(SeedOf(line));
                read.answers.emplace_back();
            } else if (const auto [number, text] = Numbered(line);
                       number > 0 && !(inKey && worked)) {
                auto& list = inKey ? read.answers : read.equations;
                if (list.empty()) continue;
                EXPECT_EQ(number, static_cast<int>(list.back().size()) + 1) << line;
                list.back().push_back(text);
            }
        }
    }
    return read;
}

// Every learner's part of the key holds the answers of that learner's own sheet, as read back:
// the sheet's equations are the engine's for the seed it names, and so are the key's answers.
TEST_F(PdfFolder, ClassKeyAnswersEachLearnersOwnSheet) {
    const fs::path pdf = folder_ / "class.pdf";
    const TRun run = RunSheet({"--level", "3", "--count", "9", "--seed", "2026", "--students", "4",
                               "--decimal", "--pdf", pdf.string()});
    ASSERT_TRUE(run.exited);
    ASSERT_EQ(run.status, 0) << run.err;
    const TClassPdf read = ReadClassPdf(pdf);
    ASSERT_EQ(read.sheetSeeds.size(), 4U);
    EXPECT_EQ(read.keySeeds, read.sheetSeeds);
    ASSERT_EQ(read.answers.size(), 4U);
    for (std::size_t k = 0; k < 4; ++k) {
        const auto series = EngineSeries(
            {3, 9, static_cast<std::uint32_t>(std::stoul(read.sheetSeeds[k])), true, "."});
        std::vector<std::string> equations;
        std::vector<std::string> answers;
        for (const auto& [equation, solution] : series) {
            equations.push_back(Squeezed(equation));
            answers.push_back(Squeezed(solution));
        }
        EXPECT_EQ(read.equations[k], equations) << "learner " << k + 1;
        EXPECT_EQ(read.answers[k], answers) << "learner " << k + 1;
    }
}

// With worked solutions the key runs over many pages: no page ends with a learner's heading, and
// a page that goes on with a learner's answers names that learner and seed first.
TEST_F(PdfFolder, ClassKeyHeadingsNeverEndAPage) {
    const fs::path pdf = folder_ / "class.pdf";
    const TRun run = RunSheet({"--level", "3", "--count", "7", "--seed", "11", "--students", "9",
                               "--worked", "--pdf", pdf.string()});
    ASSERT_TRUE(run.exited);
    ASSERT_EQ(run.status, 0) << run.err;
    const TClassPdf read = ReadClassPdf(pdf, true);
    ASSERT_GE(read.keyPages.size(), 3U);
    std::string learner;  // whose answers the previous page ended with
    std::size_t continued = 0;
    for (std::size_t p = 0; p < read.keyPages.size(); ++p) {
        const auto& page = read.keyPages[p];
        ASSERT_FALSE(page.empty());
        EXPECT_FALSE(page.back().starts_with("Learner "))
            << "key page " << p + 1 << " ends with " << page.back();
        if (p > 0 && !page[0].starts_with("Learner ") && !page[0].starts_with("1. ")) {
            ADD_FAILURE() << "key page " << p + 1 << " names no learner: " << page[0];
        }
        if (page[0].ends_with(", continued")) {
            ++continued;
            EXPECT_EQ(page[0], learner + ", continued") << "key page " << p + 1;
        }
        for (const std::string& line : page)
            if (line.starts_with("Learner ") && !line.ends_with(", continued")) learner = line;
    }
    EXPECT_GT(continued, 0U) << "no learner's answers went on over a page";
}

}  // namespace
