#pragma once

namespace quarnel {

class Node;
class Shell;

inline constexpr int trailer_shot_count = 5;

/// Fills an empty node with one shot of the trailer, counted from 0, which then plays by itself.
void show_trailer_shot(Node& shot, Shell& shell, int number);

} // namespace quarnel
