#include "driver/commands.h"
#include "driver/driver.h"
#include "platform/process_signals.h"

#include <charconv>
#include <iostream>
#include <new>

namespace {

using namespace quarnel;

bool read_seed(std::string_view text, std::uint64_t& seed) {
    const auto result = std::from_chars(text.data(), text.data() + text.size(), seed);
    return result.ec == std::errc{} && result.ptr == text.data() + text.size();
}

std::optional<Driver::Options> read_options(const std::vector<std::string_view>& arguments) {
    Driver::Options options;
    if (arguments.size() % 2 != 0)
        return std::nullopt;
    for (std::size_t i = 0; i < arguments.size(); i += 2) {
        const std::string_view value = arguments[i + 1];
        if (arguments[i] == "--data-dir")
            options.store_folder = value;
        else if (arguments[i] == "--locale")
            options.locale = value;
        else if (arguments[i] != "--seed" || !read_seed(value, options.seed))
            return std::nullopt;
    }
    return options.store_folder.empty() ? std::nullopt : std::optional{options};
}

} // namespace

int main(int argc, char** argv) {
    // As the game does, so that a save past a limit on file sizes fails here too.
    set_signal_policy();
    const auto options = read_options({argv + 1, argv + argc});
    if (!options) {
        std::cerr << "Usage: quarnel_drive --data-dir DIR [--seed N] [--locale CODE]\n";
        return 2;
    }
    try {
        Driver driver(*options);
        for (std::string line; std::getline(std::cin, line);)
            std::cout << run_command(driver, line) << std::endl;
        return driver.machine().system.exit_status.value_or(0);
    } catch (const std::bad_alloc&) {
        // It ends, as the game may be halfway through the command.
        std::cerr << "quarnel_drive: there is not enough free memory.\n";
        return 1;
    } catch (const std::exception& error) {
        std::cerr << "quarnel_drive: " << error.what() << '\n';
        return 1;
    }
}
