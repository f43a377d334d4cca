#pragma once

#include "ECSGame/levels/LevelsView.h"
#include "game/race/LevelConfig.h"

namespace Tarquen {

/// The root of a level's template; it lays the track of the LevelConfig beside it.
class TarquenLevelView : public LevelView {
public:
    /// The x of the middle of the finish, once the track is laid.
    float finishPos = 0;

    const LevelConfig& config() const;

    void OnLocationShown() override;

private:
    mutable Ref<LevelConfig> _config;

    BOOST_DESCRIBE_CLASS(TarquenLevelView, (LevelView), (finishPos), (), ())
};

class TarquenLevelsView : public LevelsView<TarquenLevelView> {
public:
    /// The templates of the segments.
    Ref<SceneObject> road;
    Ref<SceneObject> wall;
    Ref<SceneObject> water;
    Ref<SceneObject> finish;

    static Ref<TarquenLevelsView> instance() { return LevelsView::instance().As<TarquenLevelsView>(); }

    Ref<SceneObject> GetSegmentPrefab(LevelSegmentType type) const;

    /// One level follows another without a window.
    void ShowChangeLocationWindow() override {}

    BOOST_DESCRIBE_CLASS(TarquenLevelsView, (LevelsView<TarquenLevelView>), (road, wall, water, finish), (),
                         ())
};

} // namespace Tarquen
