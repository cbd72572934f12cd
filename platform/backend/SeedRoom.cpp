#include "platform/backend/SeedRoom.h"

namespace backend {

nlohmann::json seed_room(int64_t deco) {
    return {{"deco", deco},
            {"level", 1},
            {"dog", "Coco"},
            {"cat", "Nabi"},
            {"dog_clothes", "0&0&0"},
            {"cat_clothes", "0&0&0"},
            {"interiol_img", "0&0&0&0&0&0&0&0&0&0&0&"},
            {"interiol_x", "448&-431&-448&-99&422&-28&-1&416&-414&142.1363&"},
            {"interiol_y", "197&-382&168&-388&-407&-330.6139&200&253&305&-300&"},
            {"dog_skin", 0},
            {"cat_skin", 0},
            {"dog_grade", 100},
            {"cat_grade", 100}};
}

}  // namespace backend
