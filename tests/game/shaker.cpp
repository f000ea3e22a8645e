/*
 * Draws inputs from a seeded Dice and hands them to the player's driver, so the same seed on the
 * same game repeats a run. Calls by arrow reach the driver, where controls go by their own names;
 * the one call by dot is for a nickname.
 */
#include "game/shaker.h"

#include <algorithm>
#include <cstdlib>

namespace quarnel {
namespace {

/// Everything typed starts with this.
constexpr std::string_view typed_mark = "★";

} // namespace

// A value that does not begin with a number makes stoi throw, so a mistyped setting stops the run.
int setting(const char* variable, int usual) {
    const char* value = std::getenv(variable);
    return value ? std::stoi(value) : usual;
}

void Shaker::give_input() {
    // The roll is from 1 to 100, which makes 78 in 100 a tap on a control, 8 a tap anywhere, 4 a
    // drag, 6 typing and 4 a trip to or from the background.
    const int roll = dice_.roll(100);
    if (roll <= 78)
        tap_a_control();
    else if (roll <= 86)
        player_->tap(any_point());
    else if (roll <= 90)
        player_->drag(any_point(), any_point());
    else if (roll <= 96)
        press_a_key();
    else
        player_->set_background(dice_.chance(25));

    // Otherwise no frame runs, and the next input falls within the same one.
    if (dice_.chance(60))
        player_->frames(dice_.chance(8) ? 60 : 1);
}

bool Shaker::find_way_out() {
    player_->set_background(false);
    player_->frames(); // Opens whatever has been asked for.
    player_->start();
    for (int step = 0; step < 200 && !player_->can_tap("btn_setup"); ++step) {
        // Cancelling comes before agreeing, so a question is declined where it can be. After one
        // tap the controls may have changed, hence the break and a frame before the next look.
        for (const char* way_out : {"btn_cancel", "btn_return", "btn_ok"}) {
            if (player_->can_tap(way_out)) {
                player_->tap(way_out);
                break;
            }
        }
        player_->frames();
    }
    if (!player_->can_tap("btn_setup"))
        return false;
    player_.tap("speed_go");
    player_->ticks(1);
    return true;
}

std::optional<std::string> Shaker::text_that_does_not_fit() {
    for (const Text_field* field : player_->texts())
        if (!field->text().starts_with(typed_mark) && !field->fits())
            return field->text();
    return std::nullopt;
}

Point Shaker::any_point() {
    // A little beyond the stage too, as in the window's black bars.
    return {dice_.roll(int(s_width) + 20) - 10.0, dice_.roll(int(s_height) + 20) - 10.0};
}

void Shaker::tap_a_control() {
    std::vector<Stage::Control> controls = player_->controls();
    if (controls.empty())
        return player_->frames(30);
    // Left to even chances, the many cells and tiles would crowd out the few buttons.
    const auto is_button = [](const Stage::Control& control) { return control.name.starts_with("btn_"); };
    // The check for a button keeps the list from being emptied, which would leave the roll below
    // nothing to choose from.
    if (dice_.chance(30) && std::ranges::any_of(controls, is_button))
        std::erase_if(controls, std::not_fn(is_button));
    player_->tap(controls[dice_.roll(static_cast<int>(controls.size())) - 1].spot);
}

void Shaker::press_a_key() {
    // The fourth holds a quote, a backslash, a byte that is not valid UTF-8, format marks and a
    // newline, all of which the save and the screen have to bear. The last is far wider than a
    // field.
    const std::string texts[] = {"", "Bob", "地下城的主人", "\"\\\xFF%s{}\n🦇", std::string(300, 'W')};
    player_->type(std::string(typed_mark) + texts[dice_.roll(std::size(texts)) - 1]);
    if (dice_.chance(30))
        player_->key_backspace();
    if (dice_.chance(50))
        player_->key_enter();
}

} // namespace quarnel
