/*
 * Builds the loader's object tree and its animation groups in code, and registers both as prefabs.
 * The loader carries one ready group of its own plus a table from type to prefab path. That table
 * and the registration take their paths from the same function, so an entry in the table leads to
 * a registered group.
 */
#include "app/shell/LoaderTemplates.h"

#include <string>

#include "app/shell/GradeReadLoaderGroup.h"
#include "app/shell/Loader.h"
#include "app/shell/LoaderAnimationGroup.h"
#include "app/shell/UIOverlay.h"
#include "engine/core/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/UIBuilder.h"

namespace TB::QL::Core {
namespace {

// Where the book's cover waits before the loader slides it in.
constexpr float BookCoverStartY = -12.0f;

// The path rests on the type's text, so GradeRead gives "LoaderGroups/GradeRead"; a type that
// ToString does not know would end up at "LoaderGroups/Unknown".
std::string GroupPath(LoadingScreenType type) { return std::string("LoaderGroups/") + ToString(type); }

engine::GameObject* BuildGroup(engine::Transform* parent, LoadingScreenType type) {
    auto* go = engine::GameObject::Create(std::string(ToString(type)) + "Group", parent);
    // GradeRead is the one type with its own group class, because it also needs a mesh for the
    // book cover; the others share the plain group. No animation, sound player or voice-over is
    // set on either here.
    if (type == LoadingScreenType::GradeRead) {
        auto* group = go->AddComponent<GradeReadLoaderGroup>();
        auto* cover = engine::GameObject::Create("BookCover", go->transform());
        cover->transform()->SetLocalPosition(engine::Vector3(0.0f, BookCoverStartY, 0.0f));
        group->_bookCover = cover->AddComponent<engine::MeshRenderer>();
    } else {
        go->AddComponent<LoaderAnimationGroup>();
    }
    return go;
}

engine::GameObject* BuildLoader(engine::Transform* parent) {
    auto* root = engine::GameObject::Create(Loader::TemplatePath, parent);
    const UIOverlay overlay = UIOverlay::Create(root->transform(), LoaderTemplates::CameraDepth);
    engine::Camera* camera = overlay.camera;
    const engine::ui::UINode& canvas = overlay.canvas;
    // The cover starts black with zero alpha, so a freshly made loader hides nothing.
    auto* cover = canvas.Child("LoadingScreenBackground").Stretch().AddImage(engine::Color(0.0f, 0.0f, 0.0f, 0.0f));

    auto* ownGroup = BuildGroup(root->transform(), LoadingScreenType::Normal);
    ownGroup->SetName("DefaultGroup");

    auto* loader = root->AddComponent<Loader>();
    loader->targetCamera = camera;
    loader->loadingScreenBackground = cover;
    loader->currentGroup = ownGroup->GetComponent<LoaderAnimationGroup>();
    // The same five types are listed again in Register. A new type belongs in both lists: in this
    // one alone, its path would name a prefab that was never registered.
    for (const auto type : {LoadingScreenType::Normal, LoadingScreenType::LessonSelect, LoadingScreenType::GradeRead,
                            LoadingScreenType::LessonReview, LoadingScreenType::PracticeAfterLesson}) {
        loader->animationGroups.push_back({type, GroupPath(type)});
    }
    return root;
}

}  // namespace

void LoaderTemplates::Register() {
    engine::Resources::RegisterPrefab(Loader::TemplatePath, &BuildLoader);
    for (const auto type : {LoadingScreenType::Normal, LoadingScreenType::LessonSelect, LoadingScreenType::GradeRead,
                            LoadingScreenType::LessonReview, LoadingScreenType::PracticeAfterLesson}) {
        engine::Resources::RegisterPrefab(GroupPath(type),
                                          [type](engine::Transform* parent) { return BuildGroup(parent, type); });
    }
}

}  // namespace TB::QL::Core
