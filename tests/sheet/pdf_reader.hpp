#pragma once

// What the PDF tests share: the folder fixture, and the sheet read back with poppler-utils.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace sheet_test {

namespace fs = std::filesystem;

// A fresh folder per test, so that "nothing left behind" means an unchanged listing.
class PdfFolder : public testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "tarnello-sheet-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        folder_ = pattern;
    }
    void TearDown() override {
        std::error_code ignored;
        fs::permissions(folder_, fs::perms::owner_all, fs::perm_options::add, ignored);
        for (const auto& entry : fs::recursive_directory_iterator(folder_, ignored))
            fs::permissions(entry.path(), fs::perms::owner_all, fs::perm_options::add, ignored);
        fs::remove_all(folder_, ignored);
    }

    [[nodiscard]] std::vector<std::string> Listing() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::recursive_directory_iterator(folder_))
            names.push_back(fs::relative(entry.path(), folder_).string());
        std::sort(names.begin(), names.end());
        return names;
    }

    fs::path folder_;
};

std::string Contents(const fs::path& file);

// pdftotext -layout pads columns with blanks of its own choosing; only the words and their order
// are the sheet's.
std::string Squeezed(std::string_view line);

// The non-empty lines of each page, squeezed; pdftotext ends every page with a form feed.
std::vector<std::vector<std::string>> PdfPages(const fs::path& pdf);

// The value of one field that pdfinfo prints, such as "Pages".
std::string PdfInfo(const fs::path& pdf, std::string_view field);

}  // namespace sheet_test
