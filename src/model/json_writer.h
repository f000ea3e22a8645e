#pragma once

#include "model/adv.h"
#include "model/json_format.h"
#include "model/resources.h"
#include "model/scrambled.h"

#include <charconv>
#include <cstring>
#include <span>

namespace quarnel {

/// The form that streams a world out as JSON; see saved_fields.h.
/// It runs every few ticks, so it writes straight into the string and builds nothing on the way.
class Json_writer {
public:
    template <typename T>
    using Ref = const T&;

    /// Writes over `json`, which holds the result after `finish`.
    Json_writer(std::string& json, std::span<const Reward> waiting);
    void finish();

    static constexpr bool since(int /*version*/) { return true; }

    template <typename Describe>
    void key(std::string_view name, const Describe& describe) {
        put("\"");
        put(name);
        put("\":");
        describe();
    }

    template <typename Describe>
    void record(const Describe& describe) {
        put("{");
        describe();
        close('}');
    }

    template <typename List, typename Describe>
    void list(const List& entries, Entry_0 placeholder, const Describe& describe,
              bool /*has_grown*/ = false) {
        open_list(placeholder);
        for (const auto& entry : entries)
            describe(entry);
        close(']');
    }

    template <typename Entry, typename Describe>
    void list(const std::vector<Entry>& entries, Entry_0 placeholder, Most /*most*/,
              const Describe& describe) {
        list(entries, placeholder, describe);
    }

    void value(int number, Bounds /*bounds*/ = {}) {
        constexpr std::size_t most_characters = 12;
        make_room(most_characters);
        next_ = std::to_chars(next_, end_, number).ptr;
        *next_++ = ',';
    }

    template <typename Enum>
    requires std::is_enum_v<Enum>
    void value(Enum enumerator, Bounds /*bounds*/ = {}) { value(number_of(enumerator)); }

    void value(bool flag) { flag ? put("true,") : put("false,"); }
    void value(Scrambled counter, Bounds /*bounds*/, int /*scrambled_since*/) { value(counter.stored()); }
    void value(Scrambled counter, Bounds /*bounds*/, int /*scrambled_since*/, Resource kind);
    void value(const std::string& name);
    void value(const Known_cells& known);

private:
    void open_list(Entry_0 placeholder) {
        put("[");
        if (placeholder != Entry_0::none) {
            put(spelling_of(placeholder));
            put(",");
        }
    }

    /// Every value ends in a comma; the bracket takes the place of the last one.
    void close(char bracket) {
        if (next_[-1] == ',')
            --next_;
        put({&bracket, 1});
        put(",");
    }

    void put(std::string_view text) {
        make_room(text.size());
        std::memcpy(next_, text.data(), text.size());
        next_ += text.size();
    }

    void make_room(std::size_t size) {
        if (static_cast<std::size_t>(end_ - next_) < size)
            grow(size);
    }

    void grow(std::size_t size);

    std::string& json_;
    std::span<const Reward> waiting_;
    char* next_;
    char* end_;
};

} // namespace quarnel
