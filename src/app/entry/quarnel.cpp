#include "app/main.h"
#include "platform/process_signals.h"
#include "platform/sdl/box_desktop.h"
#include "platform/sdl/desktop.h"
#include "platform/sdl/messenger.h"
#include "platform/store.h"
#include "platform/store_folder.h"
#include "shell/lang.h"
#include "shell/message_layer.h"
#include "shell/pictures.h"
#include "shell/save_notice.h"

#include <fmt/core.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <new>
#include <optional>
#include <random>

namespace {

using namespace quarnel;

constexpr std::string_view usage = "Usage: quarnel [--help | --version]\n";
constexpr int usage_error = 2;

int answer(std::string_view argument) {
    if (argument == "--help") {
        fmt::print("{}\nDig a dungeon, raise creatures, and live off the adventurers who walk in.\n"
                   "The game saves itself in $XDG_DATA_HOME/quarnel/.\n",
                   usage);
        return 0;
    }
    if (argument == "--version") {
        fmt::print("Quarnel {}.{}.{}\n", version_num_1, version_num_2, version_num_3);
        return 0;
    }
    fmt::print(stderr, "{}", usage);
    return usage_error;
}

/// What the game says as it ends because the memory ran out: in its language once it has one, and
/// otherwise in the English words compiled in.
Alert out_of_memory(const std::optional<Main>& game) {
    if (game && game->shell().lang.loaded()) {
        const Shell& shell = game->shell();
        return {.text = said_out_of_memory(game->on_main_screen(), shell.lang),
                .language = std::string(language_code(shell.world.which_lang))};
    }
    Texts english;
    english.fill(english_table());
    return {.text = said_out_of_memory(false, english),
            .language = std::string(language_code(Language::english))};
}

int play() {
    const std::filesystem::path folder = store_folder(this_environment());
    if (folder.empty())
        throw std::runtime_error(
            "no folder for the saved game: neither XDG_DATA_HOME nor HOME is an absolute "
            "path, and the user database gives no home");
    // A second copy of the game starts as well, so that it can say in the player's language why it ends.
    std::optional<Store> store;
    std::optional<Desktop> desktop;
    std::optional<Main> game;
    try {
        store.emplace(folder);
        desktop.emplace(*store);
        game.emplace(desktop->platform(), std::random_device{}());
        return desktop->run();
    } catch (const std::bad_alloc&) {
        // What a frame was making is freed by now, and the words take little.
        const Alert alert = out_of_memory(game);
        if (!desktop)
            throw std::runtime_error(alert.text);
        desktop->platform().system.alert(alert);
        return 1;
    }
}

/// Shows in its own window what the box says, drawn as the game draws its boxes. Says whether it could.
bool shown_in_window(Box_desktop& desktop, const Other_pic& pic, const Alert& alert) {
    desktop.stage().set_language(alert.language);
    Node& box = desktop.stage().root().add();
    const Size size = add_message_box(box, pic, alert.text, [&desktop] { desktop.answer(); });
    bool shown = true;
    try {
        desktop.show(size);
    } catch (const std::runtime_error&) {
        shown = false;
    }
    box.remove();
    desktop.stage().sweep();
    return shown;
}

/// The process that the game starts to show its boxes, one at a time, until it has ended and the last has
/// been answered. It needs nothing of the game but the fonts and a few pictures.
int show_message_boxes() {
    std::optional<Box_desktop> desktop;
    Other_pic pic;
    const auto in_window = [&](const Alert& alert) {
        if (!desktop && !load_message_box_pictures(pic, desktop.emplace().loader()))
            throw std::runtime_error("the pictures of a message box are missing");
        return shown_in_window(*desktop, pic, alert);
    };
    show_messages(next_message, in_window, show_native_box);
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    if (argc == 2 && argv[1] == message_box_mode)
        return show_message_boxes();
    set_signal_policy();
    if (argc > 1)
        return answer(argc == 2 ? argv[1] : "");
    try {
        return play();
    } catch (const std::bad_alloc&) {
        // Too short of memory even for the words of the table: the system's, which need none.
        std::fprintf(stderr, "quarnel: %s\n", std::strerror(ENOMEM));
        return 1;
    } catch (const std::exception& error) {
        fmt::print(stderr, "quarnel: {}\n", error.what());
        return 1;
    }
}
