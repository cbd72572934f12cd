#pragma once
// Each account rule test runs on its own empty in-memory profile store, with the bag empty.
#include <gtest/gtest.h>

#include "core/logo.h"
#include "engine/prefs/PreferenceStore.h"

class AccountProfileTest : public testing::Test {
  protected:
    void SetUp() override {
        engine::set_current_prefs(&store);
        logo::clear_lists();
    }
    void TearDown() override { engine::set_current_prefs(nullptr); }

    engine::PreferenceStore store;
};
