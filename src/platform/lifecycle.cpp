/*
 * Emits a notice only when `active()` changes: a second absence, or the end of one of two, is
 * silent.
 */
#include "platform/lifecycle.h"

namespace quarnel {

void Lifecycle::set_away(Absence reason, bool away) {
    const bool was_active = active();
    if (away)
        absences_.insert(reason);
    else
        absences_.erase(reason);
    if (active() != was_active)
        (was_active ? deactivated : activated).emit();
}

} // namespace quarnel
