/*
 * Sets up the layers of the stage and passes requests on to the saved game, the world and the
 * message layers. Failures to save arrive by two ways, the check made each frame and
 * finish_saving, and both go through tell to alert.
 */
#include "shell/shell.h"

#include "platform/clock.h"
#include "platform/stage.h"
#include "platform/system.h"

namespace quarnel {

// The members are built in the order of the header, so `screens` joins the stage before
// `messages`. `saves_checked_` comes last there, and so is dropped before the saved game that its
// callback reads.
Shell::Shell(Platform platform, World& world, Dice& dice)
    : platform(platform), world(world), dice(dice), saved_game(platform.store), lang(platform, world),
      sud(platform, world), screens(platform.stage.root().add()),
      messages(platform.stage.root().add<Message_layers>(*this)),
      saves_checked_(platform.clock.each_frame([this] { tell(saved_game.check_saving()); })) {}

// This body runs before any member is destroyed, so the nodes go while the texts, sounds and
// pictures of the shell still exist.
Shell::~Shell() {
    platform.stage.root().clear();
    platform.stage.sweep();
}

void Shell::show_hints_once(Sp_event occasion, std::initializer_list<Hint> hints) {
    if (!world.first_time(occasion))
        return;
    for (const Hint hint : hints)
        show_hint(hint);
}

void Shell::refresh_resource() {
    // Capping comes before the signal, so that listeners read the capped amounts.
    world.cap_resources();
    resources_changed.emit();
}

void Shell::save_game() {
    saved_game.Save_game(world, messages.Msg_get_item.waiting());
}

void Shell::finish_saving() {
    tell(saved_game.finish_saving());
}

void Shell::tell(const std::optional<Save_notice>& failure) {
    if (failure)
        alert(said(*failure, lang));
}

void Shell::alert(std::string text) {
    platform.system.alert(
        {.text = std::move(text), .language = std::string(language_code(world.which_lang))});
}

} // namespace quarnel
