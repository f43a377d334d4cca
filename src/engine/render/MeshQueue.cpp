/*
 * Collects what one camera draws and writes it to the pass as instanced batches. Begin must come
 * first, as it binds and empties the pass; SetSorting then holds for the Adds that follow, and End
 * sorts the items and fills the pass. Until End, an item's `firstInstance` is its index in the
 * queue's own instances, in order of adding.
 */
#include "engine/render/MeshQueue.h"

#include <glm/gtc/matrix_transform.hpp>

namespace Engine {

namespace {

/// Room for a busy frame from the start, so that one busier than the last does not allocate.
constexpr std::size_t UsualMostInstances = 1024;
constexpr std::size_t UsualMostBatches = 64;

glm::mat3x4 TopRows(const Matrix4& matrix) {
    // GLM matrices are stored by columns, so transposing first makes the three kept columns the
    // top three rows.
    return glm::mat3x4(glm::transpose(matrix));
}

bool CanJoin(const MeshBatch& first, const MeshBatch& second) {
    // Compares addresses, so equal copies of a material stay apart. Skinned batches never join,
    // since each has its own bones.
    return first.mesh == second.mesh && first.material == second.material && first.boneCount == 0 &&
           second.boneCount == 0;
}

} // namespace

void MeshQueue::Begin(CameraPass& pass, Quaternion cameraRotation) {
    _pass = &pass;
    _view = ViewVolume(pass);
    _cameraRotation = cameraRotation;
    _items.clear();
    _instances.clear();
    pass.batches.clear();
    pass.instances.clear();
    pass.bones.clear();
    _items.reserve(UsualMostInstances);
    _instances.reserve(UsualMostInstances);
    pass.instances.reserve(UsualMostInstances);
    pass.batches.reserve(UsualMostBatches);
}

void MeshQueue::SetSorting(int order, Vector3 point) {
    const float depth = glm::dot(point - _pass->eye, _cameraRotation * Axis::Forward);
    _order = order;
    // Negated so that ascending order draws the farthest first: depths 10 and 3 become -10 and -3.
    // NaN would break the sort's ordering.
    _nearness = std::isnan(depth) ? 0 : -depth;
}

void MeshQueue::Add(const Mesh& mesh, const Material& material, const Matrix4& localToWorld, Color tint) {
    const MeshBatch batch{&mesh, &material, static_cast<std::uint32_t>(_instances.size()), 1};
    _items.push_back({material.transparent ? Stage::Transparent : Stage::Opaque, _order, _nearness, batch});
    _instances.push_back({TopRows(localToWorld), material.color * tint});
}

void MeshQueue::AddSkinned(const Mesh& mesh, const Material& material,
                           std::span<const Matrix4> bonesToWorld) {
    // The bones already lead to world space, so the instance itself stays unplaced.
    Add(mesh, material, Matrix4(1));
    MeshBatch& batch = _items.back().batch;
    batch.firstBone = static_cast<std::uint32_t>(_pass->bones.size());
    batch.boneCount = static_cast<std::uint32_t>(bonesToWorld.size());
    std::ranges::transform(bonesToWorld, std::back_inserter(_pass->bones), TopRows);
}

void MeshQueue::AddSky(const Material& skybox) {
    if (!skybox.attachment)
        return;
    Add(*skybox.attachment, skybox, glm::translate(Matrix4(1), -_view.horizon().slope * Axis::Up));
    _items.back().stage = Stage::Sky;
    _items.back().batch.sky = true;
    // A skybox's colour stands for its light, so the product that Add stored is replaced.
    _instances.back().color = {};
}

void MeshQueue::End() {
    // Opaque items may be drawn in any order, so grouping them by material and mesh lets A, B, A
    // become two batches.
    const auto kind = [](const Item& item) { return std::tie(item.batch.material, item.batch.mesh); };
    const auto depth = [](const Item& item) {
        // Here order matters, so only neighbours join. The index breaks ties by order of adding,
        // as the sort is not stable.
        return std::tie(item.stage, item.order, item.nearness, item.batch.firstInstance);
    };
    const auto rest =
        std::ranges::partition(_items, [](const Item& item) { return item.stage == Stage::Opaque; });
    std::ranges::sort(_items.begin(), rest.begin(), {}, kind);
    std::ranges::sort(rest, {}, depth);

    std::vector<MeshBatch>& batches = _pass->batches;
    for (const Item& item : _items) {
        if (!batches.empty() && CanJoin(batches.back(), item.batch)) {
            ++batches.back().instanceCount;
        } else {
            batches.push_back(item.batch);
            // Instances are copied in drawing order, so that each batch's are consecutive, and the
            // index now refers to the pass.
            batches.back().firstInstance = static_cast<std::uint32_t>(_pass->instances.size());
        }
        _pass->instances.push_back(_instances[item.batch.firstInstance]);
    }
}

} // namespace Engine
