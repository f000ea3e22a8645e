/*
 * Turns a list of effects into a grid of tappable tiles, using the family to pick both the icons
 * and the explanation.
 */
#include "widgets/effect_tiles.h"

#include "shell/shell.h"
#include "shell/text.h"
#include "widgets/parts.h"

#include <fmt/core.h>

namespace quarnel {

void add_effect_tiles(Node& parent, Shell& shell, Effect_family family, std::span<const Effect_value> effects,
                      Rect area, std::string_view name_format) {
    constexpr int per_line = 3;
    const double width = area.w / per_line;
    const Picture_list& icons =
        family == Effect_family::cell ? shell.pictures.effect_pic_arr : shell.pictures.adv_effect_pic_arr;
    int place = 0;
    for (const Effect_value effect : effects) {
        const int line = place / per_line;
        const Rect box{area.x + place % per_line * width, area.y + line * effect_tile_height, width,
                       effect_tile_height};
        Node& tile = parent.add();
        add_icon_text(tile, icons[effect.code],
                      fmt::format("{}{}", effect.value, effect.is_percentage() ? "%" : ""),
                      Text::textfo24_bla, box);
        // The name pattern is checked when it runs, not when it compiles, so it must suit the
        // code. The effect and box are copied because the handler outlives this loop.
        tile.set_name(fmt::format(fmt::runtime(name_format), effect.code))
            .on_tap([&shell, family, effect, box] {
                shell.messages.Msg_effect.show_message(family, effect.code, box);
            });
        ++place;
    }
}

} // namespace quarnel
