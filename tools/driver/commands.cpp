#include "driver/commands.h"

#include "driver/driver.h"
#include "model/json_document.h"
#include "platform/text_field.h"
#include "platform/utf8.h"

#include <fmt/core.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <charconv>
#include <cmath>

namespace quarnel {
namespace {

// RapidJSON's own allocator gives null where memory runs out, which its buffers write through.
using Json_buffer = rapidjson::GenericStringBuffer<rapidjson::UTF8<>, Json_memory>;
using Json = rapidjson::Writer<Json_buffer, rapidjson::UTF8<>, rapidjson::UTF8<>, Json_memory>;

/// What is left of a command line.
class Words {
public:
    explicit Words(std::string_view line) : rest_(line) {}

    std::string_view word() {
        rest_.remove_prefix(std::min(rest_.find_first_not_of(' '), rest_.size()));
        const std::string_view taken = rest_.substr(0, rest_.find(' '));
        rest_.remove_prefix(std::min(taken.size() + 1, rest_.size()));
        return taken;
    }

    template <class Number>
    Number number() {
        const std::string_view text = word();
        Number value{};
        const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
        if (result.ec != std::errc{} || result.ptr != text.data() + text.size() || !std::isfinite(value))
            throw Drive_error(fmt::format("expected a number, not \"{}\"", text));
        return value;
    }

    std::int64_t count() {
        const auto value = number<std::int64_t>();
        if (value < 0)
            throw Drive_error("expected a number from 0 up");
        return value;
    }

    Point point() { return {number<double>(), number<double>()}; }
    std::string_view rest() const { return rest_; }

private:
    std::string_view rest_;
};

void write(Json& json, const char* key, std::string_view text) {
    const std::string valid = encode_utf8(decode_utf8(text));
    json.Key(key);
    json.String(valid.data(), static_cast<rapidjson::SizeType>(valid.size()));
}

void write(Json& json, const char* key, double number) {
    json.Key(key);
    json.Double(number);
}

void tap(Driver& driver, Words& words) {
    Words ahead = words;
    const std::string_view name = ahead.word();
    if (ahead.word().empty())
        driver.tap(name);
    else
        driver.tap(words.point());
}

void drag(Driver& driver, Words& words) {
    const Point from = words.point();
    driver.drag(from, words.point());
}

void press_key(Driver& driver, std::string_view key) {
    if (key == "enter")
        driver.key_enter();
    else if (key == "backspace")
        driver.key_backspace();
    else if (key == "back")
        driver.key_back();
    else
        throw Drive_error(fmt::format("unknown key \"{}\"", key));
}

void load_dice(Dice& dice, Words& words) {
    if (Words(words).word() == "off")
        dice.unload();
    else
        dice.load(words.count());
}

void list_controls(const Driver& driver, Json& json) {
    json.Key("controls");
    json.StartArray();
    for (const Stage::Control& control : driver.controls()) {
        json.StartObject();
        write(json, "name", control.name);
        write(json, "x", control.bounds.x);
        write(json, "y", control.bounds.y);
        write(json, "w", control.bounds.w);
        write(json, "h", control.bounds.h);
        json.EndObject();
    }
    json.EndArray();
}

void list_texts(const Driver& driver, Json& json) {
    json.Key("texts");
    json.StartArray();
    for (const Text_field* field : driver.texts()) {
        json.StartObject();
        write(json, "text", field->text());
        json.Key("fits");
        json.Bool(field->fits());
        json.EndObject();
    }
    json.EndArray();
}

void write_state(Driver& driver, Json& json) {
    const std::string state = driver.game().state();
    json.Key("state");
    json.RawValue(state.data(), state.size(), rapidjson::kObjectType);
}

void carry_out(Driver& driver, Words words, Json& json) {
    const std::string_view name = words.word();
    const std::pair<std::string_view, Handler> commands[] = {
        {"start", [&] { driver.start(); }},
        {"frames", [&] { driver.frames(words.count()); }},
        {"ticks", [&] { driver.ticks(words.count()); }},
        {"tap", [&] { tap(driver, words); }},
        {"drag", [&] { drag(driver, words); }},
        {"type", [&] { driver.type(words.rest()); }},
        {"key", [&] { press_key(driver, words.word()); }},
        {"background", [&] { driver.set_background(true); }},
        {"foreground", [&] { driver.set_background(false); }},
        {"dice", [&] { load_dice(driver.game().dice(), words); }},
        {"controls", [&] { list_controls(driver, json); }},
        {"texts", [&] { list_texts(driver, json); }},
        {"state", [&] { write_state(driver, json); }},
        {"shot", [&] { driver.shot(words.rest()); }},
    };
    for (const auto& command : commands)
        if (command.first == name)
            return command.second();
    throw Drive_error(fmt::format("unknown command \"{}\"", name));
}

template <class Fill>
std::string answer(bool ok, const Fill& fill) {
    Json_buffer buffer;
    Json json(buffer);
    json.StartObject();
    json.Key("ok");
    json.Bool(ok);
    fill(json);
    json.EndObject();
    return {buffer.GetString(), buffer.GetSize()};
}

} // namespace

std::string run_command(Driver& driver, std::string_view line) {
    try {
        return answer(true, [&](Json& json) { carry_out(driver, Words(line), json); });
    } catch (const Drive_error& error) {
        return answer(false, [&](Json& json) { write(json, "error", error.what()); });
    }
}

} // namespace quarnel
