/*
 * Enters the presentation, view, theme and camera types in the type registry, grouped by scope
 * name. It is one function of chained calls, and a type has to be declared before it can be named
 * there, hence the many includes.
 */
#include "game/presentation/PresentationTypes.h"

#include "engine/reflection/TypeRegistry.h"
#include "game/cameras/CameraSwitch.h"
#include "game/cameras/TarqCamera.h"
#include "game/presentation/CameraHelpers.h"
#include "game/presentation/InputProcessor.h"
#include "game/presentation/Loading.h"
#include "game/presentation/MotionTweens.h"
#include "game/presentation/PointerDownTransfer.h"
#include "game/presentation/Process.h"
#include "game/presentation/Selectors.h"
#include "game/presentation/SharedMaterialOffsetAnimation.h"
#include "game/presentation/TransformRotator.h"
#include "game/themes/SkinSetSetters.h"
#include "game/views/PlayerHighlight.h"
#include "game/views/PlayersInLevelView.h"
#include "game/views/SkinPreviewView.h"
#include "game/views/TarquenLevelsView.h"

namespace Tarquen {

void RegisterPresentationTypes() {
    // The scope is a plain string, separate from the C++ namespace: InputProcessor, LoadingIcon
    // and FoodAppearance are all in Tarquen but are entered under other scopes. The compiler does
    // not check these strings. NestedIn comes straight after the Add that names SwipeType, an enum
    // declared inside InputProcessor.
    TypeScope("DoZizov")
        .Add<InputProcessor, InputProcessor::SwipeType>()
        .NestedIn<InputProcessor>()
        .Add<CameraSelector, ObjectSelector, SharedMaterialOffsetAnimation, Process>()
        .Add<TweenJiggle, TweenSpinning, FogDisabler, BillboardCameraAligned>();
    TypeScope("QVZ.UI").Add<LoadingIcon>();
    // The enum is entered along with the class that has a field of it.
    TypeScope("Gromb").Add<FoodAppearance, SmallFoodType>();
    TypeScope("Tarquen")
        .Add<TransformRotator, PointerDownTransfer, Loader, CameraSwitch, TarqCamera>()
        .Add<TarquenLevelView, TarquenLevelsView, PlayerInLevelView, PlayersInLevelView, SkinPreviewView>()
        .Add<PlayerHighlightType>()
        .Add<SkinSet, SkinSetSetter, CameraSkinSetter, FogColorSkinSetter, SkyBoxSkinSetter,
             MaterialSkinSetter, TarquenSkinSetSetter>();
}

} // namespace Tarquen
