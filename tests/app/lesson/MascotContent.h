/*
 * Serves animal requests from memory so a test can control when each one resolves and with what. A
 * request is logged first, then answered by the first rule that fits: a held-back address gives
 * its pending task, a listed missing or unparsable address gives null, and the rest get a new
 * animal. The public containers are both the controls a test sets and the log it reads.
 */
#pragma once

#include <map>
#include <string>
#include <vector>

#include "../downloads/DownloaderStandIn.h"
#include "app/downloads/RemoteContentsManager.h"
#include "app/lesson/LessonAnimal.h"
#include "app/lesson/LessonTobrik.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

namespace TB::QL::testing {

// Remote content that holds mascot templates: each instantiation of "Lesson/Animals/<Type>"
// makes a fresh animal of that type (a LessonTobrik for Tobrik), at once or, for the addresses
// a test holds back, when it completes them. Released objects are recorded and destroyed.
class MascotContent : public TB::QL::testing::DownloaderStandIn {
public:
    using TB::QL::testing::DownloaderStandIn::InstantiateContentsAsync;
    using TB::QL::testing::DownloaderStandIn::ReleaseContent;
    std::vector<std::string> requested;
    std::vector<engine::GameObject*> released;
    // An entry's presence is what holds an address back. Complete leaves the entry in place, so
    // later requests for that address share the same task and result.
    std::map<std::string, engine::TaskCompletionSource<engine::GameObject*>> heldBack;
    // Full addresses, looked up after heldBack, so an address in both is held back.
    std::vector<std::string> missing;

    static engine::GameObject* MakeAnimal(Lesson::LessonAnimalType type) {
        const std::string name = Lesson::ToString(type);
        auto* root = engine::GameObject::Create(name);
        Lesson::LessonAnimal* animal = type == Lesson::LessonAnimalType::Tobrik
                                           ? root->AddComponent<Lesson::LessonTobrik>()
                                           : root->AddComponent<Lesson::LessonAnimal>();
        animal->type = type;
        return root;
    }

    engine::Task<engine::GameObject*> InstantiateContentsAsync(const std::string& address, engine::Transform* parent) override {
        requested.push_back(address);
        if (auto it = heldBack.find(address); it != heldBack.end()) return it->second.GetTask();
        if (std::find(missing.begin(), missing.end(), address) != missing.end()) {
            return engine::Task<engine::GameObject*>::FromResult(nullptr);
        }
        const std::string prefix = "Lesson/Animals/";
        Lesson::LessonAnimalType type{};
        // The prefix must stand at position 0; "Lesson/Animals/Tobrik" leaves "Tobrik" to parse as
        // the type.
        if (address.rfind(prefix, 0) != 0 || !engine::EnumNames::TryParse(address.substr(prefix.size()), type)) {
            return engine::Task<engine::GameObject*>::FromResult(nullptr);
        }
        auto* made = MakeAnimal(type);
        // Only animals made at once get the parent; Complete makes its animal without one.
        if (parent) made->transform()->SetParent(parent, false);
        return engine::Task<engine::GameObject*>::FromResult(made);
    }
    void ReleaseContent(engine::GameObject* instance) override {
        released.push_back(instance);
        if (instance) engine::Destroy(instance);
    }

    // Holds back the animal's address until Complete.
    void HoldBack(Lesson::LessonAnimalType type) { heldBack["Lesson/Animals/" + Lesson::ToString(type)]; }
    void Complete(Lesson::LessonAnimalType type, bool withAnimal) {
        auto& source = heldBack["Lesson/Animals/" + Lesson::ToString(type)];
        source.TrySetResult(withAnimal ? MakeAnimal(type) : nullptr);
    }
    // Counts exact addresses, including requests held back or answered with null.
    int RequestsFor(Lesson::LessonAnimalType type) const {
        return static_cast<int>(std::count(requested.begin(), requested.end(), "Lesson/Animals/" + Lesson::ToString(type)));
    }
};

}  // namespace TB::QL::testing
