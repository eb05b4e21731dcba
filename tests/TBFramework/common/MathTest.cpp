/*
 * Checks the angle, vector, colour and plane helpers against values that can be worked out by
 * hand. The vector and colour tests call static functions and need no engine, while the plane test
 * uses EngineTest because TBPlane is a component placed by its object's transform. Colour
 * arguments out of range must throw, and the message must name the range or the argument.
 */
#include <gmock/gmock.h>

#include <stdexcept>

#include "TBFramework/common/Math/HSBColorModel.h"
#include "TBFramework/common/Math/TBPlane.h"
#include "TBFramework/common/Math/Vector3Extensions.h"
#include "TBFramework/common/Math/Vector3Helper.h"
#include "engine/core/GameObject.h"
#include "engine/testing/EngineTest.h"

using engine::Color32;
using engine::Vector2;
using engine::Vector3;
using TBCommon::Vector3Extensions;
using TBCommon::Vector3Helper;

namespace {

TEST(Vector3HelperTest, SignedAnglesInTheAxisPlanes) {
    // Clockwise is positive: turning from +x down to -y gives 90, and up to +y gives -90.
    EXPECT_FLOAT_EQ(Vector3Extensions::GetCWAngleInPlane(Vector2(1, 0), Vector2(0, -1)), 90.0f);
    EXPECT_FLOAT_EQ(Vector3Extensions::GetCWAngleInPlane(Vector2(1, 0), Vector2(0, 1)), -90.0f);
    EXPECT_FLOAT_EQ(Vector3Helper::GetAngleInYZPlane({0, 1, 0}, {0, 0, 1}), -90.0f);
    EXPECT_FLOAT_EQ(Vector3Helper::GetAngleInYZPlane({0, 0, 1}, {0, 1, 0}), 90.0f);
    EXPECT_FLOAT_EQ(Vector3Helper::GetAngleInXZPlane({1, 5, 0}, {0, -3, 1}), 90.0f);  // y is left out
    EXPECT_NEAR(Vector3Helper::GetAngleInPlane({1, 0, 0}, {0, 1, 0}, {0, 0, 1}), 90.0f, 1e-4f);
    // The sign depends on the side the plane is seen from, so the opposite normal turns 90 into
    // -90.
    EXPECT_NEAR(Vector3Helper::GetAngleInPlane({1, 0, 0}, {0, 1, 0}, {0, 0, -1}), -90.0f, 1e-4f);
    EXPECT_NEAR(Vector3Helper::GetAngleInPlane({0, 0, 0}, {0, 1, 0}, {0, 0, 1}), 90.0f, 1e-4f);
}

TEST(Vector3ExtensionsTest, CopiesAndPlaneDistances) {
    // A length of 5 is cut to 2 by scaling with 0.4, and a length of 0.5 is raised to 1 by
    // doubling. A zero vector has no direction to grow in and stays zero, although the minimum is
    // 1.
    EXPECT_EQ(Vector3Extensions::CopyClampMagnitude({3, 4, 0}, 1, 2), Vector3(1.2f, 1.6f, 0));
    EXPECT_EQ(Vector3Extensions::CopyClampMagnitude({0.3f, 0.4f, 0}, 1, 2), Vector3(0.6f, 0.8f, 0));
    EXPECT_EQ(Vector3Extensions::CopyClampMagnitude(Vector3::zero(), 1, 2), Vector3::zero());
    EXPECT_EQ(Vector3Extensions::CopyChangeMagnitude({0, 2, 0}, 5), Vector3(0, 5, 0));
    EXPECT_EQ(Vector3Extensions::CopyChangeXZ({1, 2, 3}, 7, 9), Vector3(7, 2, 9));
    EXPECT_FLOAT_EQ(Vector3Extensions::DistanceInXYPlane({0, 0, 5}, {3, 4, -5}), 5.0f);
    EXPECT_FLOAT_EQ(Vector3Extensions::DistanceInXZPlane({0, 9, 0}, {3, -9, 4}), 5.0f);
}

TEST(HSBColorModelTest, HuesAtFullSaturationAndGreysWithout) {
    struct Case {
        float hue, saturation, brightness;
        Color32 expected;
    };
    // Brightness 0.5 gives the pure hue, and channels are cut, not rounded: 127.5 becomes 127. For
    // hue 180 the channels lie 0.125 on either side of 0.75, so 0.625 * 255 gives 159 and 0.875 *
    // 255 gives 223.
    const Case cases[] = {
        {0, 1, 0.5f, {255, 0, 0, 255}},    {120, 1, 0.5f, {0, 255, 0, 255}},  {240, 1, 0.5f, {0, 0, 255, 255}},
        {360, 1, 0.5f, {255, 0, 0, 255}},  {0, 0, 0.5f, {127, 127, 127, 255}}, {60, 1, 0.5f, {255, 255, 0, 255}},
        {330, 1, 0.5f, {255, 0, 127, 255}}, {180, 0.5f, 0.75f, {159, 223, 223, 255}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(HSBColorModel::FromAhsb(255, c.hue, c.saturation, c.brightness), c.expected) << "hue " << c.hue;
    }
    EXPECT_EQ(HSBColorModel::FromAhsb(10, 0, 1, 0.5f).a, 10);
}

TEST(HSBColorModelTest, ArgumentsOutOfRangeFailWithTheirRange) {
    // Turns a call into its error text. A call that doesn't throw yields "no error", which fails
    // the match with a readable value.
    auto message = [](auto call) {
        try {
            call();
        } catch (const std::out_of_range& error) {
            return std::string(error.what());
        }
        return std::string("no error");
    };
    EXPECT_THAT(message([] { HSBColorModel::FromAhsb(255, 361, 1, 0.5f); }),
                ::testing::HasSubstr("Value must be within a range of 0 - 360. (Parameter 'hue')"));
    EXPECT_THAT(message([] { HSBColorModel::FromAhsb(256, 0, 1, 0.5f); }), ::testing::HasSubstr("0 - 255"));
    EXPECT_THAT(message([] { HSBColorModel::FromAhsb(255, 0, 1.5f, 0.5f); }), ::testing::HasSubstr("'saturation'"));
    EXPECT_THAT(message([] { HSBColorModel::FromAhsb(255, 0, 1, -0.1f); }), ::testing::HasSubstr("'brightness'"));
}

class TBPlaneTest : public engine::testing::EngineTest {};

TEST_F(TBPlaneTest, RaysMeetThePlaneAndAreClampedIntoItsRectangle) {
    auto* go = engine::GameObject::Create("DragArea");
    go->transform()->SetPosition({5, 0, 0});
    auto* plane = go->AddComponent<TBPlane>();
    // The ray meets the plane at x = 20. The rectangle reaches 10 to each side of its centre at x
    // = 5, so the point is drawn in to 15.
    EXPECT_EQ(plane->Raycast(engine::Ray({20, 3, -10}, {0, 0, 1})), Vector3(15, 3, 0));
    EXPECT_EQ(plane->Raycast(engine::Ray({8, 2, 10}, {0, 0, 1})), Vector3(8, 2, 0));  // behind the origin
    plane->width = 4;
    // With width 4 the rectangle spans x from 3 to 7. Only the position within the plane is
    // clamped; the distance of 0.5 from it is kept.
    EXPECT_EQ(plane->ClampToPlane({9, 1, 0.5f}), Vector3(7, 1, 0.5f));
    go->transform()->SetEulerAngles({0, 90, 0});  // now it faces +x
    EXPECT_NEAR(plane->Plane().normal.x, 1.0f, 1e-5f);
    // After the turn the width runs along z, and z = 1 is within 2 of the centre, so the point
    // isn't clamped.
    EXPECT_EQ(plane->Raycast(engine::Ray({0, 0, 1}, {1, 0, 0})), Vector3(5, 0, 1));
}

}  // namespace
