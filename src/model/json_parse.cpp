#include "model/json_parse.h"

#include "model/arithmetic.h"
#include "model/json_shape.h"

#include <rapidjson/memorystream.h>
#include <rapidjson/reader.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string>
#include <utility>
#include <vector>

namespace quarnel {

namespace {

using Kind = Shape::Kind;
using rapidjson::SizeType;

/// Builds the document from what it is handed. The entries of a list and the members of a record wait on a
/// stack until it ends, and then move to a block of their own size; but the entries of a list with more than
/// a small block holds move on, as often as they fill one, to the end of a block of the pool's own that grows
/// in place. So each is written once to the memory that keeps it, and a long list's entries never lie there
/// twice: on a stack as long as the list, and then in the block. A list of numbers keeps them packed (see
/// `Packed_numbers`), in a block that grows in place as they come.
class Document_builder {
public:
    explicit Document_builder(Json_document& document) : document_(document) {}

    bool Null() { return add(); }
    bool Bool(bool flag) { return add(flag); }
    bool Int(int number) { return add(number); }
    bool Uint(unsigned number) { return add(number); }
    bool Int64(std::int64_t number) { return add(number); }
    bool Uint64(std::uint64_t number) { return add(number); }
    bool Double(double number) { return add(number); }
    bool String(const char* text, SizeType length, bool copy) {
        return copy ? add(text, length, document_.pool) : add(rapidjson::StringRef(text, length));
    }
    bool Key(const char* text, SizeType length, bool copy) { return String(text, length, copy); }
    bool StartObject() { return open(false); }
    bool StartArray() { return open(true); }

    bool EndObject() {
        Json_value record(rapidjson::kObjectType);
        const auto members = values_.begin() + static_cast<std::ptrdiff_t>(open_.back().from);
        for (auto member = members; member != values_.end(); member += 2)
            record.AddMember(member[0], member[1], document_.pool);
        // The members take no more than they fill: nothing is added to a record once it is parsed.
        if (record.MemberCount() > 0)
            document_.pool.shorten_latest(&*record.MemberBegin(),
                                          record.MemberCount() * sizeof(Json_value::Member));
        return close(std::move(record));
    }

    /// Puts the members of the innermost record in their `order`: the first is the member that comes first.
    void order_members(const std::vector<std::size_t>& order) {
        const auto members = values_.begin() + static_cast<std::ptrdiff_t>(open_.back().from);
        reordered_.clear();
        for (const std::size_t member : order) {
            reordered_.push_back(std::move(members[static_cast<std::ptrdiff_t>(2 * member)]));
            reordered_.push_back(std::move(members[static_cast<std::ptrdiff_t>(2 * member + 1)]));
        }
        std::move(reordered_.begin(), reordered_.end(), members);
    }

    /// Opens a list whose entries are all numbers, which are handed to `pack`.
    void StartPacked() { open_.push_back({.from = values_.size(), .list = true, .packed = true}); }

    void pack(int number) {
        Open& list = open_.back();
        if (list.numbers == list.room)
            grow(list);
        *list.numbers++ = number;
    }

    bool EndArray() {
        if (open_.back().packed)
            return close(end_packed(open_.back()));
        Json_value list = std::move(open_.back().long_list);
        if (list.IsNull())
            list.SetArray();
        move_entries(list);
        return close(std::move(list));
    }

    /// Keeps a list read apart, and gives the number that stands for it.
    std::size_t keep_apart(Apart_list&& list) {
        document_.apart_lists.push_back(std::move(list));
        return document_.apart_lists.size() - 1;
    }
    bool Apart(std::size_t list) { return add(static_cast<std::uint64_t>(list)); }

    /// Hands the record that has just ended to `read`, and then frees it: nothing else is kept in the pool.
    void read_latest(const Entry_reader& read) {
        read(values_.back());
        values_.pop_back();
        document_.pool.clear();
    }

private:
    struct Open {
        std::size_t from; ///< where its entries or members begin in `values_`
        bool list;
        Json_value long_list{}; ///< what holds the entries of a long list
        bool packed = false;
        int* first = nullptr; ///< of a packed list, its numbers, up to `numbers`, with room up to `room`
        int* numbers = nullptr;
        int* room = nullptr;
    };

    void grow(Open& list) {
        const std::size_t count = static_cast<std::size_t>(list.numbers - list.first);
        const std::size_t room = std::max<std::size_t>(64, 2 * count);
        list.first =
            static_cast<int*>(document_.pool.Realloc(list.first, count * sizeof(int), room * sizeof(int)));
        list.numbers = list.first + count;
        list.room = list.first + room;
    }

    Json_value end_packed(const Open& list) {
        const std::size_t bytes = static_cast<std::size_t>(list.numbers - list.first) * sizeof(int);
        document_.pool.shorten_latest(list.first, bytes);
        return Packed_numbers::value(list.first, bytes);
    }

    static constexpr std::size_t long_list_entries = Json_pool::own_block_from / sizeof(Json_value);

    bool open(bool list) {
        open_.push_back({.from = values_.size(), .list = list});
        return true;
    }

    /// Makes a value in place from what `Json_value` is made of.
    template <typename... Made_of>
    bool add(Made_of&&... made_of) {
        if (open_.empty()) {
            document_.root = Json_value(std::forward<Made_of>(made_of)...);
            return true;
        }
        values_.emplace_back(std::forward<Made_of>(made_of)...);
        Open& innermost = open_.back();
        if (innermost.list && values_.size() - innermost.from == long_list_entries) {
            if (innermost.long_list.IsNull())
                innermost.long_list.SetArray();
            move_entries(innermost.long_list);
        }
        return true;
    }

    /// Moves the entries of the innermost list from the stack to the end of `list`, which is given room for
    /// just them if it has none, and grows as its entries come otherwise.
    void move_entries(Json_value& list) {
        const auto entries = values_.begin() + static_cast<std::ptrdiff_t>(open_.back().from);
        if (list.Empty())
            list.Reserve(static_cast<SizeType>(values_.end() - entries), document_.pool);
        for (auto entry = entries; entry != values_.end(); ++entry)
            list.PushBack(*entry, document_.pool);
        values_.erase(entries, values_.end());
    }

    bool close(Json_value&& value) {
        values_.erase(values_.begin() + static_cast<std::ptrdiff_t>(open_.back().from), values_.end());
        open_.pop_back();
        return add(std::move(value));
    }

    Json_document& document_;
    std::vector<Json_value> values_;    ///< the entries and members of what is open, that wait for its end
    std::vector<Open> open_;            ///< the lists and records open, the innermost last
    std::vector<Json_value> reordered_; ///< a record's members as they are put in order
};

/// Of a list's text after its `[`: where its `]` stands, or the end of the text if it has none, and how
/// many values it holds at its own level; but null where it nests deeper than `most_depth`, itself counted,
/// which a save never does. A glance, not a parse: it passes over a string whole, so that no bracket or comma
/// within one counts, but it checks nothing else, which the parse of the list itself does.
struct Glance {
    const char* end;
    std::size_t values;
};

/// Whether a quote or a bracket is among the eight bytes from `at`.
bool quote_or_bracket_among(const char* at) {
    constexpr std::uint64_t ones = 0x0101010101010101;
    constexpr std::uint64_t tops = 0x8080808080808080;
    std::uint64_t bytes = 0;
    std::memcpy(&bytes, at, sizeof bytes);
    const auto holds = [](std::uint64_t word, char wanted) {
        const std::uint64_t zero_where_wanted = word ^ (ones * static_cast<unsigned char>(wanted));
        return ((zero_where_wanted - ones) & ~zero_where_wanted & tops) != 0;
    };
    // With the bit of 0x20 set, a square bracket reads as a curly one, and nothing else does.
    const std::uint64_t folded = bytes | (ones * 0x20);
    return holds(bytes, '"') || holds(folded, '{') || holds(folded, '}');
}

Glance glance_at_list(const char* at, const char* const end, int most_depth) {
    enum Role : unsigned char { other, space, quote, opens, closes, comma };
    static constexpr std::array<Role, 256> roles = [] {
        std::array<Role, 256> of{};
        for (const unsigned char each : {' ', '\t', '\n', '\r'})
            of[each] = space;
        of['"'] = quote;
        of['['] = of['{'] = opens;
        of[']'] = of['}'] = closes;
        of[','] = comma;
        return of;
    }();
    const auto role = [](char each) { return roles[static_cast<unsigned char>(each)]; };

    while (at != end && role(*at) == space)
        ++at;
    if (at != end && role(*at) == closes)
        return {at, 0};
    int depth = 1;
    std::size_t commas = 0;
    for (; at != end; ++at)
        switch (role(*at)) {
        case other:
        case space: break;
        case quote:
            // To the quote that no backslash escapes.
            for (++at; at != end && *at != '"'; ++at)
                if (*at == '\\' && at + 1 != end)
                    ++at;
            if (at == end)
                return {end, 0};
            break;
        case opens:
            if (++depth > most_depth)
                return {nullptr, 0};
            break;
        case closes:
            if (--depth == 0)
                return {at, commas + 1};
            break;
        case comma:
            if (depth == 1) {
                ++commas;
                break;
            }
            // Within an entry only a quote or a bracket counts: a list of numbers goes by eight bytes at a
            // time.
            while (end - at > 8 && !quote_or_bracket_among(at + 1))
                at += 8;
            break;
        }
    return {end, 0};
}

/// What a parse reads: a whole save, or the text of a list that the parse of a save read apart.
struct Parse_of {
    const Shape& root;
    int most_depth; ///< that a value which is skipped may nest to, counted from the root
    /// Of a whole save: what a save of any version holds, whose keys at the top are skipped.
    const Shape* every_version = nullptr;
    const Entry_reader* read_entry = nullptr; ///< of a list read apart: what reads each entry as it ends
};

/// Hands on what the parser reads to the document, as far as it has the shape of a save.
class Shaped_handler {
public:
    /// The parser reads the `text`, which the handler passes over where a list is read apart.
    Shaped_handler(const Parse_of& of, rapidjson::MemoryStream& text, Json_document& document)
        : root_(of.root), every_version_(of.every_version), read_entry_(of.read_entry), text_(text),
          document_(document), most_depth_(of.most_depth) {}

    const std::optional<Damage>& damage() const { return damage_; }

    bool Null() {
        return plain([&] { return document_.Null(); });
    }
    bool Bool(bool flag) {
        return plain([&] { return document_.Bool(flag); });
    }
    bool Int(int number) {
        return plain([&] { return document_.Int(number); }, number);
    }
    bool Uint(unsigned number) {
        return plain([&] { return document_.Uint(number); }, whole(number));
    }
    bool Int64(std::int64_t number) {
        return plain([&] { return document_.Int64(number); });
    }
    bool Uint64(std::uint64_t number) {
        return plain([&] { return document_.Uint64(number); });
    }
    bool Double(double number) {
        return plain([&] { return document_.Double(number); }, whole(number));
    }
    bool RawNumber(const char* text, SizeType length, bool copy) {
        return plain([&] { return document_.String(text, length, copy); });
    }
    bool String(const char* text, SizeType length, bool copy) {
        return plain([&] { return document_.String(text, length, copy); });
    }
    bool Key(const char* text, SizeType length, bool copy) {
        Frame& frame = frames_.back();
        if (frame.skipping())
            return true;
        const std::string_view key(text, length);
        const Shape::Field* const field = field_named(frame, key);
        // Only the first of a key counts, as the reader takes the first: a later one is skipped, whatever a
        // save could hold, so that keys given again cost what unknown keys cost. So is a key that an older
        // version wrote at the top and this one does not read.
        const bool again = field != nullptr && had_before(frame, *field);
        frame.field = again ? nullptr : field;
        frame.written = again || (field == nullptr && frames_.size() == 1 && every_version_ != nullptr &&
                                  every_version_->field(key) != nullptr);
        if (frame.field == nullptr)
            return true;
        ++frame.kept;
        return document_.Key(text, length, copy);
    }
    bool StartObject() {
        return open(Kind::record, [&] { return document_.StartObject(); });
    }
    bool StartArray() {
        return open(Kind::list, [&] { return document_.StartArray(); });
    }
    bool EndObject(SizeType /*members*/) {
        if (!frames_.back().skipping() && !finish_record(frames_.back()))
            return false;
        if (close())
            return true;
        document_.EndObject();
        if (at_the_entries())
            document_.read_latest(*read_entry_);
        return true;
    }
    bool EndArray(SizeType /*entries*/) {
        if (frames_.back().apart) {
            close();
            return document_.Apart(apart_);
        }
        if (!frames_.back().skipping() && !has_its_length(frames_.back()))
            return false;
        return close() || document_.EndArray();
    }

private:
    /// A record keeps no more members than a save's record has fields.
    using Kept_as = std::uint16_t;

    struct Frame {
        const Shape* shape = nullptr;        ///< null within a value that is skipped
        SizeType kept = 0;                   ///< the entries or members handed on
        SizeType entry = 0;                  ///< of a list, the latest
        const Shape::Field* field = nullptr; ///< of a record, the latest, if it is read
        std::size_t next_field = 0;          ///< where the next is looked for first
        std::size_t seen_from = 0;           ///< where its fields' entries in `seen_` begin
        bool in_order = true;          ///< of a record: whether its members came in the order of its fields
        std::size_t next_in_order = 0; ///< the least place of a field that comes in order next
        bool written = false;          ///< whether a key that is not read may hold what a save holds there
        bool packed = false;           ///< of a list of numbers
        bool apart = false;            ///< of a list read apart, whose entries the parser passes over

        bool skipping() const { return shape == nullptr; }
    };

    /// A value that is skipped may nest as a save does only if some version wrote it; no version wrote a
    /// list or a record under any other key.
    enum class Expect { skipped, plain, placeholder, shaped };
    struct Next {
        Expect expect;
        const Shape* shape = nullptr;
    };

    Next next() const {
        if (frames_.empty())
            return {Expect::shaped, &root_};
        const Frame& frame = frames_.back();
        if (frame.skipping())
            return {Expect::skipped};
        if (frame.shape->kind == Kind::record && frame.field == nullptr)
            return {frame.written ? Expect::skipped : Expect::plain};
        if (frame.shape->kind == Kind::record)
            return {Expect::shaped, &frame.field->shape};
        if (frame.kept == 0 && frame.shape->has_entry_0)
            return {Expect::placeholder};
        return {Expect::shaped, &frame.shape->entry.front()};
    }

    /// A save gives the fields in the order of its shape, though an older one may lack some: so each is
    /// looked for first among the few after the last.
    static const Shape::Field* field_named(Frame& frame, std::string_view key) {
        constexpr std::size_t looked_ahead = 4;
        const std::vector<Shape::Field>& fields = frame.shape->fields;
        std::size_t at = frame.next_field;
        const std::size_t ahead = std::min(fields.size(), at + looked_ahead);
        while (at < ahead && !same_name(key, fields[at].name))
            ++at;
        if (at == ahead) {
            const std::size_t* const found = frame.shape->field_at.find(key);
            if (!found)
                return nullptr;
            at = *found;
        }
        frame.next_field = at + 1;
        return &fields[at];
    }

    static std::size_t rank_of(const Frame& frame, const Shape::Field& field) {
        return static_cast<std::size_t>(&field - frame.shape->fields.data());
    }

    /// Whether the record has had the field already; from now on it has, as the member that it keeps next.
    bool had_before(Frame& frame, const Shape::Field& field) {
        const std::size_t rank = rank_of(frame, field);
        const std::size_t at = frame.seen_from + rank;
        const bool had = seen_[at] != 0;
        if (!had) {
            seen_[at] = static_cast<Kept_as>(frame.kept + 1);
            frame.in_order = frame.in_order && rank >= frame.next_in_order;
            frame.next_in_order = rank + 1;
        }
        return had;
    }

    static bool holds_values(Kind kind) { return kind == Kind::list || kind == Kind::record; }

    /// The number as the load reads it, if it reads it as one: an `int`, or a double that is one.
    static std::optional<int> whole(unsigned number) {
        if (number > static_cast<unsigned>(std::numeric_limits<int>::max()))
            return std::nullopt;
        return static_cast<int>(number);
    }
    static std::optional<int> whole(double number) {
        if (to_int(number) != number)
            return std::nullopt;
        return to_int(number);
    }

    /// A plain value, handed on as itself, unless it is an entry of a packed list.
    template <typename Hand_on>
    bool plain(Hand_on hand_on, std::optional<int> whole = std::nullopt) {
        if (!frames_.empty() && frames_.back().packed)
            return packed_entry(frames_.back(), whole);
        const Next place = next();
        if (place.expect == Expect::skipped || place.expect == Expect::plain)
            return true;
        if (place.expect == Expect::shaped && holds_values(place.shape->kind))
            return refuse(expected(*place.shape));
        counted();
        // Of a list read apart, only the records are read.
        if (at_the_entries())
            return true;
        return hand_on();
    }

    /// An entry of a list of numbers is packed if it is `whole`, and any other value is damage, as the load
    /// would find it; but the placeholder is any plain value, which the load does not read.
    bool packed_entry(Frame& list, std::optional<int> whole) {
        const bool placeholder = list.kept == 0 && list.shape->has_entry_0;
        if (!placeholder && !whole)
            return refuse(Damage_reason::not_an_integer);
        ++list.kept;
        if (!placeholder)
            document_.pack(*whole);
        pack_plain_numbers(list);
        return true;
    }

    /// Packs at once the entries that come next, as far as each is a comma and up to nine digits, which the
    /// parser would read as the same number; it goes on at the comma or the `]` after the last, as the parser
    /// reads on from where the stream stands once the handler has been handed a number.
    void pack_plain_numbers(Frame& list) {
        const char* at = text_.src_;
        const char* const end = text_.end_;
        while (end - at >= 3 && at[0] == ',' && at[1] >= '0' && at[1] <= '9') {
            const char* digit = at + 1;
            int number = *digit++ - '0';
            // No other digit may follow a leading 0.
            for (int more = 0; number != 0 && more < 8 && digit != end && *digit >= '0' && *digit <= '9';
                 ++more)
                number = 10 * number + (*digit++ - '0');
            if (digit == end || (*digit != ',' && *digit != ']'))
                break;
            document_.pack(number);
            ++list.kept;
            at = digit;
        }
        text_.src_ = at;
    }

    template <typename Hand_on>
    bool open(Kind kind, Hand_on hand_on) {
        const Next place = next();
        if (place.expect == Expect::skipped) {
            // Kept nothing of, but no deeper than a save: the parser's own stack grows with the nesting.
            if (std::ssize(frames_) >= most_depth_)
                return refuse(Damage_reason::nested_too_deeply);
            frames_.emplace_back();
            return true;
        }
        if (place.expect == Expect::plain)
            return refuse(Damage_reason::nested_too_deeply);
        if (place.expect == Expect::placeholder)
            return refuse(Damage_reason::lost_entry_0);
        if (place.shape->kind != kind)
            return refuse(expected(*place.shape));
        counted();
        if (place.shape->read_apart && parses_a_whole_save() && set_apart(*place.shape))
            return true;
        const bool packed = kind == Kind::list && place.shape->entry.front().kind == Kind::integer;
        frames_.push_back({.shape = place.shape, .seen_from = seen_.size(), .packed = packed});
        seen_.resize(seen_.size() + place.shape->fields.size());
        if (!packed)
            return hand_on();
        document_.StartPacked();
        return true;
    }

    /// Of a list read apart, which the load parses alone: whether it stands at the level of its entries.
    bool at_the_entries() const { return read_entry_ != nullptr && frames_.size() == 1; }
    /// Where the lists are read apart; not within one.
    bool parses_a_whole_save() const { return read_entry_ == nullptr; }

    /// Passes over the entries of the list, which the load parses as it reads them: the parser goes on at the
    /// list's `]`, where it ends the list. (The parser has taken the `[` when it opens a list, and reads on
    /// from where the stream stands once the handler returns.) Whether it does: a list that nests too deeply
    /// is parsed where it stands, and refused where the nesting is.
    bool set_apart(const Shape& list) {
        const char* const from = text_.src_ - 1;
        const int depth = most_depth_ - static_cast<int>(frames_.size());
        const Glance glance = glance_at_list(text_.src_, text_.end_, depth);
        if (glance.end == nullptr)
            return false;
        const std::size_t bytes = static_cast<std::size_t>(glance.end - from) + 1;
        const std::size_t entries = glance.values - std::min<std::size_t>(glance.values, list.has_entry_0);
        // Room for no more than the bytes could hold, whatever the glance counts.
        const std::size_t room = std::min(entries, bytes / (list.entry.front().least_text() + 1));
        apart_ = document_.keep_apart({.from = static_cast<std::size_t>(from - text_.begin_),
                                       .bytes = bytes,
                                       .entries = entries,
                                       .room = room,
                                       .shape = &list,
                                       .depth = depth,
                                       .where = where(frames_.size())});
        text_.src_ = glance.end;
        frames_.push_back({.shape = &list, .seen_from = seen_.size(), .apart = true});
        return true;
    }

    /// Whether what it closes was skipped.
    bool close() {
        const Frame& frame = frames_.back();
        const bool skipped = frame.skipping();
        if (!skipped)
            seen_.resize(frame.seen_from);
        frames_.pop_back();
        return skipped;
    }

    /// As the load reads it: whether the record has each field that it can't do without. The load looks for
    /// each field only where it would stand, so fields that came in another order are put in theirs.
    bool finish_record(Frame& record) {
        const std::vector<Shape::Field>& fields = record.shape->fields;
        for (const std::size_t rank : record.shape->required)
            if (seen_[record.seen_from + rank] == 0) {
                record.field = &fields[rank];
                return refuse(*fields[rank].shape.if_missing);
            }
        if (record.in_order)
            return true;
        order_.clear();
        for (std::size_t rank = 0; rank < fields.size(); ++rank)
            if (const Kept_as member = seen_[record.seen_from + rank]; member != 0)
                order_.push_back(member - 1);
        document_.order_members(order_);
        return true;
    }

    /// As the load reads it: whether the list has its placeholder and, if its length is fixed, that length.
    bool has_its_length(const Frame& list) {
        const Shape& shape = *list.shape;
        if (shape.has_entry_0 && list.kept == 0)
            return refuse(Damage{.reason = Damage_reason::lost_entry_0});
        if (!shape.length)
            return true;
        auto damage =
            wrong_length(list.kept - (shape.has_entry_0 ? 1 : 0), *shape.length, shape.may_be_short);
        return !damage || refuse(*std::move(damage));
    }

    void counted() {
        if (!frames_.empty() && frames_.back().shape->kind == Kind::list)
            frames_.back().entry = frames_.back().kept++;
    }

    Damage_reason expected(const Shape& shape) const {
        if (frames_.empty())
            return Damage_reason::not_an_object;
        switch (shape.kind) {
        case Kind::flag: return Damage_reason::not_a_flag;
        case Kind::integer: return Damage_reason::not_an_integer;
        case Kind::text: return Damage_reason::not_a_text;
        case Kind::list: return Damage_reason::not_a_list;
        case Kind::record: break;
        }
        return Damage_reason::not_a_record;
    }

    bool refuse(Damage_reason reason) { return refuse(Damage{.reason = reason}); }

    /// The damage is at the value that comes next, or the field that a record lacks, which the saved field
    /// names; but that of a list's entry 0 or its length is the innermost list.
    bool refuse(Damage damage) {
        const bool of_the_list =
            damage.reason == Damage_reason::lost_entry_0 || damage.reason == Damage_reason::wrong_length;
        if (damage.reason != Damage_reason::nested_too_deeply)
            damage.where = where(frames_.size() - (of_the_list ? 1 : 0));
        damage_ = std::move(damage);
        return false;
    }

    /// The saved field that the value which comes next would be, as far as the first `named` frames name it.
    std::string where(std::size_t named) const {
        std::string where;
        for (std::size_t depth = 0; depth < named; ++depth) {
            // Within the latest entry of each list but the innermost, which the value would join.
            const Frame& frame = frames_[depth];
            const SizeType entry = depth + 1 < frames_.size() ? frame.entry : frame.kept;
            where += "/" + (frame.shape->kind == Kind::record ? frame.field->name : std::to_string(entry));
        }
        return where;
    }

    const Shape& root_;
    const Shape* every_version_;
    const Entry_reader* read_entry_;
    rapidjson::MemoryStream& text_;
    Document_builder document_;
    int most_depth_;
    std::vector<Frame> frames_;
    /// Of each field of each record open, which of the record's members holds it, from 1, or 0 until it is
    /// given. Small numbers, which clear at once.
    std::vector<Kept_as> seen_;
    std::vector<std::size_t> order_; ///< of a record that ends, its members in the order of their fields
    std::optional<Damage> damage_;
    std::size_t apart_ = 0; ///< the list read apart that is open
};

/// The text, `from` the byte of the save's where it begins.
std::optional<Damage> parse(std::string_view text, std::size_t from, const Parse_of& of,
                            Json_document& document) {
    rapidjson::MemoryStream stream(text.data(), text.size());
    Shaped_handler handler(of, stream, document);
    rapidjson::GenericReader<rapidjson::UTF8<>, rapidjson::UTF8<>, Json_memory> reader;
    // The parser recurses for each list or record, which the handler refuses deeper than a save nests.
    if (!reader.Parse(stream, handler).IsError())
        return std::nullopt;
    Damage damage = handler.damage().value_or(Damage{.reason = Damage_reason::not_json});
    if (damage.at_a_byte())
        damage.numbers = {static_cast<std::int64_t>(from + reader.GetErrorOffset())};
    return damage;
}

} // namespace

std::optional<Damage> parse_saved_form(std::string_view json, const Shape& shape, const Shape& every_version,
                                       Json_document& document) {
    auto damage =
        parse(json, 0, {.root = shape, .most_depth = every_version.depth(), .every_version = &every_version},
              document);
    if (!damage)
        return std::nullopt;
    // A stray quote or bracket within a list passed over misleads the glance about where it ends, and the
    // parse then goes wrong after it. So the damage is the first that a list passed over holds, where the
    // parse of the whole would have found it, and only if none holds any is it what the parse found.
    const Entry_reader nothing = [](const Json_value& /*entry*/) {};
    for (const Apart_list& list : document.apart_lists)
        if (auto within = parse_apart(json, list, nothing)) {
            within->lies_within(list.where);
            return within;
        }
    return damage;
}

std::optional<Damage> parse_apart(std::string_view json, const Apart_list& list, const Entry_reader& read) {
    // One entry at a time.
    Json_document entry;
    return parse(json.substr(list.from, list.bytes), list.from,
                 {.root = *list.shape, .most_depth = list.depth, .read_entry = &read}, entry);
}

} // namespace quarnel
