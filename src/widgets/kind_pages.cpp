/*
 * Composes the room and creature pages from shared parts, working downwards from a picture in the
 * top left corner. Each piece is placed from the bounds of the one before it, except the
 * creature's abilities, which sit at fixed heights on the board.
 */
#include "widgets/kind_pages.h"

#include "shell/shell.h"
#include "shell/text.h"
#include "widgets/effect_tiles.h"
#include "widgets/parts.h"

namespace quarnel {
namespace {

/// Between a page's picture and what stands beside it.
constexpr double picture_gap = 12;

/// The first line to the right of a page's picture.
Rect line_beside(Rect picture, Rect frame) {
    // The line takes what is left between the picture and the board's right margin, so a wider
    // picture narrows the text.
    const double left = picture.right() + picture_gap;
    return {left, picture.y - 4, frame.right() - board_margin - left, line_height};
}

void add_room_costs(Node& board, const Shell& shell, const Cost& cost, Rect line) {
    // Bone and soul share a line: of 300, bone gets 186 and soul the other 114. Resentment has the
    // next line to itself.
    const double bone_width = line.w * 0.62;
    add_cost(board, shell, Resource::bone, cost.bone, Text::textfo24_bla,
             {line.x, line.y, bone_width, line.h});
    add_cost(board, shell, Resource::soul, cost.soul, Text::textfo24_bla, rest_of(line, bone_width));
    add_cost(board, shell, Resource::resentment, cost.resentment, Text::textfo24_bla, line_below(line));
}

} // namespace

void add_room_page(Node& board, Shell& shell, const Area& area, Rect frame, Costs costs) {
    const Rect page = frame.inset(board_margin);
    const Rect tile = add_room_tile(board, shell, area.no, page.origin()).bounds();
    const Rect line = line_beside(tile, frame);
    add_star_and_name(board, shell, area.star, area.namee, line);
    if (costs == Costs::shown)
        add_room_costs(board, shell, area.cost, line_below(line));

    Rect title{page.x, tile.bottom() + 14, page.w, line_height};
    if (!area.dsc.empty()) {
        constexpr double air = 6;
        // Ends one line height above the foot of the page, which is the room kept for the section
        // title.
        const Rect rest{page.x, title.y + air, page.w, page.bottom() - title.bottom() - air};
        // The title moves down by the height of the text as measured, plus the air above and
        // below: 40 of text shifts it by 52. Without a description it stays right under the
        // picture.
        title.y += add_paragraph(board, area.dsc, Text::textfo20_bla, rest).text_size().h + 2 * air;
    }
    add_section_title(board, shell.lang.text_floor_effect, title);
    add_effect_tiles(board, shell, Effect_family::cell, get_effect_arr(area.floor_effects), line_below(title),
                     "flo_effect{:02}");
}

Rect add_creature_heading(Node& board, const Shell& shell, const qn_creature& creature, Rect frame) {
    const Picture& picture = shell.pictures.creature_pic_arr[creature.pic];
    const Rect line = line_beside(
        add_creature_tile(board, shell, picture, frame.inset(board_margin).origin()).bounds(), frame);
    add_star_and_name(board, shell, creature.star, creature.namee, line);
    return line_below(line);
}

// The hit points come as text, so the caller decides how they read, while attack and defence are
// taken from the creature.
void add_creature_abilities(Node& board, const Shell& shell, const qn_creature& creature, std::string_view hp,
                            Rect frame) {
    const Rect page = frame.inset(board_margin);
    add_section_title(board, shell.lang.text_creature_abi, {page.x, frame.y + 142, page.w, line_height});
    Rect line{page.x, frame.y + 174, page.w, 42};
    // Moves the shared line down after each entry, so the order of the calls is the order on the
    // page.
    const auto add_ability = [&](Effect icon, std::string_view value) {
        add_icon_text(board, shell.pictures.effect_pic_arr[number_of(icon)], value, Text::textfo24_bla, line);
        line = line_below(line);
    };
    add_ability(Effect::c_hp, hp);
    add_ability(Effect::c_atk, std::to_string(creature.atk));
    add_ability(Effect::c_def, std::to_string(creature.def));
}

} // namespace quarnel
