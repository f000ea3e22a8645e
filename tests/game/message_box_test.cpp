// A message box that stands alone, as the process that shows the game's boxes draws it in a window.

#include "platform/headless/headless.h"
#include "shell/message_layer.h"
#include "shell/pictures.h"
#include "support/temp_folder.h"

#include <gmock/gmock.h>

namespace quarnel {
namespace {

bool within(Rect inner, Rect outer) {
    return intersection(inner, outer) == inner;
}

TEST(Message_box, is_as_tall_as_its_lines_up_to_the_tall_board_and_then_scrolls) {
    const Temp_folder folder;
    Headless machine(folder.path(), "en");
    Stage& stage = machine.backend.stage;
    Other_pic pic;
    ASSERT_TRUE(load_message_box_pictures(pic, machine.backend.loader));

    struct Case {
        int lines;
        double board_height;
        bool scrolls;
    };
    // A line is 24 units, with 38 above and below; the tray beneath is 60.
    const Case cases[] = {
        {1, 124, false}, {6, 182, false}, {9, 254, false}, {10, 268, true}, {40, 268, true}};
    for (const auto& [lines, board_height, scrolls] : cases) {
        SCOPED_TRACE(lines);
        std::string text = "The saved game cannot be read.";
        for (int line = 2; line <= lines; ++line)
            text += "\nNothing has been changed.";
        Node& box = stage.root().add();
        const Size size = add_message_box(box, pic, text, [] {});
        EXPECT_EQ(size, (Size{520, board_height + 60}));

        const Rect board{0, 0, size.w, board_height};
        for (const Text_field* field : stage.text_fields()) {
            EXPECT_TRUE(field->fits());
            // The lines as they are drawn: a field that scrolls shows only its own height of them.
            const Rect shown = field->stage_bounds();
            const Size text = field->text_size();
            EXPECT_TRUE(
                within({shown.x, shown.y, std::min(text.w, shown.w), std::min(text.h, shown.h)}, board));
        }
        const auto controls = stage.controls();
        const auto named = [&](std::string_view name) {
            return std::ranges::find(controls, name, &Stage::Control::name);
        };
        ASSERT_NE(named("btn_ok"), controls.end());
        EXPECT_TRUE(within(named("btn_ok")->bounds, {board.x, board.bottom(), size.w, 60}));
        EXPECT_EQ(named("scroll_bar") != controls.end(), scrolls);
        // With only the pictures that were loaded.
        EXPECT_TRUE(machine.save_snapshot(folder.path() / "box.png"));
        box.remove();
        stage.sweep();
    }
}

} // namespace
} // namespace quarnel
