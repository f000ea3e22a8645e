/*
 * Asks for every picture of one catalogue at once and ends the scene when the last has come. An
 * arrival fills its entry and goes through loading_ok, which counts it, redraws the progress and
 * compares the count with the catalogue's size. A picture that comes back null leads to give_up
 * and the program's exit.
 */
#include "shell/loading_screen.h"

#include "model/arithmetic.h"
#include "platform/system.h"
#include "shell/layout.h"
#include "shell/save_notice.h"
#include "shell/shell.h"
#include "shell/text.h"

#include <fmt/core.h>

namespace quarnel {

void Loading_screen::stage_start() {
    Loader& loader = shell_.platform.loader;
    add_picture(*this, loader.embedded_picture("loading_pic"));
    complete_num_text_ = &add_text(*this, "", Text::textfo24_whi, {250, 402, 300, 36}, Align::centre);
    show_progress();
    for (Picture_catalogue::Entry& entry : catalogue_.entries()) {
        // The lambda can hold entry by reference, because that names the catalogue's own element
        // and not the loop's variable.
        loads_.push_back(loader.load_picture(entry.path, [this, &entry](Picture picture, int refusal) {
            if (!picture)
                return give_up({.file = entry.path, .refusal = refusal});
            entry.picture = std::move(picture);
            loading_ok();
        }));
    }
}

void Loading_screen::loading_ok() {
    ++arrived_;
    show_progress();
    if (arrived_ == std::ssize(catalogue_.entries()))
        finish();
}

void Loading_screen::give_up(const Load_fault& fault) {
    // Dropping the subscriptions first keeps later arrivals from calling back once the screen has
    // given up.
    loads_.clear();
    shell_.alert(said(fault, shell_.lang));
    shell_.platform.system.exit(1);
}

void Loading_screen::show_progress() {
    // For 27 of 109 files the percentage is 24.77 before rounding, because 100.0 keeps the
    // division out of whole numbers.
    const auto files = static_cast<int>(catalogue_.entries().size());
    // Only the last and largest catalogue counts its files as they come.
    if (&catalogue_ == &shell_.pic)
        complete_num_text_->set_text(fmt::format("Other {}%", nearest(arrived_ * 100.0 / files)));
    else
        complete_num_text_->set_text(arrived_ == files ? "100%" : "0%");
}

} // namespace quarnel
