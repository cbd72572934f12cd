/*
 * Deals two copies of each of a level's pictures onto random free positions; positions left
 * without a picture hold -1.
 */
#include "minigames/card_match/card_deal.h"

CardLayout deal_pictures(const CardLevel& level, engine::Random& random) {
    CardLayout layout;
    layout.fill(-1);
    for (int copy = 0; copy < 2; ++copy) {
        for (int picture = 0; picture < level.pairs; ++picture) {
            // Taken positions are drawn again, so level.cards must be at least twice level.pairs
            // or the loop would not end.
            int position = random.range_int(0, level.cards);
            while (layout[position] != -1) position = random.range_int(0, level.cards);
            layout[position] = picture;
        }
    }
    return layout;
}
