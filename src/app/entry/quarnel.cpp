#include "app/main.h"
#include "platform/sdl/desktop.h"
#include "platform/sdl/files.h"
#include "platform/store.h"
#include "platform/store_folder.h"

#include <fmt/core.h>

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

int play() {
    const std::filesystem::path folder = store_folder(this_environment());
    if (folder.empty())
        throw std::runtime_error(
            "no folder for the saved game: neither XDG_DATA_HOME nor HOME is an absolute "
            "path, and the user database gives no home");
    // A second copy of the game starts as well, so that it can say in the player's language why it ends.
    Store store(folder);
    Desktop desktop(store);
    Main game(desktop.platform(), std::random_device{}());
    return desktop.run();
}

} // namespace

int main(int argc, char** argv) {
    if (argc > 1)
        return answer(argc == 2 ? argv[1] : "");
    try {
        return play();
    } catch (const std::exception& error) {
        fmt::print(stderr, "quarnel: {}\n", error.what());
        return 1;
    }
}
