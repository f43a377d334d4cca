/*
 * Builds a level's track from its configured segments. When a location is shown, the level view
 * takes the track for the current location, asks the levels view for the template of each segment
 * and places the copies in a line along x.
 */
#include "game/views/TarquenLevelsView.h"

#include "game/config/GeneralConfig.h"

namespace Tarquen {

const LevelConfig& TarquenLevelView::config() const {
    // Looked up on the first call and kept for later ones.
    if (!_config)
        _config = object().RequireComponent<LevelConfig>();
    return *_config;
}

void TarquenLevelView::OnLocationShown() {
    const GeneralConfig& measures = *GeneralConfig::instance();
    const TarquenLevelsView& levels = *TarquenLevelsView::instance();
    const Track& track = config().GetSegment(TarquenLevelsView::controller().currLocationInd());
    for (std::size_t index = 0; index < track.size(); ++index) {
        // Segments are placed by their middles: with a length of 10, index 2 lands at x = 25.
        const float x = (static_cast<float>(index) + 0.5f) * measures.segmentLength;
        SceneObject& segment = levels.GetSegmentPrefab(track[index])->Instantiate(&object());
        segment.SetPosition({x, 0, 0});
        segment.SetRotation({});
        segment.SetLocalScale({1, 1, measures.segmentWidth});
        if (track[index] == LevelSegmentType::Finish)
            finishPos = x;
    }
}

Ref<SceneObject> TarquenLevelsView::GetSegmentPrefab(LevelSegmentType type) const {
    switch (type) {
    case LevelSegmentType::Road:
        return road;
    case LevelSegmentType::Wall:
        return wall;
    case LevelSegmentType::Water:
        return water;
    case LevelSegmentType::Finish:
        return finish;
    }
    return nullptr;
}

} // namespace Tarquen
