#pragma once
// The walk's persisted counters: search spots left per pet (0 to 5) and the
// falling-leaf switch. The walk scene owns them; they live here because the
// boot's first run and the room read and write them too.
#include "core/ProfileValue.h"

struct WalkSpots {
    static inline ProfileInt dog_num{"Dog_num"};
    static inline ProfileInt cat_num{"Cat_num"};
    static inline ProfileText effct_st{"Effct_st"};
};
