// The PDF sheet, read back with poppler-utils: its pages, its text against the engine's series,
// its font, and the files it leaves when it fails.

#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <string>
#include <vector>

#include "pdf_reader.hpp"
#include "run.hpp"

namespace {

using namespace sheet_test;

// One run of the tool and the sheet it must give. The options are stated twice, in args for the
// child process and in series for the engine in this process, so a change to one needs the same
// change to the other.
struct TPdfCase {
    const char* name;
    // Without --pdf, which the test body adds, since the path lies in a folder that exists only
    // while the test runs.
    Args args;
    TSeries series;
    const char* description;
    // Equation pages plus key pages. For 40 equations: 6 on the first page, the other 34 at seven
    // a page on 5 more, then 35 + 5 answers on two key pages, 8 in all.
    int pages;
    // Whole NAME=value entries, handed to the child through TRunOptions::env.
    std::vector<std::string> env;
};

// GoogleTest finds this by argument-dependent lookup when it prints a parameter; without it a
// failure would show the bytes of the struct.
void PrintTo(const TPdfCase& c, std::ostream* out) { *out << c.name; }

// PdfFolder already brings in testing::Test, so the parameter comes from WithParamInterface;
// TestWithParam would add a second testing::Test base.
class SheetPdf : public PdfFolder, public testing::WithParamInterface<TPdfCase> {};

TEST_P(SheetPdf, HoldsTheSeriesThenTheKeyOnItsOwnPage) {
    const TPdfCase& c = GetParam();
    const fs::path pdf = folder_ / "sheet.pdf";
    Args args = c.args;
    args.insert(args.end(), {"--pdf", pdf.string()});
    TRunOptions options;
    options.env = c.env;
    const TRun run = RunSheet(args, options);
    // Checked before the status, which holds a signal number when the child was killed.
    ASSERT_TRUE(run.exited);
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, "");
    // The listing covers the whole folder, so a temporary file left beside the sheet fails here
    // too.
    EXPECT_EQ(Listing(), std::vector<std::string>{"sheet.pdf"});
    // A4 is 210 by 297 mm, which rounds to 595 by 842 points of 1/72 inch.
    EXPECT_EQ(PdfInfo(pdf, "Page size"), "595 x 842 pts (A4)");
    EXPECT_EQ(PdfInfo(pdf, "Pages"), std::to_string(c.pages));

    const auto pages = PdfPages(pdf);
    // Fatal, because the loop below compares each footer with the expected total.
    ASSERT_EQ(pages.size(), static_cast<std::size_t>(c.pages));
    std::vector<std::string> body;
    // Counted from 1. It stays 0 when no page begins with the heading, so the check after the loop
    // fails both for a missing heading and for a key that starts on the first page.
    std::size_t keyPage = 0;
    for (std::size_t p = 0; p < pages.size(); ++p) {
        // A footer and at least one line above it; back() and end() - 1 below need the page to be
        // non-empty.
        ASSERT_GE(pages[p].size(), 2U) << "page " << p + 1;
        EXPECT_EQ(pages[p].back(), "Tarnello worksheet · seed " + std::to_string(c.series.seed) +
                                       " · page " + std::to_string(p + 1) + " of " +
                                       std::to_string(c.pages));
        if (pages[p].front() == "Answer key") keyPage = p + 1;
        // The footer is left out, so the pages join into one run of lines and the comparison below
        // does not depend on where the pages break.
        body.insert(body.end(), pages[p].begin(), pages[p].end() - 1);
    }
    EXPECT_GT(keyPage, 1U) << "the answer key must open a page of its own";

    // Under the title, the line for the learner's name and the date.
    std::vector<std::string> expected{"Tarnello worksheet", c.description, "Name: Date:"};
    const auto series = EngineSeries(c.series);
    // Numbers start at 1 here and again in the key, so an equation and its answer share a number.
    for (std::size_t i = 0; i < series.size(); ++i)
        expected.push_back(std::to_string(i + 1) + ". " + Squeezed(series[i].first));
    expected.push_back("Answer key");
    for (std::size_t i = 0; i < series.size(); ++i)
        expected.push_back(std::to_string(i + 1) + ". " + Squeezed(series[i].second));
    // One comparison of the whole text: a line that is missing, doubled, out of order or on the
    // wrong side of the key heading makes it fail.
    EXPECT_EQ(body, expected);
}

// Pages: six equations under the title, seven on each further page; the key holds 35 answers
// under its heading, 37 on each further page.
INSTANTIATE_TEST_SUITE_P(
    Options, SheetPdf,
    testing::Values(
        TPdfCase{"Defaults",
                 {"--seed", "5"},
                 {3, 10, 5, false, "."},
                 "Level 3 (Intermediate), 10 equations, results as fractions, seed 5",
                 3,
                 {}},
        TPdfCase{"OneEquation",
                 {"--count", "1", "--seed", "0", "--decimal"},
                 {3, 1, 0, true, "."},
                 "Level 3 (Intermediate), 1 equation, results as decimals with \".\", seed 0",
                 2,
                 {}},
        TPdfCase{"FirstPageFull",
                 {"--level", "1", "--count", "6", "--seed", "17"},
                 {1, 6, 17, false, "."},
                 "Level 1 (Elementary), 6 equations, results as fractions, seed 17",
                 2,
                 {}},
        TPdfCase{"OneOverTheFirstPage",
                 {"--level", "1", "--count", "7", "--seed", "17"},
                 {1, 7, 17, false, "."},
                 "Level 1 (Elementary), 7 equations, results as fractions, seed 17",
                 3,
                 {}},
        // The README's example: two pages of equations and the key, where it took four sheets.
        TPdfCase{"ReadmeExample",
                 {"--level", "2", "--count", "12", "--seed", "2026"},
                 {2, 12, 2026, false, "."},
                 "Level 2 (Simple), 12 equations, results as fractions, seed 2026",
                 3,
                 {}},
        // The last page of the equations exactly full: three pages, never "of 4".
        TPdfCase{"SecondPageFull",
                 {"--level", "1", "--count", "13", "--seed", "17"},
                 {1, 13, 17, false, "."},
                 "Level 1 (Elementary), 13 equations, results as fractions, seed 17",
                 3,
                 {}},
        // Eleven pages of equations, then the key's second page exactly full: 13 pages.
        TPdfCase{"KeySecondPageFull",
                 {"--level", "1", "--count", "72", "--seed", "17"},
                 {1, 72, 17, false, "."},
                 "Level 1 (Elementary), 72 equations, results as fractions, seed 17",
                 13,
                 {}},
        TPdfCase{"KeyOverTwoPages",
                 {"--level", "2", "--count", "40", "--seed", "4000000000", "--decimal",
                  "--separator", ","},
                 {2, 40, 4000000000U, true, ","},
                 "Level 2 (Simple), 40 equations, results as decimals with \",\", seed "
                 "4000000000",
                 8,
                 {}},
        TPdfCase{"ArabicSeparator",
                 {"--count", "12", "--seed", "99", "--decimal", "--separator", "\u066b"},
                 {3, 12, 99, true, "\u066b"},
                 "Level 3 (Intermediate), 12 equations, results as decimals with \"\u066b\", "
                 "seed 99",
                 3,
                 {}},
        // With a display named but no server behind it, the platform must still be offscreen.
        TPdfCase{"DisplayWithoutServer",
                 {"--count", "3", "--seed", "8"},
                 {3, 3, 8, false, "."},
                 "Level 3 (Intermediate), 3 equations, results as fractions, seed 8",
                 2,
                 {"DISPLAY=:4711"}},
        TPdfCase{"PlatformOfTheUser",
                 {"--count", "3", "--seed", "8"},
                 {3, 3, 8, false, "."},
                 "Level 3 (Intermediate), 3 equations, results as fractions, seed 8",
                 2,
                 {"QT_QPA_PLATFORM=offscreen"}},
        // Named by the user but unable to start without a display: the tool picks its own.
        TPdfCase{"PlatformThatCannotStart",
                 {"--count", "3", "--seed", "8"},
                 {3, 3, 8, false, "."},
                 "Level 3 (Intermediate), 3 equations, results as fractions, seed 8",
                 2,
                 {"QT_QPA_PLATFORM=xcb"}}),
    CaseName<TPdfCase>);

// Adds nothing to PdfFolder; it gives the test below a suite name of its own.
class SheetPdfLook : public PdfFolder {};

// The named font must be the one embedded: a fallback may lack the subscript digits.
TEST_F(SheetPdfLook, EmbedsDejaVuSansAndRendersThePage) {
    const fs::path pdf = folder_ / "sheet.pdf";
    ASSERT_EQ(RunSheet({"--seed", "5", "--pdf", pdf.string()}).status, 0);
    const TRun fonts = RunProgram(PDFFONTS, {pdf.string()});
    ASSERT_EQ(fonts.status, 0) << fonts.err;
    const std::vector<std::string> rows = Lines(fonts.out);
    ASSERT_GT(rows.size(), 2U) << fonts.out;  // a heading, a rule, then one row per font
    for (std::size_t i = 2; i < rows.size(); ++i) {
        // Searched for inside the row, because a PDF names an embedded subset with a prefix, as in
        // ABCDEF+DejaVuSans.
        EXPECT_NE(rows[i].find("DejaVuSans"), std::string::npos) << rows[i];
        EXPECT_NE(rows[i].find(" yes "), std::string::npos) << "not embedded: " << rows[i];
    }

    // Outside folder_, so the picture is still there to look at after the test. The name has no
    // extension because pdftoppm adds .png itself when it is given -singlefile.
    const fs::path png = fs::path(TARNELLO_SCREENSHOTS) / "worksheet-page1";
    fs::create_directories(png.parent_path());
    // A picture from an earlier run would otherwise satisfy the check at the end even if this run
    // wrote none.
    fs::remove(png.string() + ".png");
    const TRun render = RunProgram(
        PDFTOPPM, {"-png", "-r", "60", "-f", "1", "-l", "1", "-singlefile", pdf.string(), png});
    ASSERT_EQ(render.status, 0) << render.err;
    // The eight-byte signature that opens a PNG file.
    EXPECT_EQ(Contents(png.string() + ".png").substr(0, 8), "\x89PNG\r\n\x1a\n");
}

// What the test makes at "node" in its folder, and for LinkToFifo also "link", pointing to it.
enum class TNode { None, Fifo, Socket, LinkToFifo };

// A FILE the tool must refuse, together with what has to exist in the folder for the refusal to be
// tested.
struct TBadFileCase {
    const char* name;
    std::string path;  // inside the test's folder
    // True where only the permission bits stand in the way. They do not bind root, so the test
    // skips these rows when it runs as root.
    bool needsPermissions;
    // The default lets the rows that need no special file leave this out.
    TNode node = TNode::None;
};

// Leaves a socket node at path. It returns void because the ASSERT macros need that, and a failed
// ASSERT leaves only this function, which is why the caller wraps the call in
// ASSERT_NO_FATAL_FAILURE.
void MakeSocket(const fs::path& path) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // sun_path is a short fixed array; strictly less keeps a byte for the terminating zero.
    ASSERT_LT(path.string().size(), sizeof address.sun_path);
    // copy writes no terminator. The array was zeroed by the braces above, so the byte after the
    // name ends it.
    path.string().copy(address.sun_path, sizeof address.sun_path - 1);
    const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE(fd, 0);
    // It is bind, not socket, that creates the node in the file system.
    EXPECT_EQ(bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    // Closing the descriptor does not remove the node, so the test still finds it.
    close(fd);
}

void PrintTo(const TBadFileCase& c, std::ostream* out) { *out << c.name; }

class SheetPdfBadFile : public PdfFolder, public testing::WithParamInterface<TBadFileCase> {};

// Sets up a read-only folder with a read-only file and, if the row asks for it, a node. Then it
// runs the tool on the row's path and checks that the folder is just as it was.
TEST_P(SheetPdfBadFile, IsRefusedBeforeDrawingAndLeavesNothing) {
    const TBadFileCase& c = GetParam();
    if (c.needsPermissions && geteuid() == 0)
        GTEST_SKIP() << "root writes into read-only folders and files";
    // The order matters: old.pdf is written and protected first, because once the folder loses its
    // write bit an ordinary user can create nothing in it. The folder keeps read and execute, so
    // Listing can still walk it and Contents can open the file.
    fs::create_directory(folder_ / "locked");
    std::ofstream(folder_ / "locked" / "old.pdf") << "old";
    fs::permissions(folder_ / "locked" / "old.pdf", fs::perms::owner_read);
    fs::permissions(folder_ / "locked", fs::perms::owner_read | fs::perms::owner_exec);
    const fs::path node = folder_ / "node";
    // Opening a FIFO for writing normally waits until a reader comes. None does here, so a tool
    // that simply opened FILE would hang.
    if (c.node == TNode::Fifo || c.node == TNode::LinkToFifo) {
        ASSERT_EQ(mkfifo(node.c_str(), 0600), 0);
    }
    if (c.node == TNode::Socket) {
        ASSERT_NO_FATAL_FAILURE(MakeSocket(node));
    }
    // The target is relative, so it is resolved against the folder that holds the link.
    if (c.node == TNode::LinkToFifo) fs::create_symlink("node", folder_ / "link");
    // Taken after the setup is complete and before the run, so any difference later is the tool's
    // doing.
    const std::vector<std::string> before = Listing();

    const std::string path = (folder_ / c.path).string();
    // The longest series: a tool that drew before it opened FILE would not end.
    const TRun run = RunSheet({"--count", "2147483647", "--seed", "1", "--pdf", path});
    ASSERT_TRUE(run.exited);
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.out, "");
    // One newline means a one-line message; more text would point to a warning or a second error.
    EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
    // The path must appear in quotes just as it was given, a trailing slash included.
    EXPECT_NE(run.err.find("--pdf \"" + path + "\""), std::string::npos) << run.err;
    EXPECT_EQ(Listing(), before);
    EXPECT_EQ(Contents(folder_ / "locked" / "old.pdf"), "old");
    // Never replaced by a regular file, nor the link by one.
    if (c.node != TNode::None) {
        // symlink_status looks at the node itself. For LinkToFifo the node is the FIFO behind the
        // link, so this also shows that nothing was written over the target.
        EXPECT_EQ(fs::symlink_status(node).type(),
                  c.node == TNode::Socket ? fs::file_type::socket : fs::file_type::fifo);
    }
    if (c.node == TNode::LinkToFifo) {
        EXPECT_TRUE(fs::is_symlink(folder_ / "link"));
    }
}

// MissingFolder fails on the parent, the two Folder rows on a target that is a directory, and the
// ReadOnly rows on permissions. The last three rows name something that exists but is no regular
// file.
INSTANTIATE_TEST_SUITE_P(Table, SheetPdfBadFile,
                         testing::Values(TBadFileCase{"MissingFolder", "missing/sheet.pdf", false},
                                         TBadFileCase{"Folder", "locked", false},
                                         TBadFileCase{"FolderWithSlash", "locked/", false},
                                         TBadFileCase{"ReadOnlyFolder", "locked/new.pdf", true},
                                         TBadFileCase{"ReadOnlyFile", "locked/old.pdf", true},
                                         TBadFileCase{"Fifo", "node", false, TNode::Fifo},
                                         TBadFileCase{"Socket", "node", false, TNode::Socket},
                                         TBadFileCase{"LinkToFifo", "link", false,
                                                      TNode::LinkToFifo}),
                         CaseName<TBadFileCase>);

// One way for a run to fail while an older sheet already stands at its path.
struct TKeepCase {
    const char* name;
    Args args;
    std::vector<std::string> env;
    // Bytes a file may grow to in the child; RLIM_INFINITY sets no limit.
    rlim_t fileSizeLimit;
    // In the table, 2 goes with a command line that is refused and 1 with a run that fails after
    // its options were accepted.
    int status;
    std::vector<std::string> named;  // what the message must name
};

void PrintTo(const TKeepCase& c, std::ostream* out) { *out << c.name; }

class SheetPdfKeepsOldFile : public PdfFolder, public testing::WithParamInterface<TKeepCase> {};

// A run that fails, before drawing or halfway through the file, leaves the old sheet as it was.
TEST_P(SheetPdfKeepsOldFile, WhenTheRunFails) {
    const TKeepCase& c = GetParam();
    const fs::path pdf = folder_ / "sheet.pdf";
    // Not a PDF, so even a partial overwrite shows in the comparison at the end.
    std::ofstream(pdf) << "old sheet";
    Args args = c.args;
    args.insert(args.end(), {"--pdf", pdf.string()});
    TRunOptions options;
    options.env = c.env;
    options.fileSizeLimit = c.fileSizeLimit;
    const TRun run = RunSheet(args, options);
    // By default the kernel ends a process that writes past its file size limit with SIGXFSZ. A
    // normal exit shows that the tool got the error back and could report it.
    ASSERT_TRUE(run.exited) << "signal " << run.status;
    EXPECT_EQ(run.status, c.status);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
    for (const std::string& part : c.named)
        EXPECT_NE(run.err.find(part), std::string::npos)
            << "\"" << part << "\" missing from: " << run.err;
    // A half-written file under another name would show up here.
    EXPECT_EQ(Listing(), std::vector<std::string>{"sheet.pdf"});
    EXPECT_EQ(Contents(pdf), "old sheet");
}

// The test body adds --pdf to each row, so WithTsv lists only --tsv and still holds the
// conflicting pair.
INSTANTIATE_TEST_SUITE_P(
    Table, SheetPdfKeepsOldFile,
    testing::Values(TKeepCase{"WithTsv", {"--tsv"}, {}, RLIM_INFINITY, 2, {"--pdf", "--tsv"}},
                    TKeepCase{"BadLevel", {"--level", "4"}, {}, RLIM_INFINITY, 2, {"--level"}},
                    // Like a full disk: writes fail once the file passes 16 KiB.
                    TKeepCase{"FileTooLarge",
                              {"--count", "300", "--seed", "1"},
                              {},
                              16384,
                              1,
                              {"--pdf", "sheet.pdf", "File too large"}},
                    // A font configuration that knows no fonts at all.
                    TKeepCase{"FontMissing",
                              {"--count", "3", "--seed", "1"},
                              {"FONTCONFIG_FILE=" TARNELLO_NO_FONTS},
                              RLIM_INFINITY,
                              1,
                              {"--pdf", "DejaVu Sans"}}),
    CaseName<TKeepCase>);

// The counterpart of the cases above: a run that succeeds does put the new sheet in the old one's
// place.
TEST_F(PdfFolder, ReplacesAnOldSheetWhenItSucceeds) {
    const fs::path pdf = folder_ / "sheet.pdf";
    std::ofstream(pdf) << "old sheet";
    const TRun run = RunSheet({"--count", "2", "--seed", "3", "--pdf", pdf.string()});
    ASSERT_EQ(run.status, 0) << run.err;
    // The header that begins a PDF file.
    EXPECT_EQ(Contents(pdf).substr(0, 5), "%PDF-");
    EXPECT_EQ(Listing(), std::vector<std::string>{"sheet.pdf"});
}

}  // namespace

namespace {

using namespace sheet_test;

// "-" is the standard output, as for the other outputs: the same sheet, and no file named "-".
TEST_F(PdfFolder, DashIsTheStandardOutput) {
    // Shared by both runs, with a fixed seed, so the two sheets differ only in where they go.
    const Args args{"--level", "2", "--count", "8", "--seed", "5", "--students", "2"};
    Args toFile = args;
    toFile.insert(toFile.end(), {"--pdf", (folder_ / "sheet.pdf").string()});
    ASSERT_EQ(RunSheet(toFile).status, 0);
    Args toStdout = args;
    toStdout.insert(toStdout.end(), {"--pdf", "-"});
    // Here the standard output is a pipe, on which the writer cannot seek.
    const TRun run = RunSheet(toStdout);
    ASSERT_TRUE(run.exited);
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, "");
    // A relative name, looked up in the working directory, which the child inherits from the test.
    EXPECT_FALSE(fs::exists("-"));
    { std::ofstream(folder_ / "stdout.pdf", std::ios::binary) << run.out; }
    // The block above closes the copy, so it is complete on disk before it is read. The text is
    // compared instead of the bytes, since a PDF may record when it was made.
    EXPECT_EQ(PdfPages(folder_ / "stdout.pdf"), PdfPages(folder_ / "sheet.pdf"));
}

}  // namespace
