#pragma once

#include "model/adv.h"
#include "model/json_format.h"

#include <iterator>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace quarnel {

/// Where each of a record's fields stands, found from a key in a step or two whatever the text holds: an open
/// table of at least twice as many places as names, which holds only the record's own names. So a key costs
/// the same for each, of any length and however often given, known or not: the hash reads no more than 16
/// bytes of it, and a name is compared only with a key of its length.
class Field_index {
public:
    /// The first rank given a name is the one that it keeps.
    void add(std::string_view name, std::size_t rank);
    /// The rank of the key, if it is a name of the record. (A pointer, where an optional would be written as
    /// its parts and read back whole, which stalls.)
    const std::size_t* find(std::string_view key) const;

private:
    struct Place {
        std::string name;
        std::size_t rank = 0;
        bool used = false;
    };

    static std::size_t hash(std::string_view key);
    std::size_t place_of(std::string_view key) const;

    std::vector<Place> places_;
    std::size_t names_ = 0;
};

/// What a place in a saved form holds, in any version: as far as it decides what a parser keeps.
struct Shape {
    enum class Kind { flag, integer, text, list, record };
    struct Field;

    Kind kind = Kind::integer;
    bool has_entry_0 = false; ///< of a list: a placeholder stands first, which may be any plain value
    std::vector<Shape> entry; ///< of a list: the one shape of its entries
    /// Of a list whose type fixes its length: the entries beside the placeholder. An older save may hold
    /// fewer if the list `may_be_short`.
    std::optional<std::size_t> length;
    bool may_be_short = false;
    /// Of a list of records whose length the save sets: the parse leaves its entries in the text, and the
    /// load parses them one at a time as it reads them, so that no document ever holds them all.
    bool read_apart = false;
    /// What the load makes of a field that its record lacks: damage, or nothing where it reads a blank.
    std::optional<Damage> if_missing;
    std::vector<Field> fields;         ///< of a record
    Field_index field_at;              ///< where each of `fields` stands
    std::vector<std::size_t> required; ///< of a record: where each field stands that has `if_missing`

    /// Null for a field that no version has written.
    const Shape* field(std::string_view name) const;
    /// How many lists and records nest within it, itself included.
    int depth() const;
    /// The fewest bytes of text that a value of this shape which the load reads can take: a record's fields
    /// that it can't do without, each with a value of one byte or more.
    std::size_t least_text() const;
};

struct Shape::Field {
    std::string name;
    Shape shape;
};

/// A list of fixed length is an array, whose type fixes it, or a span of another list.
template <typename List>
constexpr bool is_span = false;
template <typename T, std::size_t extent>
constexpr bool is_span<std::span<T, extent>> = true;

/// The form that gives the shape of a record; see saved_fields.h. A key that the version does not read is
/// not in it.
class Json_shape {
public:
    template <typename T>
    using Ref = const T&;

    explicit Json_shape(int version) : version_(version) {}

    bool since(int version) const { return version_ >= version; }

    Shape shape() && { return std::move(root_); }

    template <typename Describe>
    void key(std::string_view name, const Describe& describe) {
        here_->field_at.add(name, here_->fields.size());
        Shape& field = here_->fields.emplace_back(Shape::Field{std::string(name), {}}).shape;
        within(field, describe);
        if (!may_lack_fields(version_, here_ == &root_))
            field.if_missing = Damage{.reason = Damage_reason::missing};
        if (field.if_missing)
            here_->required.push_back(here_->fields.size() - 1);
    }

    template <typename Describe>
    void record(const Describe& describe) {
        here_->kind = Shape::Kind::record;
        describe();
    }

    /// The length that an array's type fixes; a span's is that of another list, which only the save tells.
    template <typename List, typename Describe>
    void list(const List& entries, Entry_0 placeholder, const Describe& describe, bool has_grown = false) {
        if constexpr (!is_span<List>) {
            here_->length = static_cast<std::size_t>(std::end(entries) - std::begin(entries));
            here_->may_be_short = has_grown && version_ < build_version;
        }
        any_length<List>(placeholder, describe);
    }

    template <typename List, typename Describe>
    void list(const List& /*entries*/, Entry_0 placeholder, Most /*most*/, const Describe& describe) {
        any_length<List>(placeholder, describe);
        here_->read_apart = here_->entry.front().kind == Shape::Kind::record;
    }

    void value(bool /*flag*/) { here_->kind = Shape::Kind::flag; }
    void value(const std::string& /*name*/) { here_->kind = Shape::Kind::text; }
    void value(const Known_cells& known);
    /// The heading's numbers, which are read apart.
    template <typename Number>
    void value(const Number& /*number*/) {
        here_->kind = Shape::Kind::integer;
    }
    /// A missing number is read as 0.
    template <typename Number, typename... Rules>
    void value(const Number& /*number*/, Bounds bounds, Rules... /*rules*/) {
        here_->kind = Shape::Kind::integer;
        here_->if_missing = out_of(bounds, 0);
    }

private:
    /// The entries of each list have one shape: the entry that it describes stands for them all. A list that
    /// a record lacks is damage in any version.
    template <typename List, typename Describe>
    void any_length(Entry_0 placeholder, const Describe& describe) {
        using Entry = std::remove_cvref_t<decltype(*std::begin(std::declval<const List&>()))>;
        here_->kind = Shape::Kind::list;
        here_->has_entry_0 = placeholder != Entry_0::none;
        here_->if_missing = Damage{.reason = Damage_reason::not_a_list};
        const Entry sample{};
        within(here_->entry.emplace_back(), [&] { describe(sample); });
    }

    template <typename Describe>
    void within(Shape& inner, const Describe& describe) {
        Shape* const outer = std::exchange(here_, &inner);
        describe();
        here_ = outer;
    }

    int version_;
    Shape root_;
    Shape* here_ = &root_;
};

} // namespace quarnel
