#pragma once

namespace quarnel {

class Audio;
class Clock;
class Lifecycle;
class Loader;
class Stage;
class Store;
class System;

/// All that the game needs of the machine. A backend owns the parts and outlives the game.
struct Platform {
    Stage& stage;
    Clock& clock;
    Loader& loader;
    Audio& audio;
    Lifecycle& lifecycle;
    System& system;
    Store& store;
};

} // namespace quarnel
