/*
 * Checks and converts the value at `here_`, which the templates of the header move from field to
 * field and from entry to entry. A null `here_` is a field that the save may lack: it reads as
 * false, zero or an empty name, though a list is still demanded. Damage is thrown, and `key` and
 * `entry` add their part of the path as it passes out through them.
 */
#include "model/json_reader.h"

#include "model/arithmetic.h"
#include "model/saved_fields.h"

#include <algorithm>
#include <rapidjson/document.h>
#include <utility>

namespace quarnel {
namespace {

void expect(bool holds, Damage_reason otherwise) {
    if (!holds)
        throw Damage{.reason = otherwise};
}

} // namespace

void Json_reader::value(bool& flag) {
    expect(!here_ || here_->IsBool(), Damage_reason::not_a_flag);
    flag = here_ && here_->GetBool();
}

// The number is unscrambled before its bounds are checked, as they apply to the plain value.
void Json_reader::value(Scrambled& counter, Bounds bounds, int scrambled_since, Resource /*kind*/) {
    const bool scrambled = here_ && since(scrambled_since);
    counter.set(bounded(scrambled ? Scrambled::from_stored(integer()).get() : integer(), bounds));
}

void Json_reader::value(std::string& name) {
    expect(!here_ || here_->IsString(), Damage_reason::not_a_text);
    name = here_ ? sound_name({here_->GetString(), here_->GetStringLength()}) : "";
}

void Json_reader::value(Known_cells& known) {
    saved::Map_floors floors;
    // How far the map may reach is checked against the floors once they are all read.
    saved::map_floors(*this, floors);

    // Reset only once all floors are read, so damage among them leaves `known` as it was.
    known = {};
    for (int floor = 0; floor < std::ssize(floors); ++floor) {
        known.start_floor(floor);
        for (const Place at : places_on(floor))
            if (floors[floor][at.x][at.y])
                known.mark(at);
    }
}

void Json_reader::parse_entries(const Apart_list& list, const Entry_reader& read) const {
    if (auto damage = parse_apart(text_, list, read))
        throw *std::move(damage);
}

void Json_reader::missing() {
    throw Damage{.reason = Damage_reason::missing};
}

void Json_reader::expect_record() const {
    expect(here_->IsObject(), Damage_reason::not_a_record);
}

// Returns the end index, placeholder included: a placeholder and three numbers give 4, whether
// packed (1 + 3) or as an array of size 4.
std::size_t Json_reader::list_length(Entry_0 placeholder) const {
    const std::size_t first = placeholder == Entry_0::none ? 0 : 1;
    // The parse packs a list of numbers only once its placeholder has been found.
    if (here_ && Packed_numbers::holds(*here_))
        return first + Packed_numbers::count(*here_);
    expect(here_ && here_->IsArray(), Damage_reason::not_a_list);
    if (first == 1)
        expect(!here_->Empty() && !(*here_)[0].IsObject() && !(*here_)[0].IsArray(),
               Damage_reason::lost_entry_0);
    return here_->Size();
}

void Json_reader::expect_length(std::size_t saved, std::size_t wanted, bool has_grown) const {
    if (auto damage = wrong_length(saved, wanted, has_grown && old()))
        throw *std::move(damage);
}

void Json_reader::expect_at_most(std::size_t saved, Most most) {
    if (saved > most.entries)
        throw Damage{.reason = Damage_reason::too_many_entries,
                     .numbers = {std::int64_t(saved), std::int64_t(most.entries)}};
}

// Accepts a double without a fraction: 3.0 reads as 3, while 3.5 is refused, as is a number held
// as a wider integer type.
int Json_reader::whole_number() const {
    expect(here_->IsDouble() && to_int(here_->GetDouble()) == here_->GetDouble(),
           Damage_reason::not_an_integer);
    return to_int(here_->GetDouble());
}

// Reached only from `bounded`. Where `out_of` reports no damage, a number above the most is
// lowered to it.
int Json_reader::beyond(int number, Bounds bounds) {
    if (auto damage = out_of(bounds, number))
        throw *std::move(damage);
    return std::min(number, bounds.most);
}

} // namespace quarnel
