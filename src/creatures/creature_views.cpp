/*
 * Holds the pieces that the creature and room panels share: short texts, the boss mark, the
 * summary strip, the item tile and the columns of the creature table. The functions keep no state;
 * they read the world and add nodes to the parent or table they are given. The table's layout and
 * the filling of its rows are separate functions that must agree on the column order.
 */
#include "creatures/creature_views.h"

#include "shell/shell.h"
#include "widgets/parts.h"

#include <fmt/core.h>

namespace quarnel {
namespace {

// These values are used as column indices, so their order must match the list in
// `creature_columns`. A caller may add columns after the last one without disturbing them.
enum Creature_column {
    number_column,
    boss_column,
    star_column,
    name_column,
    lv_column,
    hp_column,
    area_column
};

} // namespace

// Floor 2, x 3, y 4 gives "B2-3-4".
std::string place_text(Place at) {
    return fmt::format("B{}-{}-{}", at.floor, at.x, at.y);
}

std::string hp_text(const World& world, const qn_creature& owned) {
    return fmt::format("{}/{}", owned.hp, world.full_hp(owned));
}

// Any value but `last_boss` gives the general's mark, even `no_boss`, so callers must rule that
// out first.
const Picture& boss_mark(const Other_pic& pic, int boss) {
    return boss == last_boss ? pic.last_boss_pic : pic.general_pic;
}

void add_creature_summary(Node& parent, const Shell& shell, const qn_creature* owned, Rect row,
                          const Picture& placeholder) {
    constexpr double scale = 0.7;
    // `owned` may be null, which gives an empty picture. The tile is still added, because its
    // bounds place the vacancy picture.
    const Picture picture = owned ? shell.pictures.creature_pic_arr[owned->pic] : nullptr;
    const Rect tile = add_creature_tile(parent, shell, picture, {row.x + 6, row.y + 2}, scale).bounds();
    if (!owned)
        return add_vacancy(parent, shell, placeholder, tile, scale);
    // The text starts 68 in, to the right of the tile, and stops 8 short of the row's end: a row
    // 328 wide leaves it 252.
    const Rect upper{row.x + 68, row.y + 4, row.w - 76, 26};
    const Rect lower = line_below(upper);
    constexpr double lv_width = 76;
    add_star_and_name(parent, shell, owned->star, owned->namee, upper);
    add_text(parent, fmt::format("Lv:{}", owned->lv), Text::textfo20_bla,
             {lower.x, lower.y, lv_width, lower.h});
    add_text(parent, "HP:" + hp_text(shell.world, *owned), Text::textfo20_bla, rest_of(lower, lv_width));
}

std::vector<Column> creature_columns(double name_width) {
    // The fixed columns take 355 together, so a name width of 327 makes the table 682 wide.
    return {{"No", 40}, {"", 40},    {"Star", 50}, {"Creature", name_width},
            {"Lv", 40}, {"HP", 100}, {"AREA", 85}};
}

std::string fill_creature_row(Paged_table& table, const Shell& shell, int index, std::string_view area) {
    const qn_creature& owned = shell.world.creature.creature_arr[index];
    // With 10 rows a page, index 23 would go to row 3. This holds only if pages start at multiples
    // of the page size.
    const int row = index % Paged_table::rows_per_page;
    // Dead creatures have their own text format in every text column but the number, which looks
    // the same for all.
    const Text_format format = owned.alive() ? Text::textfo20_ori : Text::textfo20_glay;
    table.set_text(row, number_column, std::to_string(index + 1), Text::textfo24_ori);
    if (owned.boss != no_boss)
        add_fitted(table, boss_mark(shell.pic, owned.boss), table.cell(row, boss_column));
    add_star(table, shell, owned.star, table.cell(row, star_column));
    table.set_pictured_text(row, name_column, shell.pictures.creature_pic_arr[owned.pic], owned.namee,
                            format);
    table.set_text(row, lv_column, std::to_string(owned.lv), format);
    table.set_text(row, hp_column, hp_text(shell.world, owned), format);
    table.set_text(row, area_column, area, format);
    // The name counts from 1 like the number column, so index 0 gives "creature_001". It is
    // returned for the caller to put on the row's cover.
    return fmt::format("creature_{:03}", index + 1);
}

Node& add_item_tile(Node& parent, const Shell& shell, int item, Point position) {
    Node& tile = add_group(parent, position);
    const Rect backing = add_picture(tile, shell.pic.eq_under_pic).bounds();
    // Without an item only the backing is drawn. The tile is returned so that the caller can scale
    // the whole group or read its bounds.
    if (item > 0)
        add_fitted(tile, shell.pictures.eq_pic_arr[item], backing);
    return tile;
}

} // namespace quarnel
