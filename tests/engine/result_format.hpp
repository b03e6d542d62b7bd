/*
 * Makes an object the engine's current result format from its construction to its destruction,
 * with setters to change the format meanwhile. The destructor installs null, not the format set
 * before, so two of these must not overlap.
 */
#pragma once

#include <string>
#include <utility>

#include "tarnello/number.hpp"

// Installs a fixed result format for the life of the object, as the window's check mark would.
class TResultFormatScope final : public tarnello_u1::TResultFormat {
public:
    explicit TResultFormatScope(bool decimal, std::string separator = ".")
        : decimal_(decimal), separator_(std::move(separator)) {
        tarnello_u1::SetResultFormat(this);
    }
    ~TResultFormatScope() override { tarnello_u1::SetResultFormat(nullptr); }
    // The engine holds this object's address, so a copy would never be the installed format.
    TResultFormatScope(const TResultFormatScope&) = delete;
    TResultFormatScope& operator=(const TResultFormatScope&) = delete;

    [[nodiscard]] bool Decimal() const override { return decimal_; }
    [[nodiscard]] std::string DecimalSeparator() const override { return separator_; }

    void SetDecimal(bool decimal) { decimal_ = decimal; }
    void SetSeparator(std::string separator) { separator_ = std::move(separator); }

private:
    bool decimal_;
    std::string separator_;
};
