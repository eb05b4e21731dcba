/*
 * Gives the content tests their component types and a world prepared to load them. Everything
 * carries one field or more for each kind of value the tests write to files, Plain is its small
 * counterpart, and the records Key, Curve and Step appear as values inside Everything's fields.
 * The fixture registers the two component types before a test body runs, since prefab files refer
 * to components by those names.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/AssetRef.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"
#include "engine/serialization/ContentFiles.h"
#include "engine/serialization/TypeRegistry.h"
#include "engine/testing/EngineTest.h"
#include "engine/text/EnumNames.h"

// Component types of the content tests: one with a field of every kind, and a plain one.
namespace content_test {

// The gap between 1 and 7 keeps a value's number apart from its position in the list: Sleepy is 7,
// though it is named third.
enum class Mood { Calm = 0, Eager = 1, Sleepy = 7 };
ENGINE_ENUM_NAMES(Mood, Calm, Eager, Sleepy)

// Shaped as the engine's curves are: keys with time, value and tangents, and wrap modes.
enum class Wrap { Default = 0, Once = 1, Loop = 2, PingPong = 4, ClampForever = 8 };
ENGINE_ENUM_NAMES(Wrap, Default, Once, Loop, PingPong, ClampForever)
struct Key {
    float time = 0.0f;
    float value = 0.0f;
    float inTangent = 0.0f;
    float outTangent = 0.0f;
    friend bool operator==(const Key&, const Key&) = default;
};
ENGINE_JSON_RECORD(Key, time, value, inTangent, outTangent)
struct Curve {
    std::vector<Key> keys;
    Wrap preWrapMode = Wrap::ClampForever;
    Wrap postWrapMode = Wrap::ClampForever;
    friend bool operator==(const Curve&, const Curve&) = default;
};
ENGINE_JSON_RECORD(Curve, keys, preWrapMode, postWrapMode)

struct Step {
    std::string label;
    int count = 0;
    // A reference inside a record inside a list, so ids have to be resolved at that depth too.
    engine::Ref<engine::GameObject> target;
};
ENGINE_JSON_RECORD(Step, label, count, target)

class Everything : public engine::Behaviour {
public:
    bool flag = false;
    int count = 0;
    std::int64_t big = 0;
    std::uint8_t small = 0;
    float ratio = 0.0f;
    double precise = 0.0;
    std::string text;
    Mood mood = Mood::Calm;
    engine::Vector2 v2;
    engine::Vector3 v3;
    engine::Vector4 v4;
    engine::Quaternion turn;
    engine::Color color;
    engine::Rect area;
    Curve curve;
    std::vector<int> numbers;
    std::vector<Step> steps;
    std::optional<int> maybe;
    engine::AssetRef picture;
    engine::AssetRef remote;
    engine::GameObject* object = nullptr;
    engine::Ref<engine::Transform> place;
    engine::Ref<Everything> other;
    engine::Behaviour* anyBehaviour = nullptr;

    int secret() const { return _secret; }
    void SetSecret(int value) { _secret = value; }

private:
    int _secret = 0;
    // The order here is the order in which the fields are reported: fieldName(0) is "flag", and
    // the unknown-field message lists them from flag to _secret. A new field has to be added to
    // that expected message as well.
    ENGINE_FIELDS(flag, count, big, small, ratio, precise, text, mood, v2, v3, v4, turn, color, area, curve, numbers, steps,
                  maybe, picture, remote, object, place, other, anyBehaviour, _secret)
};

// Derives from Component, not Behaviour, so it has no enabled switch; a file that gives it one is
// refused.
class Plain : public engine::Component {
public:
    int size = 1;
    ENGINE_FIELDS(size)
};

// A fresh world with the test types registered, an address catalogue of one key
// ("Remote/Known") and the picture resource "Pictures/Star".
class ContentTest : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::TypeRegistry::Register<Everything>("Everything");
        engine::TypeRegistry::Register<Plain>("Plain");
        // Returns true for the known key; otherwise it fills in the error, whose wording the
        // broken-file cases compare.
        engine::ContentFiles::SetAddressCheck([](const std::string& key, std::string& error) {
            if (key == "Remote/Known") return true;
            error = "no content has the address '" + key + "'";
            return false;
        });
        WriteResource("Pictures/Star.svg", "<svg xmlns=\"http://www.w3.org/2000/svg\"/>");
    }
};

}  // namespace content_test
