/*
 * Lays out the parts that catalogue pages share: the board with its controls, the grid of tiles
 * and the marks on each tile. The detail switch and the page position belong to the caller and are
 * changed through references, so they must outlive the board.
 */
#include "widgets/catalogue_panel.h"

#include "widgets/parts.h"

namespace quarnel {
namespace {

constexpr int tiles_per_line = 3;
constexpr double grid_top = 52;

/// A count on an outlined plate over the lower right corner of a tile.
void add_count_plate(Node& tile, std::string_view count, Text_format format, Colour ground, Rect face) {
    constexpr double height = 22;
    constexpr double padding = 4;
    const Rect line{face.x, face.bottom() - height, face.w, height};
    // Added first because the plate's width depends on the measured text.
    Text_field& text = add_text(tile, count, format, line, Align::right);
    const double width = text.text_size().w + 2 * padding;
    // A count 20 wide gets a plate of 28, which runs 4 past the tile's right edge and leaves 4 on
    // either side of the digits.
    const Rect plate{line.right() + padding - width, line.y, width, height};
    add_plate(tile, plate.inset(-1.5)).set_alpha(1);
    add_plate(tile, plate, ground).set_alpha(1);
    // The plates were added after the text and would cover it.
    text.bring_to_front();
}

} // namespace

Rect Catalogue_panel::add_catalogue_board(Node& board, const std::string& title, bool& detail_on_yn,
                                          int& page_start, int count) {
    const Rect frame = add_big_board(board, shell_);
    // The picture is chosen while drawing, so the tap handler has to redraw for the switch to show
    // its new state.
    const Picture& detail_switch = detail_on_yn ? pic_.btn_readme_pic : pic_.btn_no_readme_pic;
    const double switch_width = detail_switch->size().w;
    add_board_title(board, title, frame, switch_width + button_gap);
    add_button(board, detail_switch, {frame.right() - board_margin - switch_width, frame.y + 12},
               [this, &detail_on_yn] {
                   shell_.play(Sound::system_sound);
                   detail_on_yn = !detail_on_yn;
                   redraw();
               });
    add_cancel(frame);
    add_page_arrows(frame, page_start, tiles_per_page, count);
    shell_.show_hints_once(Sp_event::catalogue, {Hint::switch_data_on});
    return frame;
}

Rect Catalogue_panel::tile_place(Rect frame, int tile, Size size) {
    // Both directions divide by three, which fits because a page holds nine tiles; changing either
    // constant means changing both.
    const Size pitch{(frame.w - 2 * board_margin) / tiles_per_line,
                     (frame.h - grid_top - 12) / tiles_per_line};
    const int column = tile % tiles_per_line;
    const int line = tile / tiles_per_line;
    return {frame.x + board_margin + pitch.w * column + (pitch.w - size.w) / 2,
            frame.y + grid_top + pitch.h * line + (pitch.h - size.h) / 2, size.w, size.h};
}

void Catalogue_panel::add_stock_marks(Node& tile, Rect face, const Stock& stock, Text_format format,
                                      Colour plate) const {
    const auto add_at_lower_left = [&](const Picture& mark) {
        add_picture(tile, mark, {face.x - 3, face.bottom() + 2 - mark->size().h});
    };
    // A locked kind is dimmed and gets the lock alone, without a count or a badge.
    if (!stock.can_use) {
        add_fill(tile, face, night, 4).set_alpha(0.4);
        return add_at_lower_left(pic_.lock_pic);
    }
    add_count_plate(tile, std::to_string(stock.num.get()), format, plate, face);
    if (stock.first_time)
        add_at_lower_left(pic_.new_pic);
}

} // namespace quarnel
