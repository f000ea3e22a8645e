/*
 * Shows four of the world's resources, each as an icon with a right-aligned number. add_counter
 * places one such pair and subscribes its number to resources_changed. The board has no refresh
 * method, so code that changes a resource has to see that the signal is emitted, or the old number
 * stays.
 */
#include "screen/resource_board.h"

#include "shell/shell.h"
#include "shell/text.h"
#include "widgets/parts.h"

#include <fmt/core.h>

namespace quarnel {
namespace {

constexpr double icon_scale = 0.7;
/// From an icon to its counter, which six digits fill.
constexpr double counter_indent = 25;
constexpr Size counter_size{67, 30};

std::string short_form(int amount) {
    // 100000 is shown in full, 100001 as 100k and 123999 as 123k, since the division drops the
    // remainder.
    return amount > 100'000 ? fmt::format("{}k", amount / 1000) : std::to_string(amount);
}

} // namespace

Resource_board::Resource_board(Shell& shell) {
    set_position(resource_board_place.origin());
    add_picture(*this, shell.pic.resource_board_pic);
    add_counter(shell, Resource::bone, {4.5, 9});
    add_counter(shell, Resource::soul, {100.5, 9});
    add_counter(shell, Resource::resentment, {4.5, 41});
    add_counter(shell, Resource::devilcoin, {100.5, 41});
}

void Resource_board::add_counter(Shell& shell, Resource resource, Point position) {
    const Scrambled& amount = shell.world.resource(resource);
    add_picture(*this, resource_icon(shell, resource), position + Point{0, 4}, icon_scale);
    Text_field& counter =
        add_text(*this, std::to_string(amount.get()), Text::textfo20_bla,
                 {position.x + counter_indent, position.y, counter_size.w, counter_size.h}, Align::right);
    // Both captures are references, so the amount is read from the world when the signal comes.
    keep(shell.resources_changed.listen([&counter, &amount] { counter.set_text(short_form(amount.get())); }));
}

} // namespace quarnel
