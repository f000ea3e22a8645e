/*
 * Drives a stage of nodes through pointer events, typed text, frames and clock times, and checks
 * what its handlers hear. Handlers append words to one shared list, so a single comparison covers
 * both which of them ran and in what order. Taps and typing act at once, while timers and frame
 * callbacks wait for the backend to run a frame. Text inputs have to be focused before they are
 * typed into.
 */
#include "platform/backend.h"
#include "platform/painter.h"
#include "platform/text_input.h"

#include <gmock/gmock.h>

namespace quarnel {
namespace {

using testing::ElementsAre;

// Makes every character 10 wide in any format, so that the expected cuts of a text can be worked
// out by counting characters.
struct Fixed_pitch : Font_metrics {
    void set_language(std::string_view /*code*/) override {}
    double advance(char32_t /*character*/, const Text_format& /*format*/) override { return 10; }
};

class Stage_test : public testing::Test {
protected:
    // The box is in the parent's coordinates: its origin becomes the node's position, its size the
    // rectangle's.
    Node& add_box(Node& parent, Rect box) {
        return parent.add<Rectangle>(box.size(), 0).set_position(box.origin());
    }

    // The handler keeps its own copy of the name, as it runs long after this call has returned.
    Node& add_button(Node& parent, Rect box, const std::string& name) {
        return add_box(parent, box).set_name(name).on_tap([this, name] { heard.push_back(name); });
    }

    void tap(Point point) {
        stage.pointer_down(point);
        stage.pointer_up(point);
    }

    /// The texts that the stage draws, in their order.
    std::vector<std::string> painted() {
        // Ignores pictures and fills and keeps only the texts, in the order they are drawn.
        struct Texts : Canvas {
            void draw_picture(const Picture&, Rect, const Blend&) override {}
            void fill(Rect, Colour, double, const Blend&) override {}
            void draw_text(std::string_view text, const Text_format&, Rect, const Blend&) override {
                drawn.emplace_back(text);
            }
            std::vector<std::string> drawn;
        } canvas;
        stage.paint(canvas);
        return canvas.drawn;
    }

    // Stands before the backend, which is built with it; the stage and the root are in turn
    // references into the backend. Reordering these members would use one before it exists.
    Fixed_pitch fonts;
    /// These tests show no pictures, so every one is empty.
    Backend backend{fonts, Loader({}, [](std::string_view, std::string name) {
                        return std::make_shared<const Image>(Image{std::move(name)});
                    })};
    Stage& stage = backend.stage;
    Node& root = stage.root();
    std::vector<std::string> heard;
};

TEST_F(Stage_test, a_tap_goes_to_the_topmost_bounds_and_up_to_a_handler) {
    // Doubled and moved by 100, the box covers 100 to 200 on the stage and the inner button 120 to
    // 140.
    Node& group =
        root.add().set_position({100, 100}).set_scale(2).on_tap([this] { heard.emplace_back("group"); });
    add_box(group, {0, 0, 50, 50});
    add_button(group, {10, 10, 10, 10}, "inner");
    Node& cover = add_box(root, {180, 100, 50, 50}).set_alpha(0);

    tap({125, 125});
    // Hits the box beside the button. The box has no handler, so the tap goes up to the group.
    tap({145, 145});
    // The cover is invisible at alpha 0 but still takes the tap, and nothing above it in the tree
    // has a handler.
    tap({190, 110});
    tap({99, 110});
    cover.set_touchable(false);
    tap({190, 110});
    // The mask is in the group's own units and so ends at 110 on the stage. The spot that reached
    // the button before now lies outside.
    group.set_mask(Rect{0, 0, 5, 5});
    tap({125, 125});
    EXPECT_THAT(heard, ElementsAre("inner", "group", "group"));
}

TEST_F(Stage_test, a_tap_needs_its_press_and_release_on_one_control) {
    Node& first = add_button(root, {0, 0, 10, 10}, "first");
    add_button(root, {10, 0, 10, 10}, "second");
    stage.pointer_down({5, 5});
    stage.pointer_up({15, 5});
    // The release over the second button has already used up the press, so coming back to the
    // first one is too late.
    stage.pointer_up({5, 5});

    stage.pointer_down({5, 5});
    first.remove();
    stage.sweep();
    // Lies exactly where the pressed button was. The press belongs to that node and not to its
    // place, so the release must not count for the new one.
    add_button(root, {0, 0, 10, 10}, "replacement");
    stage.pointer_up({5, 5});
    EXPECT_THAT(heard, ElementsAre());
}

TEST_F(Stage_test, a_handler_may_remove_its_own_panel_and_go_on) {
    Node& panel = root.add();
    Node& button = add_box(panel, {0, 0, 10, 10});
    // The captured string is long enough to need memory of its own in common libraries, so that
    // reading it after its handler was destroyed is likely to show.
    button.on_tap([&, word = std::string(40, 'x')] {
        panel.remove();
        panel.clear();
        // Replaces the handler while it runs. The stage has to keep the running one, and the
        // removed button, alive until it returns, as the next line still reads a capture.
        button.on_tap({});
        heard.push_back(word);
    });
    tap({5, 5});
    // The panel is gone by now, so this tap finds nothing and the list keeps its one entry.
    tap({5, 5});
    EXPECT_EQ(heard.size(), 1U);
}

TEST_F(Stage_test, a_node_removed_in_a_frame_hears_no_more_of_it) {
    Node& first = root.add();
    Node& second = root.add();
    // The node owns the subscription, so clearing the root ends this callback from within its own
    // call.
    first.keep(backend.clock.each_frame([&] {
        heard.emplace_back("first");
        root.clear();
    }));
    // Sits on a child of the second node, so the clearing has to reach whole subtrees, and has to
    // do so within the running frame.
    second.add().keep(backend.clock.each_frame([&] { heard.emplace_back("second"); }));
    backend.run_frame();
    backend.run_frame();
    EXPECT_THAT(heard, ElementsAre("first"));
}

TEST_F(Stage_test, a_drag_keeps_its_grip_and_stays_in_range) {
    // The range is for the node's position: x is fixed at 10 and y runs from 20 to 70.
    Node& thumb = add_box(root, {10, 20, 10, 10}).on_drag({10, 20, 0, 50}, [] {});
    // Grips the thumb 5 right of and 7 below its origin. At y 37 the thumb is therefore at 30, and
    // at 400 it would be at 393 but is held at 70.
    stage.pointer_down({15, 27});
    stage.pointer_move({300, 37});
    EXPECT_EQ(thumb.position(), (Point{10, 30}));
    stage.pointer_move({0, 400});
    stage.pointer_up({0, 400});
    // After the release a move drags nothing.
    stage.pointer_move({15, 27});
    EXPECT_EQ(thumb.position(), (Point{10, 70}));
}

TEST_F(Stage_test, only_reachable_controls_are_listed) {
    add_button(root, {0, 0, 10, 10}, "covered");
    add_button(root, {0, 20, 100, 10}, "half covered");
    // Hides the first button wholly and the second up to x 60. It has no handler, so it is not
    // listed itself, but it still covers.
    add_box(root, {0, 0, 60, 100});
    const std::vector<Stage::Control> controls = stage.controls();
    ASSERT_EQ(controls.size(), 1U);
    // The spot must lie on the part left uncovered, from x 60 to 100; the middle of the button's
    // left half would hit the box.
    tap(controls[0].spot);
    EXPECT_THAT(heard, ElementsAre("half covered"));
}

TEST_F(Stage_test, typing_goes_by_whole_characters_and_leaves_the_keys_to_an_input_method) {
    auto& input = root.add<Text_input>("", Text_format{}, Size{100, 30});
    input.on_enter([&] { heard.push_back(input.text()); });
    input.focus();
    // The newline and the broken byte are dropped. The backspace then takes the last character
    // with all three of its bytes.
    input.type("a\n\xFF地城");
    input.backspace();
    // While a composition is open, backspace and enter belong to the input method: the text stays
    // as it is and no enter is heard.
    input.set_composition("xia");
    input.backspace();
    input.enter();
    // Typing the finished character ends the composition, so the next enter counts again.
    input.type("下");
    input.enter();
    EXPECT_THAT(heard, ElementsAre("a地下"));
    input.remove();
    EXPECT_EQ(stage.focused(), nullptr);
}

TEST_F(Stage_test, typing_keeps_every_character_and_drops_only_control_characters_and_broken_bytes) {
    using namespace std::string_view_literals;
    // The first expected literal is split because a hex escape takes in every hex digit after it,
    // and b is one. The sv suffix keeps the text going past its zero byte.
    const struct {
        std::string_view typed;
        std::string_view kept;
    } cases[] = {
        {"a\uFFFDb", "a\xEF\xBF\xBD"
                     "b"},
        {"\U0001F987\U0010FFFF\uFFFF\u07FF", "\U0001F987\U0010FFFF\uFFFF\u07FF"},
        // The least character of each length.
        {"\u0080\u0800\U00010000", "\u0080\u0800\U00010000"},
        {"a\tb\r\n\x1F\x7F\0c"sv, "abc"},
        // A byte that only continues, a lead cut short or before a plain letter, a byte that leads no
        // character, an overlong form, a surrogate and what lies beyond U+10FFFF.
        {"\x80x\xBF", "x"},
        {"\xE5\x9Cx\xE5\x9C", "x"},
        {"\xF8\x88\x80\x80\x80\xFFx\xFE", "x"},
        {"\xC0\xAFx\xE0\x9F\xBF", "x"},
        {"\xED\xA0\x80x\xED\xBF\xBF", "x"},
        {"\xF4\x90\x80\x80x", "x"},
        // A broken lead takes nothing of the characters after it.
        {"\xE5\xE5\x9C\xB0\xF0\uFFFD", "\u5730\uFFFD"},
    };
    auto& input = root.add<Text_input>("", Text_format{}, Size{100, 30});
    input.focus();
    for (const auto& [typed, kept] : cases) {
        SCOPED_TRACE(typed);
        input.type(typed);
        // Taking the text also empties the input, so each case starts from nothing.
        EXPECT_EQ(input.take_text(), kept);
    }
}

TEST_F(Stage_test, a_long_text_keeps_every_key_as_it_moves_to_larger_buffers) {
    // Past a megabyte, the buffer that a text moves to is written ahead as it is typed; a long piece at once
    // finds none ready.
    auto& input = root.add<Text_input>("", Text_format{}, Size{100, 30});
    input.focus();
    std::string kilobyte;
    // Three bytes and one, 256 times over, make 1024.
    for (int count = 0; count < 256; ++count)
        kilobyte += "城x";
    std::string typed;
    for (int key = 0; typed.size() < (std::size_t{6} << 20); ++key) {
        // Every 500th piece is 300,000 bytes at once; the others are 1025 and end in a changing
        // digit, so that a lost or doubled piece shows.
        const std::string piece =
            key % 500 == 499 ? std::string(300'000, 'p') : kilobyte + std::to_string(key % 10);
        input.type(piece);
        typed += piece;
        // Each piece ends in a one-byte character, so dropping one byte here matches the one
        // character that backspace takes.
        if (key % 7 == 0) {
            input.backspace();
            typed.pop_back();
        }
    }
    // Compared as a truth value, so that a failure prints a length and not megabytes of text.
    EXPECT_TRUE(input.text() == typed) << "the input holds " << input.text().size() << " bytes";
    EXPECT_TRUE(input.take_text() == typed);
    EXPECT_TRUE(input.text().empty());
}

TEST_F(Stage_test, a_text_of_any_length_is_typed_whole_and_only_what_its_box_shows_is_drawn) {
    std::string long_text;
    for (int count = 0; count < 100'000; ++count)
        long_text += "城x";
    root.add<Text_field>(long_text, Text_format{}, Size{50, 30});
    auto& input = root.add<Text_input>("", Text_format{}, Size{100, 30});
    input.focus();
    input.type(long_text);
    input.type("地下");
    input.backspace();
    EXPECT_TRUE(input.text() == long_text + "地") << "the input holds " << input.text().size() << " bytes";

    // The field condenses a line to half its width and then cuts it short; the input shows its end.
    EXPECT_THAT(painted(), ElementsAre("城x城x城x城x城…", "城x城x城x城x地"));
    // The composition is drawn after the text and counts towards the width, so its three letters
    // push three characters out at the front.
    input.set_composition("xia");
    EXPECT_THAT(painted(), ElementsAre("城x城x城x城x城…", "x城x城x地xia"));
}

TEST_F(Stage_test, a_timer_fires_once_unless_it_is_dropped) {
    using namespace std::chrono_literals;
    const Subscription kept = backend.clock.after(100ms, [&] { heard.emplace_back("kept"); });
    // Dropping the subscription cancels the timer before it is due.
    backend.clock.after(100ms, [&] { heard.emplace_back("dropped"); }).reset();
    for (const auto time : {99ms, 100ms, 300ms}) {
        // Written before the frame runs, so the list shows in which frame the timer fired: not at
        // 99, at exactly 100, and not again at 300.
        heard.push_back(std::to_string(time.count()));
        backend.clock.set_time(time, 0ms);
        backend.run_frame();
    }
    EXPECT_THAT(heard, ElementsAre("99", "100", "kept", "300"));
}

TEST_F(Stage_test, the_lifecycle_notices_strictly_alternate) {
    Lifecycle& lifecycle = backend.lifecycle;
    const Subscription away = lifecycle.deactivated.listen([&] { heard.emplace_back("away"); });
    const Subscription back = lifecycle.activated.listen([&] { heard.emplace_back("back"); });
    // Nobody was away, so ending an absence gives no notice.
    lifecycle.set_away(Absence::background, false);
    lifecycle.set_away(Absence::advert, true);
    // The reasons overlap. A second one adds no notice, and ending the advert brings none while
    // the background still holds; only the end of the last reason does.
    lifecycle.set_away(Absence::background, true);
    lifecycle.set_away(Absence::advert, false);
    EXPECT_THAT(heard, ElementsAre("away"));
    lifecycle.set_away(Absence::background, false);
    EXPECT_THAT(heard, ElementsAre("away", "back"));
}

} // namespace
} // namespace quarnel
