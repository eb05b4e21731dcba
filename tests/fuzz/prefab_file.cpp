// Prefab and scene files: any text either loads into a tree whose every value was judged, or is
// refused with errors that each name the file. A loaded tree builds whole, without an error, into
// as many objects as it holds; written back, it reads again into the same tree.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "engine/core/AssetRef.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/StaticState.h"
#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/serialization/EngineTypes.h"
#include "engine/serialization/ContentError.h"
#include "engine/serialization/ObjectTreeReader.h"
#include "engine/serialization/PrefabFile.h"
#include "engine/serialization/PrefabWriter.h"
#include "engine/serialization/TypeRegistry.h"
#include "engine/text/EnumNames.h"

namespace {

using quillora::fuzz::Require;

enum class Shade { Light, Dark };
ENGINE_ENUM_NAMES(Shade, Light, Dark)

struct Item {
    std::string label;
    std::vector<float> weights;
    engine::Ref<engine::GameObject> target;
};
ENGINE_JSON_RECORD(Item, label, weights, target)

class Sample : public engine::Behaviour {
public:
    // One member for each kind of value a component field can have here: plain numbers, text, an
    // enum, engine structs, a list of records, an optional, an asset and references to other
    // objects. A fuzzed file can fill any of them by name.
    bool flag = false;
    int count = 0;
    // Narrower than count: it holds 0 to 65535, so a number such as 70000 fits count but not this
    // field.
    std::uint16_t small = 0;
    double amount = 0;
    std::string text;
    Shade shade = Shade::Light;
    engine::Vector3 at;
    engine::Color color;
    engine::Rect area;
    std::vector<Item> items;
    std::optional<int> maybe;
    engine::AssetRef asset;
    engine::Transform* place = nullptr;
    engine::Ref<Sample> other;
    // All fourteen members above are listed. The macro sees only the names given to it, so a
    // member added to the class has to be added here too.
    ENGINE_FIELDS(flag, count, small, amount, text, shade, at, color, area, items, maybe, asset, place, other)
};

constexpr const char* FileName = "Fuzz.prefab.json";

// Two nested prefabs in memory; "Fuzz" is the input itself, so naming it is a cycle.
class MemoryContent final : public engine::ContentSource {
public:
    // Compares the full file name with the chain of files being loaded, then picks one of two
    // fixed texts. With the chain {"Fuzz.prefab.json"}, the path "Fuzz" becomes
    // "Fuzz.prefab.json", matches and is refused. A path that cannot be used returns null with the
    // reason in error, while problems inside a nested text go to errors.
    std::shared_ptr<const engine::PrefabFile> FindPrefab(const std::string& path, const std::vector<std::string>& loading,
                                                         engine::ContentErrors& errors, std::string& error) override {
        const std::string name = path + ".prefab.json";
        for (const auto& file : loading) {
            if (file == name) {
                error = "a cycle of nested prefabs";
                return nullptr;
            }
        }
        const char* text = nullptr;
        if (path == "Nested/Board") {
            // Board has two objects, ids 1 and 2. The Sample on Cell points its place at id 1, the
            // root, so a reference up the tree is resolved in a nested file. The collider has no
            // id, and Panel below has none at all.
            text = R"({"root": {"id": 1, "name": "Board", "children": [{"id": 2, "name": "Cell", "components": [
                {"type": "Sample", "id": 3, "fields": {"count": 1, "place": 1}}, {"type": "BoxCollider2D"}]}]}})";
        } else if (path == "Nested/Panel") {
            text = R"({"root": {"name": "Panel", "rectTransform": {"sizeDelta": [10, 20]}, "components": [{"type": "CanvasGroup"}]}})";
        } else {
            error = "there is no such prefab";
            return nullptr;
        }
        // A copy, so the caller's chain stays as it was and a prefab nested twice side by side is
        // not taken for a cycle.
        auto chain = loading;
        chain.push_back(name);
        auto file = engine::PrefabFile::Read(text, name, *this, chain, errors);
        Require(file != nullptr, "the nested sample prefabs load");
        return file;
    }
    // Just one path exists, so an input can reach both the accepted and the refused case. Only the
    // path is judged.
    bool CheckAsset(const engine::AssetRef& asset, std::string& error) override {
        if (asset.path == "Pictures/Star") return true;
        error = "there is no such asset";
        return false;
    }
};

engine::Runtime* World() {
    static engine::Runtime* runtime = nullptr;
    static int runs = 0;
    // The first call builds the world without touching the counter. The next 511 calls reuse it,
    // and the one after that brings runs to 512 and builds a new world.
    if (runtime != nullptr && ++runs % 512 != 0) return runtime;
    delete runtime;
    // The old world is deleted before the static state is reset, and the types are registered once
    // the new one stands. Sample has to be registered before an input that names it is read.
    engine::StaticState::ResetAll();
    runtime = new engine::Runtime();
    engine::EngineTypes::Register();
    engine::TypeRegistry::Register<Sample>("Sample");
    return runtime;
}

void RequireErrorsNameTheirFile(const engine::ContentErrors& errors) {
    Require(errors.count() > 0, "a refusal says why");
    for (const auto& error : errors.kept()) {
        // Three names are possible: the input's own and those of the two nested samples, which are
        // read under their own names into the same list.
        Require(error.file == FileName || error.file == "Nested/Board.prefab.json" || error.file == "Nested/Panel.prefab.json",
                "every error names its file");
        Require(!error.message.empty(), "every error says what is wrong");
    }
}

// Counts the object itself and then everything below it, so a leaf gives 1 and a root with one
// child gives 2.
int CountObjects(const engine::GameObject& object) {
    int count = 1;
    for (int i = 0; i < object.transform()->childCount(); ++i) count += CountObjects(*object.transform()->GetChild(i)->gameObject());
    return count;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    World();
    MemoryContent source;
    const std::string text(quillora::fuzz::Text(data, size));
    engine::ContentErrors errors;
    // The chain starts with the input's own name, which is what lets FindPrefab notice a file that
    // nests itself.
    const auto prefab = engine::PrefabFile::Read(text, FileName, source, {FileName}, errors);
    if (!prefab) {
        RequireErrorsNameTheirFile(errors);
        return 0;
    }
    Require(errors.empty(), "a loaded file has no errors");
    Require(prefab->objectCount() >= 1, "a prefab has its root");
    engine::GameObject* root = prefab->Build();
    Require(root != nullptr, "a loaded prefab builds");
    Require(CountObjects(*root) == prefab->objectCount(), "the build makes every object of the tree");

    engine::ContentErrors writeErrors;
    const std::string written = engine::PrefabWriter::WritePrefab(*root, writeErrors, FileName);
    Require(writeErrors.empty(), "what was built from a file can be written");
    engine::ContentErrors again;
    // Read under the same name, chain and source as the first time, so nested prefabs and assets
    // in the written text are judged by the same rules.
    const auto reread = engine::PrefabFile::Read(written, FileName, source, {FileName}, again);
    Require(reread != nullptr, "what was written reads again");
    Require(reread->objectCount() == prefab->objectCount() && reread->componentCount() == prefab->componentCount(),
            "what was written holds the same tree");
    // The world serves many inputs, so a tree left behind would pile up with those of later runs.
    // The refused path above returns before anything is built.
    engine::DestroyImmediate(root);
    return 0;
}
