#include "model/json_parse.h"

#include <rapidjson/document.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <rapidjson/memorystream.h>
#include <rapidjson/reader.h>
#include <utility>

namespace quarnel {
namespace {

/// The saved form nests six deep: the grid's floors, columns, cells and their slots, within the whole.
constexpr int most_depth = 8;

/// Hands on what the parser reads to the document, until the shape goes beyond the bounds.
class Bounded_shape {
public:
    explicit Bounded_shape(rapidjson::Document& document) : document_(document) {}

    std::optional<Damage_reason> excess() const { return excess_; }
    const Heading& heading() const { return heading_; }

    bool Null() { return counted() && document_.Null(); }
    bool Bool(bool flag) { return counted() && document_.Bool(flag); }
    bool Int(int number) { return counted() && heads(number) && document_.Int(number); }
    bool Uint(unsigned number) { return counted() && heads(number) && document_.Uint(number); }
    bool Int64(std::int64_t number) { return counted() && heads(number) && document_.Int64(number); }
    bool Uint64(std::uint64_t number) {
        return counted() && heads(static_cast<std::int64_t>(std::min<std::uint64_t>(number, INT64_MAX))) &&
               document_.Uint64(number);
    }
    bool Double(double number) {
        // A whole number may be written with a point.
        constexpr double whole_range = 1e18;
        if (!counted())
            return false;
        if (std::trunc(number) == number && std::abs(number) < whole_range)
            heads(static_cast<std::int64_t>(number));
        return document_.Double(number);
    }
    bool RawNumber(const char* text, rapidjson::SizeType length, bool copy) {
        return counted() && document_.RawNumber(text, length, copy);
    }
    bool String(const char* text, rapidjson::SizeType length, bool copy) {
        return counted() && short_text(length) && document_.String(text, length, copy);
    }
    bool Key(const char* text, rapidjson::SizeType length, bool copy) {
        if (!counted() || !short_text(length))
            return false;
        if (depth_ == 1)
            heading_key_ =
                std::ranges::find(heading_names, std::string_view(text, length)) - heading_names.begin();
        return document_.Key(text, length, copy);
    }
    bool StartObject() { return counted() && deeper() && document_.StartObject(); }
    bool EndObject(rapidjson::SizeType members) {
        --depth_;
        return document_.EndObject(members);
    }
    bool StartArray() { return counted() && deeper() && document_.StartArray(); }
    bool EndArray(rapidjson::SizeType elements) {
        --depth_;
        return document_.EndArray(elements);
    }

private:
    /// Every value passes here first, and so ends the key of the heading that it stood under.
    bool counted() {
        heading_value_ = std::exchange(heading_key_, heading_names.size());
        return within(++values_ <= most_saved_values, Damage_reason::larger_than_any_game);
    }
    bool heads(std::int64_t number) {
        if (heading_value_ < heading_names.size())
            heading_[heading_value_] = number;
        return true;
    }
    bool deeper() { return within(++depth_ <= most_depth, Damage_reason::nested_too_deeply); }
    bool short_text(rapidjson::SizeType length) {
        return within(length <= most_saved_text_bytes, Damage_reason::text_too_long);
    }

    bool within(bool holds, Damage_reason otherwise) {
        if (!holds)
            excess_ = otherwise;
        return holds;
    }

    rapidjson::Document& document_;
    std::size_t values_ = 0;
    int depth_ = 0;
    std::optional<Damage_reason> excess_;
    Heading heading_;
    std::size_t heading_key_ = heading_names.size(); ///< the heading whose value comes next, if any
    std::size_t heading_value_ = heading_names.size();
};

} // namespace

Parse_result parse_saved_form(std::string_view json, rapidjson::Document& document) {
    rapidjson::MemoryStream text(json.data(), json.size());
    Bounded_shape shape(document);
    rapidjson::Reader reader;
    // The iterative parser cannot be made to overflow the stack by deep nesting.
    const auto parse = [&](rapidjson::Document&) {
        return !reader.Parse<rapidjson::kParseIterativeFlag>(text, shape).IsError();
    };
    document.Populate(parse);
    if (!reader.HasParseError())
        return {.heading = shape.heading()};
    return {.damage = Damage{.reason = shape.excess().value_or(Damage_reason::not_json),
                             .numbers = {static_cast<std::int64_t>(reader.GetErrorOffset())}},
            .heading = shape.heading()};
}

} // namespace quarnel
