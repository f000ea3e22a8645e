#pragma once

#include "model/world.h"
#include "widgets/paged_table.h"

namespace quarnel {

class Shell;

// How creatures and items appear in rows and tables.

/// Such as "B2-3-4".
std::string place_text(Place at);
/// Such as "40/80".
std::string hp_text(const World& world, const qn_creature& owned);

/// The mark of a boss slot.
const Picture& boss_mark(const Other_pic& pic, int boss);

/// A slot's creature across a row of a board: tile, star, name, level and hit points. For an empty
/// slot there is only the tile, with a faint `placeholder`.
void add_creature_summary(Node& parent, const Shell& shell, const qn_creature* owned, Rect row,
                          const Picture& placeholder);

/// The columns that the roster and the synthesis table share.
std::vector<Column> creature_columns(double name_width);
/// Fills those columns for the creature at `index`, and gives the row's display name.
std::string fill_creature_row(Paged_table& table, const Shell& shell, int index, std::string_view area);

/// An item on its backing; item 0 leaves the backing empty.
Node& add_item_tile(Node& parent, const Shell& shell, int item, Point position);

} // namespace quarnel
