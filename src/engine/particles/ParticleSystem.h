#pragma once

#include "engine/render/Renderer.h"

#include <span>

namespace Engine {

/// In the space of its system's object, unless the system simulates in world space.
struct Particle {
    Vector3 position;
    Vector3 velocity;
    float startSize = 1;
    Color color;
    float startLifetime = 1;
    float remainingLifetime = 1;
    /// In degrees, and degrees a second.
    float rotation = 0;
    float angularVelocity = 0;
};

/// Emits, moves and draws particles: copies of a mesh that face the camera, as a sprite does.
class ParticleSystem : public Renderer {
public:
    /// A value drawn anew for each particle.
    struct Between {
        float min = 0;
        float max = 0;
    };

    struct Burst {
        /// Seconds into the cycle.
        float time = 0;
        int minCount = 0;
        int maxCount = 0;
    };

    /// While enabled, a particle faster than `limit` loses the share `dampen` of the excess 30 times a
    /// second.
    struct LimitVelocity {
        bool enabled = false;
        float limit = 0;
        float dampen = 0;
    };

    /// Where particles start, within `shapeRadius`, and which way they go.
    enum class Shape {
        /// Outwards in all directions.
        Sphere,
        /// Outwards in the x-y plane.
        Circle,
        /// Upwards from a level ring.
        Ring
    };

    /// Of size 1; a textured square when unset.
    std::shared_ptr<const Mesh> mesh;

    /// The length of one cycle of emission.
    float duration = 1;
    bool looping = false;
    bool playOnEnable = false;
    bool useUnscaledTime = false;
    /// Particles stay behind when the object moves.
    bool worldSpace = false;
    int maxParticles = 100;

    float rateOverTime = 0;
    std::vector<Burst> bursts;
    Shape shape = Shape::Sphere;
    float shapeRadius = 0;

    float startLifetime = 1;
    Between startSpeed{1, 1};
    Between startSize{1, 1};
    Between angularVelocity;
    /// Each particle takes one; white when there are none.
    std::vector<Color> startColors;

    Vector3 acceleration;
    LimitVelocity limitVelocity;
    /// Particles grow in quickly and shrink away towards the end of their lives.
    bool shrinks = false;
    /// Particles turn about their upright axis, as a coin does, instead of within the screen.
    bool flips = false;

    /// Begins a cycle, unless one is under way; bursts at time 0 go off at once.
    void Play();
    /// Ends the emission; living particles live on.
    void Stop() { _emitting = false; }
    void Clear() { _particles.clear(); }
    bool isPlaying() const { return _emitting; }

    /// The living particles, oldest first.
    std::span<const Particle> particles() const { return _particles; }
    /// Copies as many as fit and returns their number.
    int GetParticles(std::span<Particle> into) const;
    void SetParticles(std::span<const Particle> particles) {
        _particles.assign(particles.begin(), particles.end());
    }

    Bounds bounds() const override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Submit(MeshQueue& queue) override;

private:
    void LateUpdate() override;
    void Move(Particle& particle, float seconds) const;
    void AdvanceEmission(float seconds);
    void FireBursts(float after, float upTo);
    void Emit(int count);
    Matrix4 simulationToWorld() const;

    std::vector<Particle> _particles;
    bool _emitting = false;
    float _cycleTime = 0;
    /// The fraction of a particle that the steady emission still owes.
    float _owed = 0;

    BOOST_DESCRIBE_CLASS(ParticleSystem, (Renderer),
                         (mesh, duration, looping, playOnEnable, useUnscaledTime, worldSpace, maxParticles,
                          rateOverTime, bursts, shape, shapeRadius, startLifetime, startSpeed, startSize,
                          angularVelocity, startColors, acceleration, limitVelocity, shrinks, flips),
                         (), ())
};

} // namespace Engine
