#pragma once

namespace quarnel {

struct World;

// The upgrade of an older save makes these afresh, so the load has no need to read or trust them.
constexpr int force_kept_since = 10048;
constexpr int adventurers_kept_since = 10054;

/// Brings a world just read from a save of `last_version` up to this build's rules.
void upgrade_save(World& world);

} // namespace quarnel
