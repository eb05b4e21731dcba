#include "engine/text/Json.h"

#include <cmath>
#include <exception>
#include <limits>

#include <nlohmann/json.hpp>

namespace engine {

namespace {

using Kind = JsonDocument::value_t;

// Exclusive bounds of the integer types, exact as doubles.
constexpr double kTwoTo63 = 9223372036854775808.0;
constexpr double kTwoTo64 = 18446744073709551616.0;
// Halfway between the largest float and 2^128: texts below it still round to the largest float
// (the shortest text of FLT_MAX, 3.4028235e+38, is above FLT_MAX itself).
constexpr double kFloatOverflow = 0x1.ffffffp127;

// A JSON float reads as an integer only when it has an integral value.
bool IntegralDouble(const JsonDocument& node, double& out) {
    if (node.type() != Kind::number_float) {
        return false;
    }
    double value = node.get<double>();
    if (!std::isfinite(value) || std::trunc(value) != value) {
        return false;
    }
    out = value;
    return true;
}

void WriteDocument(JsonWriter& writer, const JsonDocument& node) {
    switch (node.type()) {
        case Kind::null:
        case Kind::discarded:
            writer.Null();
            break;
        case Kind::boolean:
            writer.Bool(node.get<bool>());
            break;
        case Kind::number_integer:
            writer.Int(node.get<std::int64_t>());
            break;
        case Kind::number_unsigned:
            writer.UInt(node.get<std::uint64_t>());
            break;
        case Kind::number_float:
            writer.Double(node.get<double>());
            break;
        case Kind::string:
            writer.String(node.get_ref<const std::string&>());
            break;
        case Kind::binary:
            writer.BeginArray();
            for (std::uint8_t byte : node.get_binary()) {
                writer.UInt(byte);
            }
            writer.EndArray();
            break;
        case Kind::array:
            writer.BeginArray();
            for (const JsonDocument& element : node) {
                WriteDocument(writer, element);
            }
            writer.EndArray();
            break;
        case Kind::object:
            writer.BeginObject();
            for (const auto& [key, value] : node.items()) {
                writer.Key(key);
                WriteDocument(writer, value);
            }
            writer.EndObject();
            break;
    }
}

}  // namespace

namespace detail {

bool ReadJsonBool(const JsonDocument& node, bool& out) {
    if (!node.is_boolean()) {
        return false;
    }
    out = node.get<bool>();
    return true;
}

bool ReadJsonSigned(const JsonDocument& node, std::int64_t min, std::int64_t max, std::int64_t& out) {
    std::int64_t value = 0;
    double number = 0;
    if (node.type() == Kind::number_integer) {
        value = node.get<std::int64_t>();
    } else if (node.type() == Kind::number_unsigned) {
        auto unsignedValue = node.get<std::uint64_t>();
        if (unsignedValue > static_cast<std::uint64_t>(max)) {
            return false;
        }
        value = static_cast<std::int64_t>(unsignedValue);
    } else if (IntegralDouble(node, number)) {
        if (number < -kTwoTo63 || number >= kTwoTo63) {
            return false;
        }
        value = static_cast<std::int64_t>(number);
    } else {
        return false;
    }
    if (value < min || value > max) {
        return false;
    }
    out = value;
    return true;
}

bool ReadJsonUnsigned(const JsonDocument& node, std::uint64_t max, std::uint64_t& out) {
    std::uint64_t value = 0;
    double number = 0;
    if (node.type() == Kind::number_unsigned) {
        value = node.get<std::uint64_t>();
    } else if (node.type() == Kind::number_integer) {
        auto signedValue = node.get<std::int64_t>();
        if (signedValue < 0) {
            return false;
        }
        value = static_cast<std::uint64_t>(signedValue);
    } else if (IntegralDouble(node, number)) {
        if (number < 0 || number >= kTwoTo64) {
            return false;
        }
        value = static_cast<std::uint64_t>(number);
    } else {
        return false;
    }
    if (value > max) {
        return false;
    }
    out = value;
    return true;
}

bool ReadJsonFloat(const JsonDocument& node, float& out) {
    double value = 0;
    if (!ReadJsonDouble(node, value)) {
        return false;
    }
    if (std::fabs(value) > std::numeric_limits<float>::max()) {
        if (std::fabs(value) >= kFloatOverflow) {
            return false;
        }
        out = value < 0 ? std::numeric_limits<float>::lowest() : std::numeric_limits<float>::max();
        return true;
    }
    out = static_cast<float>(value);
    return true;
}

bool ReadJsonDouble(const JsonDocument& node, double& out) {
    if (!node.is_number()) {
        return false;
    }
    out = node.get<double>();
    return true;
}

bool ReadJsonString(const JsonDocument& node, std::string& out) {
    if (!node.is_string()) {
        return false;
    }
    out = node.get_ref<const std::string&>();
    return true;
}

bool IsJsonObject(const JsonDocument& node) {
    return node.is_object();
}

bool IsJsonArray(const JsonDocument& node) {
    return node.is_array();
}

std::size_t JsonArraySize(const JsonDocument& array) {
    return array.size();
}

const JsonDocument& JsonArrayAt(const JsonDocument& array, std::size_t index) {
    return array[index];
}

const JsonDocument* FindJsonMember(const JsonDocument& object, std::string_view key) {
    auto found = object.find(key);
    return found == object.end() ? nullptr : &*found;
}

bool ParseJsonRecord(std::string_view text, std::string* error, JsonRecordReadFn read, void* record) {
    JsonDocument root;
    if (!Json::TryParseDocument(text, root, error)) {
        return false;
    }
    if (!root.is_object()) {
        if (error != nullptr) {
            *error = "JSON top level must be an object";
        }
        return false;
    }
    try {
        read(root, record);
    } catch (const std::exception& exception) {
        if (error != nullptr) {
            *error = exception.what();
        }
        return false;
    }
    return true;
}

}  // namespace detail

bool Json::TryParseDocument(std::string_view text, JsonDocument& out, std::string* error) {
    try {
        out = JsonDocument::parse(text);
        return true;
    } catch (const std::exception& exception) {
        if (error != nullptr) {
            *error = exception.what();
        }
        return false;
    }
}

std::string Json::Dump(const JsonDocument& document, bool prettyPrint) {
    JsonWriter writer(prettyPrint);
    WriteDocument(writer, document);
    return writer.TakeText();
}

std::string Json::Escape(std::string_view text) {
    std::string out;
    out.reserve(text.size() + 2);
    JsonWriter::AppendEscaped(out, text);
    return out;
}

}  // namespace engine
