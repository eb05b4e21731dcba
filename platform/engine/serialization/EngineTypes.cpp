/*
 * Ties the engine's component classes to the names content files call them by, then installs the
 * prefab and scene file loaders. Everything happens in one pass guarded by a single lookup, so the
 * list is registered as a whole or skipped as a whole.
 */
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
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectMask2D.h"
#include "engine/vector/SvgPicture.h"

namespace engine {

void EngineTypes::Register() {
    // A world that has them already (the test fixture's, before the app's registry runs) keeps them.
    if (TypeRegistry::Find(typeid(BoxCollider2D))) return;
    // BoxCollider2D stands for the whole list in the check above, so it has to stay in it.
    // Registering it alone somewhere else first would make this function skip all the other types
    // and ContentFiles::Install.
    TypeRegistry::Register<BoxCollider2D>("BoxCollider2D");
    TypeRegistry::Register<CircleCollider2D>("CircleCollider2D");
    TypeRegistry::Register<EdgeCollider2D>("EdgeCollider2D");
    TypeRegistry::Register<PolygonCollider2D>("PolygonCollider2D");
    TypeRegistry::Register<Rigidbody2D>("Rigidbody2D");
    // The names carry no namespace, so a ui type and a core type must not share one. They are also
    // what content files contain: changing a string here makes files that use the old name fail to
    // find their type, while renaming only the C++ class leaves them working.
    TypeRegistry::Register<ui::CanvasGroup>("CanvasGroup");
    TypeRegistry::Register<ui::Canvas>("Canvas");
    TypeRegistry::Register<ui::CanvasScaler>("CanvasScaler");
    TypeRegistry::Register<ui::GraphicRaycaster>("GraphicRaycaster");
    TypeRegistry::Register<ui::Image>("Image");
    TypeRegistry::Register<ui::RawImage>("RawImage");
    TypeRegistry::Register<ui::Text>("Text");
    TypeRegistry::Register<ui::Button>("Button");
    TypeRegistry::Register<ui::Toggle>("Toggle");
    TypeRegistry::Register<ui::ToggleGroup>("ToggleGroup");
    TypeRegistry::Register<ui::InputField>("InputField");
    TypeRegistry::Register<ui::ScrollRect>("ScrollRect");
    TypeRegistry::Register<ui::Slider>("Slider");
    TypeRegistry::Register<ui::LayoutElement>("LayoutElement");
    TypeRegistry::Register<ui::HorizontalLayoutGroup>("HorizontalLayoutGroup");
    TypeRegistry::Register<ui::VerticalLayoutGroup>("VerticalLayoutGroup");
    TypeRegistry::Register<ui::GridLayoutGroup>("GridLayoutGroup");
    TypeRegistry::Register<ui::ContentSizeFitter>("ContentSizeFitter");
    TypeRegistry::Register<ui::Mask>("Mask");
    TypeRegistry::Register<ui::RectMask2D>("RectMask2D");
    TypeRegistry::Register<Animator>("Animator");
    TypeRegistry::Register<LipSync>("LipSync");
    // This is the engine's own `vector` namespace, not std::vector.
    TypeRegistry::Register<vector::SvgPicture>("SvgPicture");
    TypeRegistry::Register<TextMesh>("TextMesh");
    TypeRegistry::Register<QuadMesh>("QuadMesh");
    // Transform and RectTransform are not in this list; reference fields reach them through target
    // kinds of their own (see ReferenceTargetOf).
    TypeRegistry::Register<Camera>("Camera");
    TypeRegistry::Register<SkinnedMeshRenderer>("SkinnedMeshRenderer");
    TypeRegistry::Register<Animation>("Animation");
    TypeRegistry::Register<SpriteMask>("SpriteMask");
    // Comes after the types, so that they are known by the time a file can be loaded through the
    // hooks. The early return skips this too.
    ContentFiles::Install();
}

}  // namespace engine
