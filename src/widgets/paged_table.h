#pragma once

#include "platform/picture.h"
#include "shell/text.h"

#include <string>
#include <vector>

namespace quarnel {

class Other_pic;

struct Column {
    std::string title;
    double width = 0;
};

/// One page of a list on the wide dark board, with its header and grid. It works in stage units;
/// columns and rows count from 0.
class Paged_table : public Node {
public:
    static constexpr int rows_per_page = 10;

    Paged_table(const Other_pic& pic, std::vector<Column> columns, Text_format header = Text::textfo24_whi);

    /// What the board covers, for placing the buttons under it.
    Rect frame() const { return frame_; }
    /// The room for what a cell shows, clear of the grid.
    Rect cell(int row, int column) const;
    void set_text(int row, int column, std::string_view text, Text_format format,
                  Align align = Align::centre);
    /// A picture, reduced to fit the row, followed by a name.
    void set_pictured_text(int row, int column, const Picture& picture, std::string_view text,
                           Text_format format);
    /// Lays a cover over a filled row, which takes the row's taps under the given name.
    void cover_row(int row, const Picture& cover, std::string name, Handler tapped);

private:
    double column_left(int column) const;
    double row_top(int row) const;
    void add_grid();

    std::vector<Column> columns_;
    Rect frame_;
};

} // namespace quarnel
