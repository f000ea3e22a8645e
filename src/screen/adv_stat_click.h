#pragma once

#include "model/adv.h"
#include "platform/text_field.h"

#include <array>

namespace quarnel {

class Fill_bar;
class Info_bar;
class Shell;

/// The adventurers on the shown floor, seven to a page. A tap on one follows it.
class Adv_stat_click : public Node {
public:
    explicit Adv_stat_click(Shell& shell);

    /// Draws the rows and the info bar from the world, and stops following whoever has left the floor.
    void refresh_floor_adv_stat();

private:
    static constexpr int adv_block_num = 7;

    struct Row {
        Node* content = nullptr; ///< Hidden while the row is empty.
        Bitmap* ring = nullptr;
        Bitmap* portrait = nullptr;
        Fill_bar* hp = nullptr;
        Fill_bar* sati = nullptr;
        Bitmap* item = nullptr;
    };

    Text_field& add_page_arrow(Node& column, const Picture& picture, double top, Handler tapped);
    Row add_row(Node& column, int row);
    void show_row(const Row& row, const qn_advanturer* adventurer);
    void trace_adv(int row);
    void turn_page(int pages, bool possible);

    const std::vector<int>& floor_people() const;
    int people_count() const { return static_cast<int>(floor_people().size()); }
    /// Null for an empty row.
    const qn_advanturer* adventurer_in(int row) const;

    Shell& shell_;
    std::array<Row, adv_block_num> rows_;
    Text_field* previous_page_text_;
    Text_field* next_page_text_;
    Info_bar* info_bar_;
    int page_num_ = 1;
};

} // namespace quarnel
