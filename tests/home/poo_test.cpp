// The poos on the floor: a tap picks one up and pays for it once; the spot stays clear at the next start
// and the pet may poo on it again.
#include "core/logo.h"
#include "pets/Dog.h"
#include "pets/cat.h"
#include "room_fixture.h"

namespace {

struct PooCase {
    const char* name;
    bool cat_pet;
    const char* prefix;  // of the pet's poo objects
};

class PooTest : public RoomTest, public testing::WithParamInterface<PooCase> {
  protected:
    // The base SetUp must run first: it sets cat_first to 0, which would undo the adoption made
    // here. The 1000 coins are the base of the sums below, at 100 a poo.
    void SetUp() override {
        RoomTest::SetUp();
        logo::cat_first = 1;
        logo::cat_name = "Nabi";
        logo::coin = 1000;
    }
    // Returns the profile's own list by reference, so assigning to flags() changes it in memory;
    // save_flags() must follow for the change to outlive reopen_room().
    std::array<bool, 3>& flags() const { return GetParam().cat_pet ? logo::poo_cat : logo::poo_; }
    void save_flags() const { GetParam().cat_pet ? logo::cat_poo_set() : logo::poo_set(); }
    std::string poo(int slot) const { return GetParam().prefix + std::to_string(slot); }
    // The casts give both branches the common type Pet&. The pointers are followed unchecked, so
    // this is for use while a room is open.
    Pet& pet() const {
        return GetParam().cat_pet ? static_cast<Pet&>(*cat::cat_scrip) : static_cast<Pet&>(*Dog::dog_scrip);
    }
};

TEST_P(PooTest, APickedUpPooIsPaidOnceAndIsGoneAtTheNextStart) {
    flags() = {false, true, false};
    save_flags();
    open_room();
    ASSERT_TRUE(shown(poo(1)));
    EXPECT_FALSE(shown(poo(0)));

    tap(poo(1));
    EXPECT_FALSE(shown(poo(1)));
    EXPECT_EQ(int(logo::coin), 1100);
    EXPECT_EQ(flags(), (std::array<bool, 3>{false, false, false}));

    reopen_room();
    // reopen_room() has dropped the lists in memory, so these flags come from the store: the tap
    // itself must have saved the cleared spot.
    EXPECT_EQ(flags(), (std::array<bool, 3>{false, false, false}));
    for (int slot = 0; slot < 3; ++slot) EXPECT_FALSE(shown(poo(slot))) << slot;
    EXPECT_EQ(int(logo::coin), 1100);
}

TEST_P(PooTest, WithEverySpotPickedUpThePetPoosAgain) {
    flags() = {true, true, true};
    save_flags();
    open_room();
    for (int slot = 0; slot < 3; ++slot) tap(poo(slot));
    EXPECT_EQ(int(logo::coin), 1300);

    reopen_room();
    (GetParam().cat_pet ? logo::cat_hungry : logo::hungry) = 0.3f;
    engine.random().queue_next(20);  // peckish: poo
    // Makes the pet choose anew instead of sitting out its queued minute; the low hunger value and
    // the draw of 20 have to be in place by now.
    pet().restart_main();
    EXPECT_EQ(pet().status(), "poo");
    seconds(4);
    // With all three spots free the new poo takes slot 0.
    EXPECT_TRUE(shown(poo(0)));
    EXPECT_EQ(flags(), (std::array<bool, 3>{true, false, false}));
}

INSTANTIATE_TEST_SUITE_P(Pets, PooTest,
                         testing::Values(PooCase{"dog", false, "dog_poo_"}, PooCase{"cat", true, "cat_poo_"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
