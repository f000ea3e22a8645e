#include "model/json_writer.h"

#include <algorithm>
#include <fmt/core.h>

namespace quarnel {
namespace {

constexpr unsigned column_patterns = 1U << dungeon_height;
constexpr std::size_t headroom = 1 << 12;

/// The text of each column that an adventurer's map can have. The maps are most of a large save.
std::array<std::string, column_patterns> spell_columns() {
    std::array<std::string, column_patterns> columns;
    for (unsigned pattern = 0; pattern < column_patterns; ++pattern) {
        columns[pattern] = "[null";
        for (int row = 0; row < dungeon_height; ++row)
            columns[pattern] += (pattern >> row & 1U) != 0 ? ",true" : ",false";
        columns[pattern] += "],";
    }
    return columns;
}

} // namespace

Json_writer::Json_writer(std::string& json, std::span<const Reward> waiting, Long_texts* long_texts)
    : json_(json), waiting_(waiting), long_texts_(long_texts) {
    // A save is most often as long as the last, and longer by its last comma until `finish`: a little room
    // spares growing, which would clear the new room, a large one for a long text.
    json_.resize(json_.size() + headroom);
    next_ = json_.data();
    end_ = json_.data() + json_.size();
}

void Json_writer::finish() {
    json_.resize(next_ - json_.data() - 1); // without the last comma
    if (long_texts_ != nullptr) {
        std::erase_if(long_texts_->texts_, [](const Long_texts::Text& text) { return !text.used; });
        for (Long_texts::Text& text : long_texts_->texts_)
            text.used = false;
    }
}

void Json_writer::value(Scrambled counter, Bounds /*bounds*/, int /*scrambled_since*/, Resource kind) {
    for (const Reward& reward : waiting_)
        if (reward.kind == kind) {
            counter += reward.amount;
            counter.set(std::min(counter.get(), resource_cap));
        }
    value(counter.stored());
}

void Json_writer::value(const std::string& name) {
    if (long_texts_ == nullptr || name.size() < Long_texts::least)
        return escape(name);
    std::vector<Long_texts::Text>& texts = long_texts_->texts_;
    const auto known =
        std::ranges::find_if(texts, [&](const Long_texts::Text& text) { return text.raw == name; });
    if (known != texts.end()) {
        known->used = true;
        if (known->saved.empty()) {
            put("\"");
            put(name);
            put("\",");
        } else {
            put(known->saved);
        }
        return;
    }
    const std::ptrdiff_t start = next_ - json_.data();
    escape(name);
    const std::string_view saved(json_.data() + start, next_ - json_.data() - start);
    // Escaping only ever lengthens what it changes.
    const bool as_it_is = saved.size() == name.size() + 3;
    texts.push_back({.raw = name, .saved = as_it_is ? std::string() : std::string(saved), .used = true});
}

void Json_writer::escape(std::string_view text) {
    // Checked and escaped in one pass, and copied in runs.
    put("\"");
    std::string_view rest = text;
    std::size_t run = 0;
    const auto flush = [&](std::string_view instead, std::size_t skipped) {
        put(rest.substr(0, run));
        put(instead);
        rest.remove_prefix(run + skipped);
        run = 0;
    };
    while (run < rest.size()) {
        const auto byte = static_cast<unsigned char>(rest[run]);
        if (byte >= 0x80) {
            const std::size_t length = character_length(rest.substr(run));
            if (length == 0)
                flush("\xEF\xBF\xBD", 1);
            run += length;
        } else if (byte == '"' || byte == '\\' || byte < ' ') {
            flush(fmt::format("\\u{:04x}", byte), 1);
        } else {
            ++run;
        }
    }
    flush("", 0);
    put("\",");
}

void Json_writer::value(const Known_cells& known) {
    static const auto columns = spell_columns();
    open_list(Entry_0::none);
    for (int floor = 0; floor < known.floor_count(); ++floor) {
        open_list(Entry_0::null);
        for (int x = 1; x <= dungeon_width; ++x) {
            unsigned pattern = 0;
            for (int y = dungeon_height; y >= 1; --y)
                pattern = pattern << 1U | (known.knows({floor, x, y}) ? 1U : 0U);
            put(columns[pattern]);
        }
        close(']');
    }
    close(']');
}

void Json_writer::grow(std::size_t size) {
    constexpr std::size_t step = 1 << 16;
    const std::ptrdiff_t written = next_ - json_.data();
    // By half again at least, so that a long text costs no more than a few copies.
    json_.resize(json_.size() + std::max(size + step, json_.size() / 2));
    next_ = json_.data() + written;
    end_ = json_.data() + json_.size();
}

} // namespace quarnel
