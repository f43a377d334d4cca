#include "game/presentation/PresentationTypes.h"

#include "engine/reflection/TypeRegistry.h"
#include "game/cameras/CameraSwitch.h"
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

namespace Tarquen {

void RegisterPresentationTypes() {
    TypeScope("DoZizov")
        .Add<InputProcessor, InputProcessor::SwipeType>()
        .NestedIn<InputProcessor>()
        .Add<CameraSelector, ObjectSelector, SharedMaterialOffsetAnimation, Process>()
        .Add<TweenJiggle, TweenSpinning, FogDisabler, BillboardCameraAligned>();
    TypeScope("QVZ.UI").Add<LoadingIcon>();
    TypeScope("Gromb").Add<FoodAppearance, SmallFoodType>();
    TypeScope("Tarquen")
        .Add<TransformRotator, PointerDownTransfer, Loader, CameraSwitch>()
        .Add<SkinSet, SkinSetSetter, CameraSkinSetter, FogColorSkinSetter, SkyBoxSkinSetter,
             MaterialSkinSetter, TarquenSkinSetSetter>();
}

} // namespace Tarquen
