/*
 * Decides which versions' notes a returning player has yet to see, and reads the notes' texts from
 * XML. Both use the same whole-number versions, so a number from notes_due can serve as a key into
 * the map from read_version_notes.
 */
#include "shell/version_notes.h"

#include <fmt/core.h>
#include <pugixml.hpp>

#include <array>
#include <cmath>

namespace quarnel {
namespace {

/// Stands for "no save was loaded" too.
constexpr int first_version = 10000;

struct Notes_row {
    int last_version_without;
    int version;
};

// Newest first, and notes_due keeps this order in its result, so a new row belongs at the top.
constexpr std::array<Notes_row, 11> notes_table{{
    {10077, 10078},
    {10057, 10058},
    {10054, 10055},
    {10049, 10050},
    {10048, 10049},
    {10047, 10048},
    {10046, 10047},
    {10045, 10046},
    {10043, 10044},
    {10031, 10033},
    {10024, 10025},
}};

/// The files write version 1.0.78 as 1.0078.
int version_of(pugi::xml_attribute num) {
    // Rounds, because a decimal such as 1.0078 has no exact double, and truncating a product just
    // under 10078 would give 10077.
    return static_cast<int>(std::lround(num.as_double() * 10000));
}

} // namespace

std::vector<int> notes_due(int saved_version) {
    std::vector<int> due;
    // Without this, a game with no save loaded would match every row.
    if (saved_version <= first_version)
        return due;
    for (const Notes_row& row : notes_table)
        if (saved_version <= row.last_version_without)
            due.push_back(row.version);
    return due;
}

std::optional<std::map<int, std::string>> read_version_notes(std::string_view xml) {
    pugi::xml_document document;
    if (!document.load_buffer(xml.data(), xml.size()) || !document.child("data"))
        return std::nullopt;

    std::map<int, std::string> texts;
    std::map<int, int> counts;
    // The first `version` element is passed over as a placeholder. If there is none, the null node
    // has no sibling and the result is an empty map, not nullopt.
    const pugi::xml_node placeholder = document.child("data").child("version");
    for (auto note = placeholder.next_sibling("version"); note; note = note.next_sibling("version")) {
        const int version = version_of(note.attribute("num"));
        // Notes with the same `num` gather in one text: the heading is written once, while the
        // text is empty, and the lines are numbered 1, 2 and so on.
        std::string& text = texts[version];
        if (text.empty())
            text = fmt::format("{}:\n\r", note.attribute("num").value());
        text += fmt::format("{}、{}\n\r", ++counts[version], note.attribute("content").value());
    }
    return texts;
}

} // namespace quarnel
