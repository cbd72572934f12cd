#pragma once
// Each profile test runs on its own empty in-memory store, with the lists and worn items in their start
// state, and checks that it used up every salt it queued.
#include <gtest/gtest.h>

#include "core/WornItems.h"
#include "core/logo.h"
#include "engine/core/Random.h"
#include "engine/prefs/PreferenceStore.h"

class ProfileTest : public testing::Test {
  protected:
    void SetUp() override {
        engine::set_current_prefs(&store);
        logo::clear_lists();
        WornItems::clothes_select = WornItems::neck_select = WornItems::hat_select = 0;
        WornItems::cat_clothes_select = WornItems::cat_neck_select = WornItems::cat_hat_select = 0;
    }
    void TearDown() override {
        engine::set_current_prefs(nullptr);
        EXPECT_EQ(engine::salt_random().queued_count(), 0u) << "queued salts left over";
        while (engine::salt_random().queued_count() > 0) engine::salt_random().range_int(0, 5);
    }

    static void next_salt(int index) { engine::salt_random().queue_next(index); }

    engine::PreferenceStore store;
};
