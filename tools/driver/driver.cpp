#include "driver/driver.h"

#include "platform/text_input.h"

#include <fmt/core.h>

namespace quarnel {
namespace {

constexpr int most_frames_between_ticks = 1000;
constexpr int most_frames_to_start = 2000;

} // namespace

Driver::Driver(const Options& options)
    : machine_(options.store_folder, options.locale, options.data_folder),
      game_(machine_.platform(), options.seed) {}

void Driver::start(int level) {
    const std::string level_button = fmt::format("level_{}", level);
    for (int frame = 0; !game_.on_main_screen(); ++frame) {
        if (frame == most_frames_to_start)
            throw Drive_error("the main screen did not open");
        if (can_tap("lang_1"))
            tap("btn_setup_lang"); // Closes the language picker.
                                   // The last is the intro's skip button.
        for (const std::string_view name :
             {std::string_view("btn_start"), std::string_view(level_button), std::string_view("arrow_right")})
            if (can_tap(name))
                tap(name);
        frames();
    }
}

void Driver::frames(std::int64_t count) {
    for (; count > 0; --count) {
        run_frame();
        finish_saving();
    }
}

void Driver::run_frame() {
    live_stage();
    machine_.run_frame();
}

void Driver::ticks(std::int64_t count) {
    for (; count > 0; --count) {
        const std::int64_t before = game_.tick_count();
        for (int frame = 0; game_.tick_count() <= before; ++frame) {
            if (frame == most_frames_between_ticks)
                throw Drive_error(fmt::format("no tick in {} frames", most_frames_between_ticks));
            while (game_.shell().messages.any_in(Layer_state::shown) && can_tap("btn_ok"))
                tap("btn_ok");
            frames();
        }
    }
}

void Driver::tap(std::string_view name) {
    const auto control = find(name);
    if (!control)
        throw Drive_error(fmt::format("no tap can reach {}", name));
    tap(control->spot);
}

void Driver::tap(Point point) {
    live_stage().pointer_down(point);
    live_stage().pointer_up(point);
}

void Driver::drag(Point from, Point to) {
    live_stage().pointer_down(from);
    live_stage().pointer_move(to);
    live_stage().pointer_up(to);
}

void Driver::type(std::string_view text) {
    if (Text_input* input = live_stage().focused())
        input->type(text);
}

void Driver::key_enter() {
    if (Text_input* input = live_stage().focused())
        input->enter();
}

void Driver::key_backspace() {
    if (Text_input* input = live_stage().focused())
        input->backspace();
}

void Driver::key_back() {
    live_stage();
    machine_.backend.lifecycle.back_key.emit();
}

void Driver::set_background(bool background) {
    live_stage();
    machine_.backend.lifecycle.set_away(Absence::background, background);
}

void Driver::shot(const std::filesystem::path& file) {
    if (!machine_.save_snapshot(file))
        throw Drive_error(fmt::format("can't write {}", file.string()));
}

std::optional<Stage::Control> Driver::find(std::string_view name) const {
    for (Stage::Control& control : controls())
        if (control.name == name)
            return std::move(control);
    return std::nullopt;
}

Stage& Driver::live_stage() {
    if (machine_.system.exit_status)
        throw Drive_error("the game has ended");
    return machine_.backend.stage;
}

} // namespace quarnel
