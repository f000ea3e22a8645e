#pragma once

#include <string>
#include <string_view>

namespace quarnel {

class Driver;

/// Carries out one line of the driver's language, and gives the line of JSON that answers it. Throws
/// `std::bad_alloc` where memory runs out, after which the game may be halfway through the command.
std::string run_command(Driver& driver, std::string_view line);

} // namespace quarnel
