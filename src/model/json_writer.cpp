#include "model/json_writer.h"

#include <algorithm>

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

/// Whether a JSON string holds the byte escaped: a quote, a backslash or a control character.
constexpr bool is_escaped(unsigned char byte) {
    // Without a branch, for the blocks below.
    return static_cast<int>(byte == '"') | static_cast<int>(byte == '\\') | static_cast<int>(byte < ' ');
}

constexpr std::size_t block = 64;
constexpr std::size_t longest_escape = 6;

/// Writes a byte of a string as JSON spells it, and returns the end of what it wrote.
char* spell(unsigned char byte, char* out) {
    if (!is_escaped(byte)) {
        *out++ = static_cast<char>(byte);
    } else if (byte == '"' || byte == '\\') {
        *out++ = '\\';
        *out++ = static_cast<char>(byte);
    } else {
        constexpr std::string_view digits = "0123456789abcdef";
        for (const char character : {'\\', 'u', '0', '0', digits[byte >> 4U], digits[byte & 15U]})
            *out++ = character;
    }
    return out;
}

/// Whether a block of a text holds no byte to escape. It looks at every byte, so that the compiler makes it a
/// few vector instructions.
bool is_plain(const char* text) {
    unsigned char found = 0;
    for (std::size_t at = 0; at < block; ++at)
        found |= static_cast<unsigned char>(is_escaped(static_cast<unsigned char>(text[at])));
    return found == 0;
}

} // namespace

Json_writer::Json_writer(std::string& json, std::span<const Reward> waiting)
    : json_(json), waiting_(waiting) {
    // The text is written over the last save's, which is most often as long, and until `finish` it is longer
    // by a comma. A little room at the end spares growing for that comma: growing clears all the new room,
    // which for a long text is large.
    json_.resize(json_.size() + headroom);
    next_ = json_.data();
    end_ = json_.data() + json_.size();
}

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
    // A name is sound UTF-8 as the string tables give it, as it is typed and as it is loaded. It may be
    // millions of characters long, and is saved every few ticks: it is looked through a block at a time, the
    // plain blocks are copied in runs, and the others a byte at a time, into room made for the block.
    put("\"");
    const std::string_view text = name;
    std::size_t copied = 0;
    for (std::size_t at = 0; at < text.size(); at += block) {
        const std::size_t end = std::min(at + block, text.size());
        if (end - at == block && is_plain(text.data() + at))
            continue;
        put(text.substr(copied, at - copied));
        make_room((end - at) * longest_escape);
        for (std::size_t each = at; each < end; ++each)
            next_ = spell(static_cast<unsigned char>(text[each]), next_);
        copied = end;
    }
    put(text.substr(copied));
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
