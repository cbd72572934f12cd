// The pools of the room: effects handed out until every one is in use (growing or not), and the shop's
// rows in order after a reset with their buttons wired to the row.
#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "shop/ObjPooling.h"
#include "shop/shop.h"
#include "tests/shop/shop_room.h"

namespace {

void use_up(ObjPooling& pools, engine::GameObject* (ObjPooling::*getter)(), int count) {
    for (int i = 0; i < count; ++i) (pools.*getter)()->set_active(true);
}

}  // namespace

TEST_F(ShopRoomTest, PoolsGiveNoneOrGrowWhenEveryObjectIsInUse) {
    open_room();
    ObjPooling& pools = *ObjPooling::current;
    use_up(pools, &ObjPooling::GetPooledObject_touch, 10);
    EXPECT_EQ(pools.GetPooledObject_touch(), nullptr);
    engine.find_any("social_rows")->set_active(true);  // the sparkles show in a room preview
    use_up(pools, &ObjPooling::GetPooledObject_grade, 10);
    engine::GameObject* eleventh = pools.GetPooledObject_grade();
    ASSERT_NE(eleventh, nullptr);
    EXPECT_EQ(eleventh->name(), "10back");
    EXPECT_EQ(pools.PoolObjs_grade.size(), 11u);
    eleventh->set_active(true);
    pools.grade_reset();
    EXPECT_EQ(pools.GetPooledObject_grade(), pools.PoolObjs_grade[0]);
    EXPECT_EQ(pools.PoolObjs_bubble.size(), 40u);
    EXPECT_EQ(pools.PoolObjs_bubble[39]->name(), "bubble39");
}

TEST_F(ShopRoomTest, RowsAreHandedOutInOrderAndReportTheirNumber) {
    open_room();
    open_shop("interior", "bowl");
    ObjPooling& pools = *ObjPooling::current;
    pools.itemp_reset();
    std::vector<std::string> names;
    for (int k = 0; k < 3; ++k) {
        engine::GameObject* row =
            pools.GetPooledObject_item({}, {.name = "x", .price = "0", .buy = "not_buy"});
        row->set_active(true);
        names.push_back(row->name());
    }
    EXPECT_EQ(names, (std::vector<std::string>{"item_0", "item_1", "item_2"}));
    EXPECT_EQ(text("price_0"), " 0");
    press("item_btn_2");
    EXPECT_EQ(shop::current->num_temp, 2);
}
