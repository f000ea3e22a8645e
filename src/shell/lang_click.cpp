/*
 * Makes the language button and the picker that opens from it. The picker repeats the button in
 * its own corner to close without a choice, and stacks the languages above it. A choice starts a
 * load through Lang, and the picker leaves once that has ended.
 */
#include "shell/lang_click.h"

#include "platform/clock.h"
#include "platform/shapes.h"
#include "shell/layout.h"
#include "shell/shell.h"
#include "shell/text.h"

#include <fmt/core.h>

namespace quarnel {
namespace {

constexpr Point button_place{10, 460};
/// The room that the globe takes at the left of the button.
constexpr double globe_width = 30;
constexpr double choice_pitch = 40;

// The name is centred in what is left of the face after the indent, so an indent of 0 uses the
// full width.
Node& add_labelled(Node& parent, const Picture& picture, Point position, Language language, double indent) {
    Node& button = add_group(parent, position);
    const Rect face = add_picture(button, picture).bounds();
    add_text(button, language_name(language), Text::textfo20_whi, {indent, 0, face.w - indent, face.h},
             Align::centre);
    return button;
}

} // namespace

Node& add_language_button(Node& parent, Shell& shell, Handler tapped) {
    const Picture picture = shell.platform.loader.embedded_picture("btn_setup_lang");
    // The label is read from the world now and does not follow it, so the button has to be made
    // anew after a change of language.
    return add_labelled(parent, picture, button_place, shell.world.which_lang, globe_width)
        .on_tap(std::move(tapped));
}

Lang_click::Lang_click(Shell& shell, Handler closed) : shell_(shell), closed_(std::move(closed)) {
    Loader& loader = shell.platform.loader;
    add<Cover>(loader.embedded_picture("cover_900_600_inv"));
    buttons_ = &add();
    add_language_button(*buttons_, shell, [this] { leave_active(); });
    for (const Language language : languages) {
        const int code = number_of(language);
        // Each choice stands 40 higher than the one numbered below it: code 1 is at (40, 420) and
        // code 2 at (40, 380).
        const Point position = button_place + Point{globe_width, -choice_pitch * code};
        add_labelled(*buttons_, loader.embedded_picture("btn_choose_lang"), position, language, 0)
            .set_name(fmt::format("lang_{}", code))
            .on_tap([this, language] { choose_lang(language); });
    }
}

void Lang_click::choose_lang(Language language) {
    // Blocks the buttons while the table loads, so that neither a second choice nor the close
    // button can cut in.
    buttons_->set_touchable(false);
    shell_.lang.set_lang(language);
    // Lang has a flag and no event for the end of a load, so the flag is looked at each frame.
    keep(shell_.platform.clock.each_frame([this] {
        if (shell_.lang.loaded())
            leave_active();
    }));
}

void Lang_click::leave_active() {
    shell_.play(Sound::cancel_sound);
    remove();
    closed_();
}

} // namespace quarnel
