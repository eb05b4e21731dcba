#include "engine/serialization/EngineTypes.h"

#include "engine/graphics/QuadMesh.h"

#include "engine/animation/Animation.h"
#include "engine/animation/Animator.h"
#include "engine/core/Camera.h"
#include "engine/graphics/SkinnedMeshRenderer.h"
#include "engine/graphics/SpriteMask.h"
#include "engine/audio/LipSync.h"
#include "engine/graphics/TextMesh.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/physics2d/CircleCollider2D.h"
#include "engine/physics2d/EdgeCollider2D.h"
#include "engine/physics2d/PolygonCollider2D.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/serialization/ContentFiles.h"
#include "engine/serialization/TypeRegistry.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/vector/SvgPicture.h"

namespace engine {

void EngineTypes::Register() {
    // A world that has them already (the test fixture's, before the app's registry runs) keeps them.
    if (TypeRegistry::Find(typeid(BoxCollider2D))) return;
    TypeRegistry::Register<BoxCollider2D>("BoxCollider2D");
    TypeRegistry::Register<CircleCollider2D>("CircleCollider2D");
    TypeRegistry::Register<EdgeCollider2D>("EdgeCollider2D");
    TypeRegistry::Register<PolygonCollider2D>("PolygonCollider2D");
    TypeRegistry::Register<Rigidbody2D>("Rigidbody2D");
    TypeRegistry::Register<ui::CanvasGroup>("CanvasGroup");
    TypeRegistry::Register<Animator>("Animator");
    TypeRegistry::Register<LipSync>("LipSync");
    TypeRegistry::Register<vector::SvgPicture>("SvgPicture");
    TypeRegistry::Register<TextMesh>("TextMesh");
    TypeRegistry::Register<QuadMesh>("QuadMesh");
    TypeRegistry::Register<Camera>("Camera");
    TypeRegistry::Register<SkinnedMeshRenderer>("SkinnedMeshRenderer");
    TypeRegistry::Register<Animation>("Animation");
    TypeRegistry::Register<SpriteMask>("SpriteMask");
    ContentFiles::Install();
}

}  // namespace engine
