#include "model/json_heading.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>

namespace quarnel {
namespace {

/// Longer than any heading key, even written with escapes, and than any number that a version is given as.
constexpr std::size_t most_spelling = 96;

bool is_space(char byte) {
    return byte == ' ' || byte == '\t' || byte == '\n' || byte == '\r';
}

/// How much deeper the text is nested at the end of a run that holds no string.
std::int64_t nesting_change(std::string_view run) {
    // A run may be a gigabyte of brackets. So the count is kept plain enough for the compiler to make it
    // wide: the brackets differ from the braces in one bit, and a block's sum fits in an int.
    std::int64_t change = 0;
    while (!run.empty()) {
        const std::size_t block = std::min(run.size(), std::size_t{1} << 16);
        int sum = 0;
        for (std::size_t at = 0; at < block; ++at) {
            const unsigned folded = static_cast<unsigned char>(run[at]) | 0x20U;
            sum += static_cast<int>(folded == '{') - static_cast<int>(folded == '}');
        }
        change += sum;
        run.remove_prefix(block);
    }
    return change;
}

int hex_digit(char byte) {
    if (byte >= '0' && byte <= '9')
        return byte - '0';
    if (byte >= 'a' && byte <= 'f')
        return byte - 'a' + 10;
    if (byte >= 'A' && byte <= 'F')
        return byte - 'A' + 10;
    return -1;
}

/// The string as JSON means it, as far as it can be a heading key: a character beyond ASCII, or a broken
/// escape, spells none.
std::optional<std::string> unescaped(std::string_view spelling) {
    static constexpr std::string_view escapes = "\"\"\\\\//b\bf\fn\nr\rt\t";
    std::string text;
    for (std::size_t at = 0; at < spelling.size(); ++at) {
        if (spelling[at] != '\\') {
            text += spelling[at];
            continue;
        }
        if (++at == spelling.size())
            return std::nullopt;
        if (spelling[at] == 'u') {
            int code = 0;
            for (int digit = 0; digit < 4; ++digit) {
                const int value = ++at < spelling.size() ? hex_digit(spelling[at]) : -1;
                if (value < 0)
                    return std::nullopt;
                code = code * 16 + value;
            }
            if (code >= 0x80)
                return std::nullopt;
            text += static_cast<char>(code);
            continue;
        }
        const std::size_t escape = escapes.find(spelling[at]);
        if (escape == std::string_view::npos || escape % 2 != 0)
            return std::nullopt;
        text += escapes[escape + 1];
    }
    return text;
}

/// A whole number as JSON writes it, with or without a fraction or an exponent.
std::optional<std::int64_t> whole_number(std::string_view spelling) {
    const char* const end = spelling.data() + spelling.size();
    std::int64_t integer = 0;
    if (const auto [last, error] = std::from_chars(spelling.data(), end, integer);
        error == std::errc() && last == end)
        return integer;
    double number = 0;
    const auto [last, error] = std::from_chars(spelling.data(), end, number);
    if ((error != std::errc() && error != std::errc::result_out_of_range) || last != end)
        return std::nullopt;
    if (error == std::errc::result_out_of_range) {
        // Beyond a double, `from_chars` leaves the number as it was: one too large is taken as the largest of
        // its sign, and one too near to 0 is no whole number.
        number = std::strtod(std::string(spelling).c_str(), nullptr);
        if (std::abs(number) < 1)
            return std::nullopt;
    } else if (!std::isfinite(number) || std::trunc(number) != number) {
        return std::nullopt;
    }
    constexpr double beyond = 0x1p63;
    if (number >= beyond)
        return std::numeric_limits<std::int64_t>::max();
    if (number < -beyond)
        return std::numeric_limits<std::int64_t>::min();
    return static_cast<std::int64_t>(number);
}

} // namespace

std::optional<Version> Heading::version() const {
    const auto& [which_lang, major, minor, patch] = entries;
    if (!major.number || !minor.number || !patch.number)
        return std::nullopt;
    return Version{*major.number, *minor.number, *patch.number};
}

void Heading_skimmer::take(std::string_view chunk) {
    // The first of each key counts, so once each has been read the rest of the text can change nothing.
    const auto all_read = [this] { return std::ranges::all_of(heading_.entries, &Heading::Entry::present); };
    while (!chunk.empty() && !all_read()) {
        switch (at_) {
        case At::plain: {
            // Nothing but a string can begin a key, so the run before the next one only nests.
            const std::size_t quote = std::min(chunk.find('"'), chunk.size());
            depth_ += nesting_change(chunk.substr(0, quote));
            if (quote == chunk.size())
                return;
            chunk.remove_prefix(quote + 1);
            at_ = At::in_string;
            at_top_ = depth_ == 1;
            spelling_.clear();
            break;
        }
        case At::in_string: {
            if (escaped_) {
                keep(chunk.substr(0, 1));
                chunk.remove_prefix(1);
                escaped_ = false;
                break;
            }
            const std::size_t quote = std::min(chunk.find('"'), chunk.size());
            if (const void* backslash = std::memchr(chunk.data(), '\\', quote)) {
                const std::size_t escape = static_cast<const char*>(backslash) - chunk.data() + 1;
                keep(chunk.substr(0, escape));
                chunk.remove_prefix(escape);
                escaped_ = true;
                break;
            }
            keep(chunk.substr(0, quote));
            if (quote == chunk.size())
                return;
            chunk.remove_prefix(quote + 1);
            end_string();
            break;
        }
        case At::after_string:
            if (is_space(chunk.front())) {
                chunk.remove_prefix(1);
            } else if (chunk.front() == ':') {
                chunk.remove_prefix(1);
                at_ = At::before_value;
            } else {
                at_ = At::plain;
            }
            break;
        case At::before_value:
            if (is_space(chunk.front())) {
                chunk.remove_prefix(1);
            } else if (std::string_view("\"[{").find(chunk.front()) != std::string_view::npos) {
                end_value(std::nullopt);
            } else {
                at_ = At::in_number;
                spelling_.clear();
            }
            break;
        case At::in_number: {
            const auto ends = [](char byte) {
                return is_space(byte) || std::string_view(",]}\"[{:").find(byte) != std::string_view::npos;
            };
            const std::size_t end = std::ranges::find_if(chunk, ends) - chunk.begin();
            keep(chunk.substr(0, end));
            chunk.remove_prefix(end);
            if (!chunk.empty())
                end_value(spelling_.size() <= most_spelling ? whole_number(spelling_) : std::nullopt);
            break;
        }
        }
    }
}

/// Only a short spelling can be a heading key or a version, so a longer one is kept only as far as to show
/// that it is longer.
void Heading_skimmer::keep(std::string_view bytes) {
    if ((at_top_ || at_ == At::in_number) && spelling_.size() <= most_spelling)
        spelling_.append(bytes.substr(0, most_spelling + 1 - spelling_.size()));
}

void Heading_skimmer::end_string() {
    at_ = At::plain;
    if (!at_top_ || spelling_.size() > most_spelling)
        return;
    const std::optional<std::string> text = unescaped(spelling_);
    if (!text)
        return;
    key_ = std::ranges::find(heading_names, *text) - heading_names.begin();
    if (key_ < heading_names.size() && !heading_.entries[key_].present)
        at_ = At::after_string;
}

void Heading_skimmer::end_value(std::optional<std::int64_t> number) {
    heading_.entries[key_] = {.present = true, .number = number};
    at_ = At::plain;
}

bool Heading_skimmer::has_version() const {
    return std::all_of(heading_.entries.begin() + 1, heading_.entries.end(),
                       [](const Heading::Entry& entry) { return entry.present; });
}

Heading Heading_skimmer::finish() {
    if (at_ == At::in_number)
        end_value(spelling_.size() <= most_spelling ? whole_number(spelling_) : std::nullopt);
    at_ = At::plain;
    return heading_;
}

Heading heading_of(std::string_view json) {
    Heading_skimmer skimmer;
    skimmer.take(json);
    return skimmer.finish();
}

} // namespace quarnel
