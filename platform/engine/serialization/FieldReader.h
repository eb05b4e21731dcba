#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/serialization/ContentError.h"

namespace engine {

class ComponentType;
class Object;
struct AssetRef;

// What a reference field may point at: a GameObject, its Transform (or RectTransform), or a
// component of a kind the field names.
struct ReferenceTarget {
    enum class Kind { GameObject, Transform, RectTransform, Component };
    Kind kind = Kind::GameObject;
    // For components: whether one of the registered type fits the field.
    bool (*fits)(const ComponentType& type) = nullptr;
    // The field's type, for messages.
    const char* name = "";
};

// Answers what the references and asset names of a content file stand for: while a file is
// checked, whether they are honoured; while its tree is built, the live objects.
class ReferenceResolver {
public:
    virtual ~ReferenceResolver() = default;
    // The object or component of local `id` as `target`. False, with the reason in `error`,
    // when the file has no such id or what it names does not fit. True otherwise, with the live
    // object in `object` while a tree is built (none while the file is only checked).
    virtual bool Resolve(int id, const ReferenceTarget& target, Object*& object, std::string& error) = 0;
    // Whether the asset is there; false with the reason in `error`.
    virtual bool CheckAsset(const AssetRef& asset, std::string& error) = 0;
};

// For values that hold no references or asset names (a transform, a catalogue): any is refused.
class NoReferences final : public ReferenceResolver {
public:
    bool Resolve(int id, const ReferenceTarget& target, Object*& object, std::string& error) override;
    bool CheckAsset(const AssetRef& asset, std::string& error) override;
};

// The reading of field values from a content file: where the value being read stands (for the
// errors, made only when one is found), the errors, and what resolves references.
class FieldReader {
public:
    FieldReader(const std::string& file, ContentErrors& errors, ReferenceResolver& resolver)
        : _file(file), _errors(errors), _resolver(resolver) {}
    FieldReader(const FieldReader&) = delete;
    FieldReader& operator=(const FieldReader&) = delete;

    // The place of what is read before the parts entered below ("/Root/Board/TapActivity"). It
    // must outlive the reads.
    void SetBase(const std::string* base) { _base = base; }
    // A member ("correctCount", shown as ".correctCount"); the text must outlive the reads.
    void EnterMember(std::string_view name) { _parts.push_back({name, 0, PartKind::Member}); }
    void EnterIndex(std::size_t index) { _parts.push_back({{}, index, PartKind::Index}); }
    void Leave() { _parts.pop_back(); }
    std::string Path() const;

    // Records an error at the current place and answers false.
    bool Fail(std::string_view message);
    ReferenceResolver& resolver() const { return _resolver; }
    const std::string& file() const { return _file; }

private:
    enum class PartKind { Member, Index };
    struct Part {
        std::string_view text;
        std::size_t index;
        PartKind kind;
    };

    const std::string& _file;
    ContentErrors& _errors;
    ReferenceResolver& _resolver;
    const std::string* _base = nullptr;
    std::vector<Part> _parts;
};

namespace detail {

// Reading primitives of content values over a parsed node (FieldReader.cpp), beside the record
// reader's of engine/text/Json.h.
// A number without a fraction (whatever its size).
bool IsJsonWholeNumber(const nlohmann::ordered_json& node);
// Reads exactly `count` numbers from an array into `out`; false (and an error) otherwise.
bool ReadJsonNumbers(const nlohmann::ordered_json& node, float* out, int count, FieldReader& reader);
// Calls visit(context, key, value) for each member of an object, in document order.
using JsonMemberVisit = void (*)(void* context, std::string_view key, const nlohmann::ordered_json& value);
void VisitJsonMembers(const nlohmann::ordered_json& object, void* context, JsonMemberVisit visit);

}  // namespace detail

}  // namespace engine
