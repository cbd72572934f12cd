// The edit mode through the player's hands: boxes go red over another piece, "done" refuses and keeps
// the saved layout, "close" puts the pieces back; the draw order follows the heights.
#include "home/Interior.h"

#include "core/logo.h"
#include "engine/ui/Image.h"
#include "room_fixture.h"

namespace {

// Box i and entry i of the layout lists stand for the same piece: "space_3" is the box of "ball",
// whose x is entry 3.
class InteriorTest : public RoomTest {
  protected:
    engine::Color box(int i) {
        return object("space_" + std::to_string(i)).get_component<engine::Image>()->color;
    }
    // Runs on for 0.1 s after the tap, so the tests look at a running edit mode and not at its
    // opening frame.
    void edit() {
        tap("interior");
        seconds(0.1);
    }
};

TEST_F(InteriorTest, TheFirstLayoutFitsAndSaves) {
    open_room();
    edit();
    EXPECT_TRUE(shown("interior_win"));
    EXPECT_FALSE(shown("star"));
    for (int i = 0; i < Interior::obj_num; ++i) EXPECT_EQ(box(i), Interior::green) << "box " << i;
    // The same two draws start_room queues for an idling dog; they must be waiting before the tap,
    // because leaving the edit mode brings "star" back.
    engine.random().queue_next(1);
    engine.random().queue_next(60);
    tap("interior_done");
    EXPECT_TRUE(messages().empty());
    EXPECT_FALSE(shown("interior_win"));
    EXPECT_TRUE(shown("star"));
}

TEST_F(InteriorTest, APieceOnAnotherTurnsBothRedAndIsNotSaved) {
    open_room();
    edit();
    drag("space_3", object("space_1").world_center());
    seconds(0.1);
    EXPECT_EQ(box(3), Interior::red);
    EXPECT_EQ(box(1), Interior::red);
    tap("interior_done");
    EXPECT_EQ(messages(), std::vector<int>{6});
    EXPECT_TRUE(shown("interior_win"));
    // SetUp made the default layout the current one, so equality here means the refused "done"
    // took over nothing of the drag.
    EXPECT_EQ(logo::interior_location_x, logo::default_interior_location_x);

    engine.random().queue_next(1);
    engine.random().queue_next(60);
    tap("interior_close");
    EXPECT_FALSE(shown("interior_win"));
    EXPECT_FLOAT_EQ(object("ball").local_position().x, logo::default_interior_location_x[3]);
}

TEST_F(InteriorTest, MovingOffTheOtherPieceTurnsBothGreenAgain) {
    open_room();
    edit();
    drag("space_3", object("space_1").world_center());
    seconds(0.1);
    // drag() reads the box's centre when it presses, so this second drag starts from where the
    // first one left the box.
    drag("space_3", {200, -250});
    seconds(0.1);
    EXPECT_EQ(box(3), Interior::green);
    EXPECT_EQ(box(1), Interior::green);
}

TEST_F(InteriorTest, TheCarpetIsDrawnFirstAndLowerPiecesLater) {
    open_room();
    engine::GameObject& room = object("room");
    EXPECT_EQ(room.child(0)->name(), "carpet");
    // The toy (y -407) is the lowest piece: it is drawn after the cushion (y 197).
    EXPECT_GT(object("toy_bbok").sibling_index(), object("cusion").sibling_index());
}

TEST_F(InteriorTest, ResetPutsTheFirstLayoutBack) {
    // Piece 3 starts away from its default and is stored before the room is built; without this
    // the checks below would hold even if the reset did nothing.
    logo::interior_location_x[3] = 200;
    logo::interior_location_set();
    open_room();
    edit();
    engine.random().queue_next(1);
    engine.random().queue_next(60);
    tap("interior_reset");
    EXPECT_EQ(logo::interior_location_x, logo::default_interior_location_x);
    EXPECT_FLOAT_EQ(object("ball").local_position().x, logo::default_interior_location_x[3]);
}

}  // namespace
