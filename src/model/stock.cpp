/*
 * Keeps the counts of bought, granted and usable units in step.
 */
#include "model/stock.h"

namespace quarnel {

void Stock::grant(int units) {
    free_num += units;
    num += units;
}

void Stock::buy(int units) {
    can_use = true;
    shop_num += units;
    num += units;
}

void Stock::reset(Start start) {
    if (start == Start::new_game)
        shop_num.set(0);
    // After the zeroing above, a new game always locks the kind.
    if (start != Start::restart_after_passing) {
        can_use = shop_num.get() > 0;
        first_time = !can_use;
        free_num.set(0);
    }
    // 5 bought and 3 granted give 8.
    num = shop_num;
    num += free_num.get();
}

void Stock::open_with(int units) {
    can_use = true;
    free_num.set(units);
    num = shop_num;
    num += units;
}

} // namespace quarnel
