/*
 * Holds the item catalogue as a constant table and copies it into a game's `Equipment`, along with
 * who has what at the start. The table carries only numbers; the names are joined to it by item
 * number when the game is set up. Setting up overwrites the whereabouts of all items too, so doing
 * it in the middle of a game would forget what the player owns.
 */
#include "model/equipment.h"

namespace quarnel {
namespace {

using enum Effect;
using enum Adv_effect;

// `effects` act on the cell where the item lies, the other three on its carrier. The carrier's
// attack and defence belong in their own columns: an `a_atk` or `a_def` listed in
// `other_adv_effects` would be overwritten, even by 0.
struct Row {
    int item;
    int star;
    int carrier_atk;
    int carrier_def;
    Listed_effects effects;
    Listed_adv_effects other_adv_effects;
};

// clang-format off
constexpr Row rows[item_count] = {
    { 1, 1, 1, 1, {{d_plus_damage, 10}},                      {{a_plus_damage, 10}}},
    { 2, 1, 1, 1, {{d_resource, 10}},                         {{a_plus_damage, 10}}},
    { 3, 1, 2, 0, {{d_restore, 10}},                          {{a_plus_damage, 10}}},
    { 4, 1, 1, 2, {{t_restore, 10}},                          {{a_t_minu_damage, 10}}},
    { 5, 1, 2, 1, {{t_resource, 10}},                         {{a_minu_damage, 10}}},
    { 6, 1, 3, 0, {{t_plus_damage, 10}},                      {{a_hp, 10}}},
    { 7, 1, 0, 3, {{c_exp, 10}},                              {{a_dead, 1}}},
    { 8, 1, 1, 2, {{c_plus_damage, 10}},                      {{a_t_minu_damage, 10}}},
    { 9, 1, 1, 2, {{c_minu_damage, 10}},                      {{a_minu_damage, 10}}},
    {10, 1, 2, 2, {{c_atk, 1}, {c_def, 1}},                   {{a_hp, 10}}},
    {11, 2, 0, 4, {{d_plus_damage, 15}},                      {{a_dead, 5}}},
    {12, 2, 3, 2, {{d_resource, 15}},                         {{a_hp, 15}}},
    {13, 2, 3, 2, {{d_restore, 15}},                          {{a_t_minu_damage, 15}}},
    {14, 2, 2, 3, {{t_resource, 15}},                         {{a_minu_damage, 15}}},
    {15, 2, 0, 5, {{t_restore, 15}},                          {{a_plus_damage, 15}}},
    {16, 2, 4, 1, {{t_plus_damage, 15}},                      {{a_dead, 1}, {a_t_minu_damage, 10}}},
    {17, 2, 2, 3, {{c_minu_damage, 15}},                      {{a_plus_damage, 10}, {a_minu_damage, 10}}},
    {18, 2, 4, 2, {{c_plus_damage, 15}},                      {{a_hp, 10}}},
    {19, 3, 4, 3, {{c_exp, 20}},                              {{a_t_minu_damage, 20}}},
    {20, 3, 4, 3, {{c_atk, 2}, {c_def, 2}},                   {{a_minu_damage, 20}}},
    {21, 3, 1, 6, {{c_plus_damage, 10}, {c_minu_damage, 10}}, {{a_plus_damage, 20}}},
    {22, 3, 4, 3, {{t_restore, 10}, {t_resource, 10}},        {{a_hp, 20}}},
    {23, 3, 5, 3, {{d_restore, 10}, {d_resource, 10}},        {{a_minu_damage, 15}, {a_vampire, 20}}},
    {24, 3, 5, 3, {{t_plus_damage, 15}, {d_plus_damage, 15}}, {{a_plus_damage, 15}, {a_vampire, 20}}},
    {25, 4, 7, 2, {{c_atk, 3}, {c_def, 3}},                   {{a_hp, 25}, {a_plus_damage, 15}}},
    {26, 4, 6, 3, {{c_minu_damage, 15}},                      {{a_t_minu_damage, 30}}},
    {27, 4, 7, 2, {{t_plus_damage, 15}, {t_restore, 15}},     {{a_minu_damage, 30}}},
    {28, 4, 5, 4, {{d_plus_damage, 15}, {d_restore, 15}},     {{a_hp, 15}, {a_minu_damage, 15}}},
    {29, 5, 6, 4, {{c_atk, 4}, {c_def, 4}},                   {{a_hp, 30}, {a_plus_damage, 20}}},
    {30, 5, 6, 4, {{c_exp, 30}, {c_plus_damage, 20}},         {{a_hp, 30}, {a_dead, 3}}},
};
// clang-format on

constexpr int starting_item = 1;

} // namespace

void Equipment::init_vars(const Catalogue_names& names) {
    for (const Row& row : rows) {
        // Placed by the row's own number, not its position, so each number from 1 to `item_count`
        // must occur once. Entry 0, "no item", is not touched.
        qn_equipment& item = eq_arr[row.item];
        item = {row.star, names.eq_name[row.item], row.effects, row.other_adv_effects};
        // These two must come after the assignment above, which replaces the whole of
        // `adv_effects`. Item 16 gets `a_dead` 1 and `a_t_minu_damage` 10 from its list, then
        // attack 4 and defence 1 here.
        item.adv_effects[a_atk] = row.carrier_atk;
        item.adv_effects[a_def] = row.carrier_def;
    }
    // The defaults put every item in the newcomers' pool, unseen and unowned. The starting item is
    // then taken out of the pool, so that no newcomer can bring a second one.
    eq_stat_arr = {};
    eq_stat_arr[starting_item] = {.know_yn = true, .have_yn = true, .adv_stock_yn = false};
}

} // namespace quarnel
