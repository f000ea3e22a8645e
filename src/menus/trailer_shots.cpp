/*
 * Builds the shots of the trailer by filling a node with pictures, room tiles and captions, some
 * of which then move frame by frame. `show_trailer_shot` picks a builder by number, and the
 * builders share helpers for backdrops, showcases and captions. Movement goes through `animate`,
 * which ties a frame callback to the moving node, so a shot needs no further calls once it has
 * been built.
 */
#include "menus/trailer_shots.h"

#include "platform/clock.h"
#include "shell/shell.h"
#include "shell/text.h"
#include "widgets/parts.h"

#include <algorithm>
#include <cmath>

namespace quarnel {
namespace {

constexpr int fade_frames = 8;

/// Calls `step` on every frame with the number of frames since the node appeared.
template <class Step>
void animate(Node& node, Shell& shell, Step step) {
    // Frame 0 runs at once, so that the node has its starting pose before the first callback. The
    // steps hold the node by reference, which is why the node itself keeps the connection.
    step(0);
    node.keep(shell.platform.clock.each_frame([step, frame = 0]() mutable { step(++frame); }));
}

/// Has a node fade in and drop into its place, after waiting some frames.
void drop_in(Node& node, Shell& shell, int wait) {
    // The place is captured before the first step moves the node, so the node must already be in
    // its final position. With no wait, frame 4 gives `arrived` 0.5 and an offset of 24 * 0.25 = 6
    // units; from frame 8 on it is 0.
    animate(node, shell, [&node, wait, place = node.position()](int frame) {
        const double arrived = std::clamp(double(frame - wait) / fade_frames, 0.0, 1.0);
        node.set_alpha(arrived).set_position(place - Point{0, 24 * (1 - arrived) * (1 - arrived)});
    });
}

/// Has a node hop across the stage at `speed` units a frame.
void march(Node& node, Shell& shell, double speed) {
    // Adding `start.x` to the angle keeps nodes that start apart from hopping in step.
    animate(node, shell, [&node, speed, start = node.position()](int frame) {
        node.set_position(start + Point{speed * frame, -8 * std::abs(std::sin(frame * 0.35 + start.x))});
    });
}

void add_backdrop(Node& shot, Shell& shell, std::string_view symbol) {
    add_picture(shot, shell.platform.loader.embedded_picture(symbol));
}

/// Lays out a whole catalogue on a calm sheet over the map, one picture after another.
void add_showcase(Node& shot, Shell& shell, const Picture_list& pictures, int count, int lines,
                  double scale) {
    add_backdrop(shot, shell, "worldmap");
    const Rect sheet = add_plate(shot, {44, 60, s_width - 88, 366}, parchment).bounds().inset(8);
    // `count` has to be a multiple of `lines`, since a remainder would start one more line below
    // the sheet: 28 creatures make 4 lines of 7.
    const int per_line = count / lines;
    const Size pitch{sheet.w / per_line, sheet.h / lines};
    for (int place = 0; place < count; ++place) {
        const int line = place / per_line;
        const Point centre =
            sheet.origin() + Point{pitch.w * (place % per_line + 0.5), pitch.h * (line + 0.5)};
        const Size size = pictures[place + 1]->size();
        drop_in(add_picture(shot, pictures[place + 1], centre - Point{size.w * scale / 2, size.h * scale / 2},
                            scale),
                shell, 3 * place);
    }
}

/// A line of the story.
void add_caption(Node& shot, const Shell& shell, int line) {
    const Rect plate = add_plate(shot, {20, 436, s_width - 40, 48}).bounds();
    std::string caption = shell.lang.text_intro[line];
    std::erase(caption, '\n');
    add_text(shot, std::move(caption), Text::textfo20_whi, plate.inset(10), Align::centre);
}

void show_digging(Node& shot, Shell& shell) {
    constexpr int rooms[3][5]{{14, 47, 4, 3, 39}, {6, 18, 58, 17, 5}, {40, 48, 60, 55, 24}};
    constexpr double scale = 1.4;
    constexpr Size tile{104 * scale, 73 * scale};
    add_backdrop(shot, shell, "worldmap");
    // Each row fills from the right: the top right tile waits 0 frames, its left neighbour 6, and
    // the bottom left one 84.
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 5; ++x)
            drop_in(
                add_room_tile(shot, shell, Room_kind{rooms[y][x]}, {36 + tile.w * x, 94 + tile.h * y}, scale),
                shell, 6 * (5 * y + 4 - x));
    add_caption(shot, shell, 1);
}

void show_creatures(Node& shot, Shell& shell) {
    add_showcase(shot, shell, shell.pictures.creature_pic_arr, creature_kind_count, 4, 1);
    add_caption(shot, shell, 8);
}

void show_treasure(Node& shot, Shell& shell) {
    add_showcase(shot, shell, shell.pictures.eq_pic_arr, item_count, 3, 1.5);
    add_caption(shot, shell, 7);
}

void show_guests(Node& shot, Shell& shell) {
    add_backdrop(shot, shell, "worldmap");
    for (int pro = 1; pro <= adv_class_count; ++pro) {
        // The classes queue up leftwards at two alternating heights. Class 12 starts at x = -364
        // and takes 91 frames of 4 units to reach 0.
        const Point start{380 - 62.0 * pro, pro % 2 == 0 ? 150.0 : 250.0};
        march(add_picture(shot, shell.pictures.advanturer_pic_arr[pro], start, 1.8), shell, 4);
    }
    add_caption(shot, shell, 9);
}

void show_title(Node& shot, Shell& shell) {
    Loader& loader = shell.platform.loader;
    add_backdrop(shot, shell, "title_backdrop");
    drop_in(add_centred(shot, loader.embedded_picture(title_art(shell.world.which_lang)), 70), shell, 0);
    drop_in(add_centred(shot, loader.embedded_picture("title_3"), 220), shell, 2 * fade_frames);
}

} // namespace

void show_trailer_shot(Node& shot, Shell& shell, int number) {
    // The order here is the numbering of the shots. `at` throws for a number outside 0 to 4.
    constexpr std::array<void (*)(Node&, Shell&), trailer_shot_count> shots{
        show_digging, show_creatures, show_treasure, show_guests, show_title};
    shots.at(number)(shot, shell);
}

} // namespace quarnel
