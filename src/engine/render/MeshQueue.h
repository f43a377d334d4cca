#pragma once

#include "engine/render/ViewVolume.h"

#include <span>

namespace Engine {

/// Takes what the renderers want one camera to draw, in any order, and sorts it into few batches: opaque
/// meshes grouped by kind, then the sky, then transparent ones from far to near.
class MeshQueue {
public:
    /// Empties the pass, whose camera must already be set. Meshes and materials must outlive its drawing.
    void Begin(CameraPass& pass, Quaternion cameraRotation);

    const ViewVolume& view() const { return _view; }
    Quaternion cameraRotation() const { return _cameraRotation; }

    /// Where the following transparent meshes go: by rising order, then by the falling depth of a point.
    void SetSorting(int order, Vector3 point);

    void Add(const Mesh& mesh, const Material& material, const Matrix4& localToWorld, Color tint = {});
    void AddSkinned(const Mesh& mesh, const Material& material, std::span<const Matrix4> bonesToWorld);
    void AddSky(const Material& skybox);

    void End();

private:
    enum class Stage { Opaque, Sky, Transparent };

    struct Item {
        Stage stage;
        int order;
        float nearness;
        /// With `firstInstance` pointing into `_instances`.
        MeshBatch batch;
    };

    CameraPass* _pass = nullptr;
    ViewVolume _view;
    Quaternion _cameraRotation;
    int _order = 0;
    float _nearness = 0;
    std::vector<Item> _items;
    std::vector<MeshInstance> _instances;
};

} // namespace Engine
