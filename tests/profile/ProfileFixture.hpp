#pragma once

#include <gtest/gtest.h>

#include "engine/Engine.hpp"
#include "profile/ElementosDelUsuario.hpp"

// A fresh process for every test: an empty memory store and the profile's process state reset.
class ProfileFixture : public ::testing::Test {
  protected:
    ProfileFixture() { profile::ElementosDelUsuario::ResetProcessState(); }
    ~ProfileFixture() override { profile::ElementosDelUsuario::ResetProcessState(); }

    engine::Engine engine;
};
