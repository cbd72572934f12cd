/*
 * Raises the balance and the achievement's count in one transaction; achievement_set then stores
 * the changed list.
 */
#include "core/credit_coins.h"

#include "core/BoundedSum.h"
#include "core/logo.h"

void credit_coins(int64_t coins) {
    logo::transaction([coins] {
        logo::coin += coins;
        // Achievement 1 counts every coin earned.
        add_bounded(logo::achievement_num[1], coins);
        logo::achievement_set();
    });
}
