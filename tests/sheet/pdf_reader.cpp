/*
 * Gives the tests a file's bytes, and a PDF's lines and fields as poppler-utils prints them; a
 * program that exits with an error fails the test, yet the helper still returns.
 */
#include "pdf_reader.hpp"

#include <fstream>
#include <iterator>
#include <sstream>

#include "run.hpp"

namespace sheet_test {

std::string Contents(const fs::path& file) {
    // A file that cannot be opened gives an empty string.
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::string Squeezed(std::string_view line) {
    std::string out;
    for (const char c : line) {
        if (c == ' ' || c == '\t') {
            // Drops leading blanks and leaves at most one at the end: "  a \t b " gives "a b".
            if (!out.empty() && out.back() != ' ') out += ' ';
        } else {
            out += c;
        }
    }
    if (!out.empty() && out.back() == ' ') out.pop_back();
    return out;
}

std::vector<std::vector<std::string>> PdfPages(const fs::path& pdf) {
    const TRun run = RunProgram(PDFTOTEXT, {"-layout", "-enc", "UTF-8", pdf.string(), "-"});
    EXPECT_EQ(run.status, 0) << run.err;
    std::vector<std::vector<std::string>> pages;
    std::istringstream stream(run.out);
    for (std::string page; std::getline(stream, page, '\f');) {
        // A blank page between others keeps its empty entry, so positions match page numbers.
        pages.emplace_back();
        for (const std::string& line : Lines(page))
            if (const std::string text = Squeezed(line); !text.empty())
                pages.back().push_back(text);
    }
    while (!pages.empty() && pages.back().empty()) pages.pop_back();
    return pages;
}

std::string PdfInfo(const fs::path& pdf, std::string_view field) {
    const TRun run = RunProgram(PDFINFO, {pdf.string()});
    EXPECT_EQ(run.status, 0) << run.err;
    // The colon must follow at once, so "Page" does not match "Pages: 2".
    for (const std::string& line : Lines(run.out))
        if (line.starts_with(field) && line.size() > field.size() && line[field.size()] == ':')
            return Squeezed(line.substr(field.size() + 1));
    return {};
}

}  // namespace sheet_test
