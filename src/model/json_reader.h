#pragma once

#include "model/adv.h"
#include "model/json_document.h"
#include "model/json_format.h"
#include "model/json_parse.h"
#include "model/resources.h"
#include "model/scrambled.h"
#include "model/version.h"

#include <utility>
#include <vector>

namespace quarnel {

/// The form that fills a world from parsed JSON; see saved_fields.h.
/// It throws `Damage` at a missing key, a wrong type, a wrong length or a number out of bounds. It reads what
/// the parse keeps of a save, which holds the fields of each record in the order that they are read.
class Json_reader {
public:
    template <typename T>
    using Ref = T&;

    /// `version` is that of the game that wrote the save, whose `text` was parsed to the `document`.
    Json_reader(const Json_document& document, int version, std::string_view text)
        : document_(document), here_(&document.root), members_(members_of(document.root)), text_(text),
          version_(version) {}

    bool since(int version) const { return version_ >= version; }

    template <typename Describe>
    void key(std::string_view name, const Describe& describe) {
        try {
            within(member(name), describe);
        } catch (Damage& damage) {
            damage.lies_within(std::string(1, '/').append(name));
            throw;
        }
    }

    template <typename Describe>
    [[gnu::flatten]] void record(const Describe& describe) {
        expect_record();
        describe();
    }

    /// A list of fixed length. But if it `has_grown` over the versions, an old save may hold fewer entries,
    /// and the rest are blank.
    template <typename List, typename Describe>
    void list(List&& entries, Entry_0 placeholder, const Describe& describe, bool has_grown = false) {
        static_assert(
            !requires { entries.emplace_back(); }, "a list that varies needs its most entries");
        const std::size_t first = placeholder == Entry_0::none ? 0 : 1;
        const std::size_t end = list_length(placeholder);
        expect_length(end - first, entries.end() - entries.begin(), has_grown);
        std::size_t index = first;
        for (auto& each : entries) {
            if (index < end) {
                entry(index, element(index, first), [&] { describe(each); });
                ++index;
            } else {
                each = {};
            }
        }
    }

    /// A list that takes the saved length, up to `most`.
    template <typename Entry, typename Describe>
    void list(std::vector<Entry>& entries, Entry_0 placeholder, Most most, const Describe& describe) {
        const std::size_t first = placeholder == Entry_0::none ? 0 : 1;
        if (here_ && Apart_list::holds(*here_))
            return read_apart(entries, first, most, describe);
        const std::size_t end = list_length(placeholder);
        expect_at_most(end - first, most);
        entries.clear();
        entries.reserve(end - first);
        for (std::size_t index = first; index < end; ++index)
            entry(index, element(index, first), [&] { describe(entries.emplace_back()); });
    }

    template <typename Enum>
    requires std::is_enum_v<Enum>
    void value(Enum& enumerator, Bounds bounds) {
        enumerator = static_cast<Enum>(bounded(integer(), bounds));
    }

    void value(int& number, Bounds bounds) { number = bounded(integer(), bounds); }
    void value(bool& flag);

    /// Saves from before the version `scrambled_since` hold the plain value.
    void value(Scrambled& counter, Bounds bounds, int scrambled_since, Resource /*kind*/ = {});
    void value(std::string& name);
    void value(Known_cells& known);

private:
    using Member = Json_value::ConstMemberIterator;

    /// Of a record, the members that are still to be read.
    struct Members {
        Member next{};
        Member end{};
    };

    /// Only a record has members to read: a key is read only within one.
    template <typename Describe>
    void within(const Json_value* inner, const Describe& describe) {
        const Json_value* outer = std::exchange(here_, inner);
        if (inner && inner->IsObject()) {
            const Members outer_members = std::exchange(members_, members_of(*inner));
            describe();
            members_ = outer_members;
        } else {
            describe();
        }
        here_ = outer;
    }

    static Members members_of(const Json_value& record) { return {record.MemberBegin(), record.MemberEnd()}; }

    template <typename Describe>
    void entry(std::size_t index, const Json_value* value, const Describe& describe) {
        try {
            within(value, describe);
        } catch (Damage& damage) {
            damage.lies_within(std::string(1, '/').append(std::to_string(index)));
            throw;
        }
    }

    /// Each entry as soon as it is parsed, so that no more than one is kept.
    template <typename Entry, typename Describe>
    void read_apart(std::vector<Entry>& entries, std::size_t first, Most most, const Describe& describe) {
        const Apart_list& list = document_.apart_list(*here_);
        expect_at_most(list.entries, most);
        entries.clear();
        entries.reserve(list.room);
        std::size_t index = first;
        parse_entries(list, [&](const Json_value& each) {
            entry(index++, &each, [&] { describe(entries.emplace_back()); });
        });
    }
    void parse_entries(const Apart_list& list, const Entry_reader& read) const;

    bool old() const { return version_ < build_version; }

    /// The fields are read in the order that the parse keeps them, so a field is the next or it is missing.
    const Json_value* member(std::string_view name) {
        if (members_.next != members_.end) {
            const Json_value& key = members_.next->name;
            if (same_name({key.GetString(), key.GetStringLength()}, name))
                return &(members_.next++)->value;
        }
        if (!may_lack_fields(version_, here_ == &document_.root))
            missing();
        return nullptr;
    }
    [[noreturn]] static void missing();

    /// The entry of the list; `first` is that which follows its placeholder, if it has one.
    const Json_value* element(std::size_t index, std::size_t first) {
        if (!Packed_numbers::holds(*here_))
            return &(*here_)[static_cast<rapidjson::SizeType>(index)];
        unpacked_.SetInt(Packed_numbers::at(*here_, index - first));
        return &unpacked_;
    }
    void expect_record() const;
    std::size_t list_length(Entry_0 placeholder) const;
    void expect_length(std::size_t saved, std::size_t wanted, bool has_grown) const;
    static void expect_at_most(std::size_t saved, Most most);

    int integer() const {
        if (!here_)
            return 0;
        return here_->IsInt() ? here_->GetInt() : whole_number();
    }
    int whole_number() const;

    static int bounded(int number, Bounds bounds) {
        return number >= bounds.least && number <= bounds.most ? number : beyond(number, bounds);
    }
    static int beyond(int number, Bounds bounds);

    const Json_document& document_;
    const Json_value* here_; ///< null at a field that the save's version did not have yet
    Members members_;
    std::string_view text_; ///< where the lists read apart are parsed from
    Json_value unpacked_;   ///< the entry of a packed list that is being read
    int version_;
};

} // namespace quarnel
