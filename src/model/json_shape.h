#pragma once

#include "model/adv.h"
#include "model/json_format.h"

#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

namespace quarnel {

/// What a place in a saved form holds, in any version: as far as it decides what a parser keeps.
struct Shape {
    enum class Kind { flag, integer, text, list, record };
    struct Field;

    /// Hashes a name however it is held, so that a key is looked up as it stands in the text.
    struct Name_hash : std::hash<std::string_view> {
        using is_transparent = void;
    };

    Kind kind = Kind::integer;
    bool has_entry_0 = false;  ///< of a list: a placeholder stands first, which may be any plain value
    std::vector<Shape> entry;  ///< of a list: the one shape of its entries
    std::vector<Field> fields; ///< of a record
    /// Where each of `fields` stands, so that a text of many keys costs no more for each than a save's few.
    std::unordered_map<std::string, std::size_t, Name_hash, std::equal_to<>> field_at;

    /// Null for a field that no version has written.
    const Shape* field(std::string_view name) const;
    /// How many lists and records nest within it, itself included.
    int depth() const;
};

struct Shape::Field {
    std::string name;
    Shape shape;
};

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
    void key(std::string_view name, Describe describe) {
        here_->field_at.emplace(name, here_->fields.size());
        within(here_->fields.emplace_back(Shape::Field{std::string(name), {}}).shape, describe);
    }

    template <typename Describe>
    void record(Describe describe) {
        here_->kind = Shape::Kind::record;
        describe();
    }

    /// Of any length, as the entries of each list have one shape. The entry that it describes stands for
    /// them all.
    template <typename List, typename Describe>
    void list(const List& /*entries*/, Entry_0 placeholder, Describe describe, bool /*has_grown*/ = false) {
        using Entry = std::remove_cvref_t<decltype(*std::begin(std::declval<const List&>()))>;
        here_->kind = Shape::Kind::list;
        here_->has_entry_0 = placeholder != Entry_0::none;
        const Entry sample{};
        within(here_->entry.emplace_back(), [&] { describe(sample); });
    }

    template <typename List, typename Describe>
    void list(const List& entries, Entry_0 placeholder, Most /*most*/, Describe describe) {
        list(entries, placeholder, describe);
    }

    void value(bool /*flag*/) { here_->kind = Shape::Kind::flag; }
    void value(const std::string& /*name*/) { here_->kind = Shape::Kind::text; }
    void value(const Known_cells& known);
    template <typename Number, typename... Rules>
    void value(const Number& /*number*/, Rules... /*rules*/) {
        here_->kind = Shape::Kind::integer;
    }

private:
    template <typename Describe>
    void within(Shape& inner, Describe describe) {
        Shape* const outer = std::exchange(here_, &inner);
        describe();
        here_ = outer;
    }

    int version_;
    Shape root_;
    Shape* here_ = &root_;
};

} // namespace quarnel
