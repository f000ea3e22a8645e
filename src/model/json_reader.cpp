#include "model/json_reader.h"

#include "model/arithmetic.h"
#include "model/saved_fields.h"

#include <algorithm>
#include <fmt/core.h>
#include <rapidjson/document.h>

namespace quarnel {
namespace {

void expect(bool holds, const char* otherwise) {
    if (!holds)
        throw Damage{.what = otherwise};
}

} // namespace

void Json_reader::value(bool& flag) {
    expect(!here_ || here_->IsBool(), "is not true or false");
    flag = here_ && here_->GetBool();
}

void Json_reader::value(Scrambled& counter, Bounds bounds, int scrambled_since, Resource /*kind*/) {
    const bool scrambled = here_ && since(scrambled_since);
    counter.set(bounded(scrambled ? Scrambled::from_stored(integer()).get() : integer(), bounds));
}

void Json_reader::value(std::string& name) {
    expect(!here_ || here_->IsString(), "is not a text");
    name = here_ ? sound_name({here_->GetString(), here_->GetStringLength()}) : "";
    expect(characters_in(name) <= most_name_chars, "is a name too long");
}

void Json_reader::value(Known_cells& known) {
    using Column = Numbered<bool, dungeon_height>;
    std::vector<Numbered<Column, dungeon_width>> floors;
    // The map reaches a floor below the deepest.
    list(floors, Entry_0::none, Most{saved::most_floors + 2}, [&](auto& floor) {
        list(floor, Entry_0::null,
             [&](Column& column) { list(column, Entry_0::null, [&](bool& entered) { value(entered); }); });
    });

    known = {};
    for (int floor = 0; floor < std::ssize(floors); ++floor) {
        known.start_floor(floor);
        for (const Place at : places_on(floor))
            if (floors[floor][at.x][at.y])
                known.mark(at);
    }
}

const rapidjson::Value* Json_reader::member(std::string_view name) const {
    const auto found = here_->FindMember(rapidjson::Value(rapidjson::StringRef(name.data(), name.size())));
    if (found != here_->MemberEnd())
        return &found->value;
    // Records gained fields over the versions. The keys of the save itself each have a version of their own.
    expect(old() && here_ != &root_, "is missing");
    return nullptr;
}

const rapidjson::Value* Json_reader::element(std::size_t index) const {
    return &(*here_)[static_cast<rapidjson::SizeType>(index)];
}

void Json_reader::expect_record() const {
    expect(here_->IsObject(), "is not a record");
}

std::size_t Json_reader::list_length(Entry_0 placeholder) const {
    expect(here_ && here_->IsArray(), "is not a list");
    if (placeholder != Entry_0::none)
        expect(!here_->Empty() && !element(0)->IsObject() && !element(0)->IsArray(), "has lost its entry 0");
    return here_->Size();
}

void Json_reader::expect_length(std::size_t saved, std::size_t wanted, bool has_grown) const {
    if (saved != wanted && !(saved < wanted && has_grown && old()))
        throw Damage{.what = fmt::format("has {} entries, not {}", saved, wanted)};
}

void Json_reader::expect_at_most(std::size_t saved, Most most) {
    if (saved > most.entries)
        throw Damage{.what = fmt::format("has {} entries, more than {}", saved, most.entries)};
}

int Json_reader::integer() const {
    if (!here_)
        return 0;
    if (here_->IsInt())
        return here_->GetInt();
    expect(here_->IsDouble() && to_int(here_->GetDouble()) == here_->GetDouble(), "is not a 32-bit integer");
    return to_int(here_->GetDouble());
}

int Json_reader::bounded(int number, Bounds bounds) {
    if (number < bounds.least || (number > bounds.most && !bounds.capped))
        throw Damage{.what = fmt::format("is {}, outside {} to {}", number, bounds.least, bounds.most)};
    return std::min(number, bounds.most);
}

} // namespace quarnel
