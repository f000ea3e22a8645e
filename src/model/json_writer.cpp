#include "model/json_writer.h"

#include <algorithm>
#include <fmt/core.h>

namespace quarnel {
namespace {

constexpr unsigned column_patterns = 1U << dungeon_height;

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

Json_writer::Json_writer(std::string& json, std::span<const Reward> waiting)
    : json_(json), waiting_(waiting), next_(json.data()), end_(json.data() + json.size()) {}

void Json_writer::finish() {
    json_.resize(next_ - json_.data() - 1); // without the last comma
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
    const auto is_plain = [](char byte) {
        return byte != '"' && byte != '\\' && static_cast<unsigned char>(byte) >= ' ';
    };
    const std::string sound = sound_name(name);
    put("\"");
    for (std::string_view rest = sound; !rest.empty();) {
        const auto run = static_cast<std::size_t>(std::ranges::find_if_not(rest, is_plain) - rest.begin());
        put(rest.substr(0, run));
        rest.remove_prefix(run);
        if (!rest.empty()) {
            put(fmt::format("\\u{:04x}", static_cast<int>(rest.front())));
            rest.remove_prefix(1);
        }
    }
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
