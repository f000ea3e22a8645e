/*
 * Builds the boards of message boxes and runs a stack of them as one modal layer. push_box puts a
 * box on the stack, show_top_box rebuilds the layer's nodes for the box at the back, and a tap on
 * OK pops that box and shows the one beneath. Showing and hiding wait for host_step, which acts on
 * the state that these calls leave in msg_on_. A second route, add_message_box, lays out a single
 * box without a layer.
 */
#include "shell/message_layer.h"

#include "platform/loader.h"
#include "shell/scroll_bar.h"
#include "shell/shell.h"
#include "shell/text.h"

#include <algorithm>
#include <utility>

namespace quarnel {
namespace {

// The tall board of 520 by 268 leaves 487 by 242 for the text; the short one leaves 98 in height.
Rect text_box_on(Rect board) {
    // The margin of 10, and a gutter that keeps the letters off the frame.
    const Rect box = board.inset(10);
    return {box.x + 9, box.y + 3, box.w - 13, box.h - 6};
}

void add_scrolling_text(Node& parent, const Other_pic& pic, std::string text, Rect box) {
    constexpr double bar_gap = 4;
    const double bar_width = pic.arrow_up_2_pic->size().w;
    auto& field =
        parent.add<Text_field>(std::move(text), Text::textfo20_bla, Size{box.w - bar_width - bar_gap, box.h},
                               Align::left, Flow::scrolling);
    constexpr double most_headroom = 14;
    // A text 230 high in a box of 242 starts 6 down, one of 200 would start 21 down but is held to
    // 14, and one taller than the box starts at its top.
    field.set_position({box.x, box.y + std::clamp((box.h - field.text_size().h) / 2, 0.0, most_headroom)});
    Node& bar = parent.add<MyTextScroll>(pic, field);
    bar.set_position({box.right() - bar_width, box.centre().y - bar.bounds().h / 2});
}

void add_board_on_tray(Node& parent, const Other_pic& pic, Rect board) {
    add_button_tray(parent, pic, board);
    add_trimmed(parent, pic.board_1_pic, board);
}

/// What a board shows: its text, scrolling if it must, and the OK button.
void add_text_and_ok(Node& parent, const Other_pic& pic, std::string text, Rect board, bool scrolls,
                     Handler answered) {
    if (scrolls)
        add_scrolling_text(parent, pic, std::move(text), text_box_on(board));
    else
        add_message_text(parent, std::move(text), board);
    add_button(parent, pic.btn_ok_pic, below_right(board), std::move(answered));
}

} // namespace

void add_message_board(Node& parent, const Shell& shell, Rect board) {
    parent.add<Cover>(shell.pic.cover_full_light_glay_pic);
    add_board_on_tray(parent, shell.pic, board);
}

void add_message_text(Node& parent, std::string text, Rect board) {
    const Rect box = text_box_on(board);
    Text_field& field = add_paragraph(parent, std::move(text), Text::textfo20_bla, box);
    const Size size = field.text_size();
    // Centred on the board and not on the box, whose uneven gutters put its centre 2.5 further
    // right.
    field.set_position({board.centre().x - size.w / 2, box.y + std::max(0.0, box.h - size.h) / 2});
}

Size add_message_box(Node& parent, const Other_pic& pic, std::string text, Handler answered) {
    const Rect tallest{0, 0, tall_message.w, tall_message.h};
    const Rect text_room = text_box_on(tallest);
    Text_field& measured = add_paragraph(parent, text, Text::textfo20_bla, text_room);
    // The lines keep about as far from the frame above and below as from the sides.
    constexpr double headroom = 12;
    // This comes to the text's height plus 38. Up to 86 the board stays at 124, a text of 100 gets
    // 138, and above 230 the board stops at 268 and the text scrolls.
    const double needed = measured.text_size().h + tallest.h - text_room.h + headroom;
    measured.remove();

    const Rect board{0, 0, tallest.w, std::clamp(needed, short_message.h, tallest.h)};
    add_board_on_tray(parent, pic, board);
    add_text_and_ok(parent, pic, std::move(text), board, needed > board.h, std::move(answered));
    return {board.w, tray_under(board).bottom()};
}

bool load_message_box_pictures(Other_pic& pic, Loader& loader) {
    // An entry is picked by the address of its picture, which is what the named references share
    // with it.
    const std::array needed{&pic.board_1_pic,    &pic.big_board_2_pic,  &pic.btn_ok_pic,
                            &pic.arrow_up_2_pic, &pic.arrow_down_2_pic, &pic.scroll_bg_pic,
                            &pic.scroll_bar_pic};
    std::vector<Subscription> loads;
    for (Picture_catalogue::Entry& entry : pic.entries())
        if (std::ranges::find(needed, &entry.picture) != needed.end())
            loads.push_back(loader.load_picture(entry.path, [&entry](Picture loaded, int /*refusal*/) {
                entry.picture = std::move(loaded);
            }));
    // The pictures must come within this call: the result is read next, and the subscriptions end
    // with the function.
    loader.deliver();
    return std::ranges::none_of(needed, [](const Picture* picture) { return *picture == nullptr; });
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
    // The boxes dropped here don't pass through dismissed().
    boxes_.clear();
    clear();
    set_visible(false);
    msg_on_ = Layer_state::detached;
}

void Message_layer::push_box(Box box) {
    // Only a push onto an empty stack starts a batch, so this test has to come before push_back.
    if (boxes_.empty()) {
        msg_on_ = Layer_state::requested;
        shell_.play(Sound::hint_sound);
    }
    boxes_.push_back(std::move(box));
    show_top_box();
}

void Message_layer::show_top_box() {
    clear();
    if (boxes_.empty()) {
        msg_on_ = Layer_state::dismissed;
        return;
    }
    const auto& [board, text] = boxes_.back();
    add_message_board(*this, shell_, board);
    if (text)
        add_text_and_ok(*this, shell_.pic, *text, board, board == tall_message, [this] { dis_message(); });
}

// The hook comes last, when the box is off the stack and the next one is already laid out.
void Message_layer::dis_message() {
    shell_.play(Sound::ok_sound);
    boxes_.pop_back();
    show_top_box();
    dismissed();
}

} // namespace quarnel
