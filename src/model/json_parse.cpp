#include "model/json_parse.h"

#include "model/json_shape.h"

#include <rapidjson/document.h>
#include <rapidjson/memorystream.h>
#include <rapidjson/reader.h>

#include <cstdint>
#include <string>
#include <vector>

namespace quarnel {

namespace {

using Kind = Shape::Kind;
using rapidjson::SizeType;

/// Hands on what the parser reads to the document, as far as it has the shape of a save.
class Shaped_handler {
public:
    Shaped_handler(const Shape& root, const Shape& every_version, Json_document& document)
        : root_(root), every_version_(every_version), document_(document),
          most_depth_(every_version.depth()) {}

    const std::optional<Damage>& damage() const { return damage_; }

    bool Null() {
        return plain([&] { return document_.Null(); });
    }
    bool Bool(bool flag) {
        return plain([&] { return document_.Bool(flag); });
    }
    bool Int(int number) {
        return plain([&] { return document_.Int(number); });
    }
    bool Uint(unsigned number) {
        return plain([&] { return document_.Uint(number); });
    }
    bool Int64(std::int64_t number) {
        return plain([&] { return document_.Int64(number); });
    }
    bool Uint64(std::uint64_t number) {
        return plain([&] { return document_.Uint64(number); });
    }
    bool Double(double number) {
        return plain([&] { return document_.Double(number); });
    }
    bool RawNumber(const char* text, SizeType length, bool copy) {
        return plain([&] { return document_.RawNumber(text, length, copy); });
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
        frame.written =
            again || (field == nullptr && frames_.size() == 1 && every_version_.field(key) != nullptr);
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
        const Frame frame = close();
        return frame.skipping() || document_.EndObject(frame.kept);
    }
    bool EndArray(SizeType /*entries*/) {
        const Frame frame = close();
        return frame.skipping() || document_.EndArray(frame.kept);
    }

private:
    struct Frame {
        const Shape* shape = nullptr;        ///< null within a value that is skipped
        SizeType kept = 0;                   ///< the entries or members handed on
        SizeType entry = 0;                  ///< of a list, the latest
        const Shape::Field* field = nullptr; ///< of a record, the latest, if it is read
        std::size_t next_field = 0;          ///< where the next is looked for first
        std::size_t seen_from = 0;           ///< where its fields' entries in `seen_` begin
        bool written = false; ///< whether a key that is not read may hold what a save holds there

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

    /// A save gives the fields in the order of its shape, so each is looked for first after the last.
    static const Shape::Field* field_named(Frame& frame, std::string_view key) {
        const Shape& shape = *frame.shape;
        std::size_t at = frame.next_field;
        if (at >= shape.fields.size() || shape.fields[at].name != key) {
            const auto found = shape.field_at.find(key);
            if (found == shape.field_at.end())
                return nullptr;
            at = found->second;
        }
        frame.next_field = at + 1;
        return &shape.fields[at];
    }

    /// Whether the record has had the field already; from now on it has.
    bool had_before(const Frame& frame, const Shape::Field& field) {
        const std::size_t at =
            frame.seen_from + static_cast<std::size_t>(&field - frame.shape->fields.data());
        const bool had = seen_[at];
        seen_[at] = true;
        return had;
    }

    static bool holds_values(Kind kind) { return kind == Kind::list || kind == Kind::record; }

    template <typename Hand_on>
    bool plain(Hand_on hand_on) {
        const Next place = next();
        if (place.expect == Expect::skipped || place.expect == Expect::plain)
            return true;
        if (place.expect == Expect::shaped && holds_values(place.shape->kind))
            return refuse(expected(*place.shape));
        counted();
        return hand_on();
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
        frames_.push_back({.shape = place.shape, .seen_from = seen_.size()});
        seen_.resize(seen_.size() + place.shape->fields.size());
        return hand_on();
    }

    Frame close() {
        const Frame frame = frames_.back();
        frames_.pop_back();
        if (!frame.skipping())
            seen_.resize(frame.seen_from);
        return frame;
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

    /// The damage is at the value that comes next, which the saved field names.
    bool refuse(Damage_reason reason) {
        Damage damage{.reason = reason};
        // That of a lost entry 0 is the list.
        const std::size_t named = frames_.size() - (reason == Damage_reason::lost_entry_0 ? 1 : 0);
        if (reason != Damage_reason::nested_too_deeply)
            for (std::size_t depth = 0; depth < named; ++depth) {
                // Within the latest entry of each list but the innermost, which the value would join.
                const Frame& frame = frames_[depth];
                const SizeType entry = depth + 1 < frames_.size() ? frame.entry : frame.kept;
                damage.where +=
                    "/" + (frame.shape->kind == Kind::record ? frame.field->name : std::to_string(entry));
            }
        damage_ = std::move(damage);
        return false;
    }

    const Shape& root_;
    const Shape& every_version_;
    Json_document& document_;
    int most_depth_;
    std::vector<Frame> frames_;
    std::vector<bool> seen_; ///< of each field of each record open, whether it has been given
    std::optional<Damage> damage_;
};

} // namespace

std::optional<Damage> parse_saved_form(std::string_view json, const Shape& shape, const Shape& every_version,
                                       Json_document& document) {
    rapidjson::MemoryStream text(json.data(), json.size());
    Shaped_handler handler(shape, every_version, document);
    rapidjson::GenericReader<rapidjson::UTF8<>, rapidjson::UTF8<>, Json_memory> reader;
    // The parser recurses for each list or record, which the handler refuses deeper than a save nests.
    const auto parse = [&](Json_document&) { return !reader.Parse(text, handler).IsError(); };
    document.Populate(parse);
    if (!reader.HasParseError())
        return std::nullopt;
    Damage damage = handler.damage().value_or(Damage{.reason = Damage_reason::not_json});
    if (damage.where.empty())
        damage.numbers = {static_cast<std::int64_t>(reader.GetErrorOffset())};
    return damage;
}

} // namespace quarnel
