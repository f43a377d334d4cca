#pragma once

#include "engine/render/MeshBuilder.h"
#include "engine/render/Texture.h"
#include "game/Tarquen.h"

/// The pieces of the track. Each segment is one unit long, about x = 0, and holds all three lanes.
namespace Tarquen::TrackArt {

inline constexpr float RightEdge = -1;
inline constexpr float LeftEdge = 5;
inline constexpr float Middle = (RightEdge + LeftEdge) / 2;
inline constexpr float KerbWidth = 0.34f;
/// Just under a swimmer's own height.
inline constexpr float WaterLevel = -0.23f;

/// Where the finish's lettering hangs.
inline const Vector3 BannerCentre{0.1f, 3.75f, Middle};

std::shared_ptr<const Mesh> RoadSegment();
std::shared_ptr<const Mesh> WallSegment();
std::shared_ptr<const Mesh> PoolSegment();
std::shared_ptr<const Mesh> WaterSurface();
std::shared_ptr<const Mesh> FinishSegment();
std::shared_ptr<const Mesh> StartLine();

/// Light playing on water; it repeats.
std::shared_ptr<const Texture> Ripples();

} // namespace Tarquen::TrackArt
