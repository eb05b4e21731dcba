#include <gtest/gtest.h>

#include "app/runner/AppRegistry.h"

namespace {

// The app's areas reach the ones above them through links the running app fills when it
// registers its areas; the tests get the same wiring once, before the first test.
class AreaLinksEnvironment : public ::testing::Environment {
public:
    void SetUp() override { TB::QL::AppRegistry::FillAreaLinks(); }
};

const auto* const environment = ::testing::AddGlobalTestEnvironment(new AreaLinksEnvironment);

}  // namespace
