/*
 * Draws a board with a ruled grid and a header, then lets callers fill it cell by cell. Positions
 * come from column_left and row_top, which keeps the rules, texts, pictures and row covers
 * aligned. Rows and columns count from 0, and the header is not a row.
 */
#include "widgets/paged_table.h"

#include "shell/pictures.h"
#include "widgets/parts.h"

namespace quarnel {
namespace {

constexpr double left_margin = 8;
constexpr double header_height = 30;
constexpr double row_height = 35;
constexpr double cell_padding = 3;
constexpr double name_indent = 6;
/// The depth of the board's own frame, which the grid stays inside.
constexpr double rim = 4;
constexpr Colour header_colour = 0x261D37;
constexpr Colour grid_colour = 0x3A3347;

} // namespace

Paged_table::Paged_table(const Other_pic& pic, std::vector<Column> columns, Text_format header)
    : columns_(std::move(columns)), frame_(add_board(*this, pic, pic.big_board_2_pic)) {
    // The grid goes in before any text, so the header's fill lies beneath the titles.
    add_grid();
    for (int column = 0; column < std::ssize(columns_); ++column) {
        // Row 0 serves here just for the column's left edge and width; the height comes from the
        // header.
        const Rect box = cell(0, column);
        if (!columns_[column].title.empty())
            add_text(*this, columns_[column].title, header, {box.x, frame_.y + 2, box.w, header_height},
                     Align::centre);
    }
}

// Leaves 3 free on either side and 1 at the top for the rule. With columns of 60 and 100, cell (1,
// 1) starts 71 right of and 66 below the frame's corner and measures 94 by 34.
Rect Paged_table::cell(int row, int column) const {
    return {column_left(column) + cell_padding, row_top(row) + 1,
            columns_.at(column).width - 2 * cell_padding, row_height - 1};
}

void Paged_table::set_text(int row, int column, std::string_view text, Text_format format, Align align) {
    Rect box = cell(row, column);
    if (align == Align::left)
        box = {box.x + name_indent, box.y, box.w - name_indent, box.h};
    add_text(*this, text, format, box, align);
}

void Paged_table::set_pictured_text(int row, int column, const Picture& picture, std::string_view text,
                                    Text_format format) {
    const Rect box = cell(row, column);
    add_fitted(*this, picture, {box.x + name_indent, box.y, box.h, box.h});
    // The picture's box is a square as high as the cell, so with an indent on both sides the text
    // starts 34 + 12 = 46 in.
    const double taken = box.h + 2 * name_indent;
    add_text(*this, text, format, {box.x + taken, box.y, box.w - taken, box.h});
}

void Paged_table::cover_row(int row, const Picture& cover, std::string name, Handler tapped) {
    add_button(*this, cover, {frame_.x, row_top(row)}, std::move(tapped)).set_name(std::move(name));
}

double Paged_table::column_left(int column) const {
    double left = frame_.x + left_margin;
    for (int before = 0; before < column; ++before)
        left += columns_[before].width;
    return left;
}

double Paged_table::row_top(int row) const {
    return frame_.y + header_height + row * row_height;
}

void Paged_table::add_grid() {
    const Rect inside = frame_.inset(rim);
    // The fill starts 4 down, inside the rim, so it is 26 high and ends where row 0 begins.
    add_fill(*this, {inside.x, inside.y, inside.w, header_height - rim}, header_colour);
    // Both loops run one past the last index to draw the closing rule: three columns need four
    // lines.
    for (int column = 0; column <= std::ssize(columns_); ++column)
        add_fill(*this, {column_left(column), inside.y, 1, inside.h}, grid_colour);
    for (int row = 0; row <= rows_per_page; ++row)
        add_fill(*this, {inside.x, row_top(row), inside.w, 1}, grid_colour);
}

} // namespace quarnel
