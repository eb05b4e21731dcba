/*
 * Adds a console command that puts a mascot on a stage object in the current scene and plays its
 * interaction hint. MascotHint checks the argument, finds or creates the stage, adds a holder and
 * starts ShowHint, which loads the animal asynchronously and logs the outcome. The stage is found
 * again by name, so mascots from repeated commands gather on it side by side.
 */
#include "app/lesson/LessonMascotConsoleCommands.h"

#include <exception>
#include <string>
#include <vector>

#include "TBFramework/testmode/TBConsole.h"
#include "app/lesson/LessonAnimal.h"
#include "app/lesson/LessonAnimalHolder.h"
#include "engine/core/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/diagnostics/Debug.h"

namespace TB::QL::Lesson {
namespace {

engine::Task<void> ShowHint(LessonAnimalHolder* holder) {
    // The load may outlast the holder, so a reference is kept to test afterwards, and the name and
    // address for the log are worked out before the wait.
    engine::Ref<LessonAnimalHolder> ref(holder);
    const std::string name = ToString(holder->AnimalType());
    const std::string address = LessonAnimalHolder::AnimalAddress(holder->AnimalType(), false);
    LessonAnimal* animal = nullptr;
    try {
        auto loading = holder->LoadAnimalAsync(false);
        animal = co_await loading;
    } catch (const std::exception& error) {
        // The caller does not await this task, so a load failure is reported here or it would go
        // unnoticed.
        engine::Debug::Log("quillora: mascot: " + name + " could not be loaded from " + address + ": " + error.what());
        co_return;
    }
    if (!ref || !animal) co_return;
    animal->ShowInteractHint();
    animal->StartHint();
    engine::Debug::Log("quillora: mascot: " + name + " loaded from " + address + " (" +
                       std::to_string(LessonAnimalHolder::InstanceCount(holder->AnimalType())) +
                       " from its template), playing " + (animal->isSit() ? "InteractHintSit" : "InteractHint") +
                       " with the highlight");
}

void MascotHint(const std::vector<std::string>& args) {
    LessonAnimalType type = LessonAnimalType::Tobrik;
    // No argument means Tobrik. The size is tested first, so args[0] is read only when it exists.
    // "None" is refused explicitly although it is a value of the enum. Nothing has been created
    // yet when a bad argument returns.
    if (args.size() > 1 || (args.size() == 1 && (!engine::EnumNames::TryParse(args[0], type) || type == LessonAnimalType::None))) {
        engine::Debug::LogWarning(std::string(LessonMascotConsoleCommands::MascotHintCommand) +
                                  " takes one mascot: Lesson.MascotHint Kesh (one of " +
                                  engine::EnumNames::List<LessonAnimalType>() + ")");
        return;
    }
    auto* stage = engine::GameObject::Find(LessonMascotConsoleCommands::StageName);
    if (!stage) {
        stage = engine::GameObject::Create(LessonMascotConsoleCommands::StageName);
        // In front of the scene's camera, whichever part of the world it looks at (the hub's stands
        // off stage): the world is drawn by the scenes' cameras only.
        if (const auto* camera = engine::Camera::main()) {
            const engine::Vector3 at = camera->transform()->position();
            // Takes the camera's x and y but z 0. This is done only on creation, so an existing
            // stage does not follow a camera that has moved since.
            stage->transform()->SetPosition({at.x, at.y, 0.0f});
        }
    }
    // Side by side, so that a second mascot stands beside the first.
    const int placed = stage->transform()->childCount();
    // The holder is created as a child of the stage, so the count above has to be taken first or
    // it would include the new one.
    auto* holderObject = engine::GameObject::Create(ToString(type) + "Holder", stage->transform());
    // Placed at x -1.5 for the first mascot, 1.5 for the second and 4.5 for the third, all
    // relative to the stage.
    holderObject->transform()->SetLocalPosition({-1.5f + 3.0f * static_cast<float>(placed), -1.0f, 0.0f});
    auto* holder = holderObject->AddComponent<LessonAnimalHolder>();
    // Must be set before ShowHint, which asks the holder which animal to load.
    holder->Type = type;
    ShowHint(holder);
}

}  // namespace

void LessonMascotConsoleCommands::Register() {
    // An existing description means the command is already registered, so calling Register again
    // does nothing.
    if (Base::TBConsole::CommandDescription(MascotHintCommand)) return;
    Base::TBConsole::RegisterCommand(MascotHintCommand, "Loads a mascot onto a stage and plays its interaction hint: Lesson.MascotHint [TYPE].",
                                     &MascotHint);
}

}  // namespace TB::QL::Lesson
