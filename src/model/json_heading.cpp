#include "model/json_heading.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>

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

/// Where the string that begins at `from` ends: at its closing quote, or at the end of a text cut short. A
/// quote closes it unless an odd run of backslashes stands before it, and each such run is counted once, so
/// a string of escapes costs no more than any other.
std::size_t string_end(std::string_view json, std::size_t from) {
    for (std::size_t at = from;;) {
        const std::size_t quote = json.find('"', at);
        if (quote == std::string_view::npos)
            return json.size();
        std::size_t backslashes = 0;
        while (quote - backslashes > from && json[quote - 1 - backslashes] == '\\')
            ++backslashes;
        if (backslashes % 2 == 0)
            return quote;
        at = quote + 1;
    }
}

/// Which heading key a string at the top spells, if any.
std::optional<std::size_t> heading_key(std::string_view spelling) {
    if (spelling.size() > most_spelling)
        return std::nullopt;
    const std::optional<std::string> text = unescaped(spelling);
    const auto key = text ? std::ranges::find(heading_names, *text) : heading_names.end();
    if (key == heading_names.end())
        return std::nullopt;
    return key - heading_names.begin();
}

std::size_t skip_space(std::string_view json, std::size_t at) {
    while (at < json.size() && is_space(json[at]))
        ++at;
    return at;
}

/// Reads the value of a heading key whose string ends before `at`, if a colon follows it. Gives where reading
/// goes on: a string, a list or a record is read past as any other.
std::size_t read_entry(std::string_view json, std::size_t at, Heading::Entry& entry) {
    at = skip_space(json, at);
    if (at == json.size() || json[at] != ':')
        return at;
    // The key is given, even if the text ends before its value.
    entry = {.present = true};
    at = skip_space(json, at + 1);
    if (at == json.size() || std::string_view("\"[{").find(json[at]) != std::string_view::npos)
        return at;
    const auto ends = [](char byte) {
        return is_space(byte) || std::string_view(",]}\"[{:").find(byte) != std::string_view::npos;
    };
    const std::size_t end =
        std::find_if(json.begin() + static_cast<std::ptrdiff_t>(at), json.end(), ends) - json.begin();
    if (const std::string_view spelling = json.substr(at, end - at); spelling.size() <= most_spelling)
        entry.number = whole_number(spelling);
    return end;
}

} // namespace

std::optional<Version> Heading::version() const {
    const auto& [which_lang, major, minor, patch] = entries;
    if (!major.number || !minor.number || !patch.number)
        return std::nullopt;
    return Version{*major.number, *minor.number, *patch.number};
}

Heading heading_of(std::string_view json) {
    Heading heading;
    // The first of each key counts, so once each has been read the rest of the text can change nothing.
    const auto all_read = [&] { return std::ranges::all_of(heading.entries, &Heading::Entry::present); };
    std::int64_t depth = 0;
    std::size_t at = 0;
    while (at < json.size() && !all_read()) {
        // Nothing but a string can begin a key, so the run before the next one only nests.
        const std::size_t quote = std::min(json.find('"', at), json.size());
        depth += nesting_change(json.substr(at, quote - at));
        if (quote == json.size())
            break;
        const std::size_t end = string_end(json, quote + 1);
        if (end == json.size())
            break;
        at = end + 1;
        const std::optional<std::size_t> key =
            depth == 1 ? heading_key(json.substr(quote + 1, end - quote - 1)) : std::nullopt;
        if (key && !heading.entries[*key].present)
            at = read_entry(json, at, heading.entries[*key]);
    }
    heading.whole = all_read() && at < json.size();
    return heading;
}

} // namespace quarnel
