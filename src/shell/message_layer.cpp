#include "shell/message_layer.h"

#include "shell/layout.h"
#include "shell/scroll_bar.h"
#include "shell/shell.h"
#include "shell/text.h"

namespace quarnel {
namespace {

void add_scrolling_text(Node& parent, const Other_pic& pic, std::string text, Rect box) {
    constexpr double bar_gap = 4;
    const double bar_width = pic.arrow_up_2_pic->size().w;
    auto& field =
        parent.add<Text_field>(std::move(text), Text::textfo20_bla, Size{box.w - bar_width - bar_gap, box.h},
                               Align::left, Flow::scrolling);
    field.set_position(box.origin());
    Node& bar = parent.add<MyTextScroll>(pic, field);
    bar.set_position({box.right() - bar_width, box.centre().y - bar.bounds().h / 2});
}

} // namespace

Rect add_message_board(Node& parent, const Shell& shell) {
    add_picture(parent, shell.pic.cover_full_light_glay_pic);
    return add_centred(parent, shell.pic.board_1_pic, message_top).bounds();
}

Rect message_text_box(Rect board) {
    // The margin of 10, and a gutter that keeps the letters off the frame.
    const Rect box = board.inset(10);
    return {box.x + 9, box.y + 2, box.w - 13, box.h - 4};
}

Message_layer::Message_layer(Shell& shell) : shell_(shell) {
    set_visible(false);
}

void Message_layer::host_step() {
    if (msg_on_ == Layer_state::requested) {
        set_visible(true).bring_to_front();
        msg_on_ = Layer_state::shown;
    } else if (msg_on_ == Layer_state::dismissed) {
        set_visible(false);
        msg_on_ = Layer_state::detached;
    }
}

void Message_layer::reset() {
    clear();
    set_visible(false);
    msg_on_ = Layer_state::detached;
}

Node& Message_layer::push_box() {
    if (children().empty()) {
        msg_on_ = Layer_state::requested;
        shell_.play(Sound::hint_sound);
    } else {
        // The new box covers it anyway; this way a tall stack doesn't bury the game under its covers.
        children().back()->set_visible(false);
    }
    Node& box = add();
    add_message_board(box, shell_);
    return box;
}

void Message_layer::fill_box(Node& box, std::string text, Flow flow) {
    const Rect board = box.children().back()->bounds();
    if (flow == Flow::scrolling)
        add_scrolling_text(box, shell_.pic, std::move(text), message_text_box(board));
    else
        add_paragraph(box, std::move(text), Text::textfo20_bla, message_text_box(board));
    add_button(box, shell_.pic.btn_ok_pic, below_right(board), [this, &box] { dis_message(box); });
}

void Message_layer::dis_message(Node& box) {
    shell_.play(Sound::ok_sound);
    box.remove();
    if (children().empty())
        end_batch();
    else
        children().back()->set_visible(true);
    dismissed();
}

} // namespace quarnel
