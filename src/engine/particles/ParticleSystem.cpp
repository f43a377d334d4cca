/*
 * Simulates particles on the CPU and queues one mesh copy for each. LateUpdate moves the living,
 * removes the dead and only then emits, so new particles first move in the next frame. Positions
 * are kept in the object's space or in world space, and simulationToWorld bridges the two for
 * drawing and bounds. Play and AdvanceEmission share the cycle time and the owed fraction, which
 * mean something only while emitting.
 */
#include "engine/particles/ParticleSystem.h"

#include "engine/app/Time.h"
#include "engine/base/Random.h"
#include "engine/render/MeshQueue.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"

#include <glm/gtc/matrix_transform.hpp>

namespace Engine {

namespace {

constexpr float DampingsPerSecond = 30;

float Draw(ParticleSystem::Between range) {
    return Random::Range(range.min, range.max);
}

/// A start within radius 1, and the direction to leave it in.
std::pair<Vector3, Vector3> DrawStart(ParticleSystem::Shape shape) {
    const float angle = glm::radians(Random::Range(0.0f, 360.0f));
    const Vector2 around(std::cos(angle), std::sin(angle));
    // A ring's particles start on its rim, not inside it.
    if (shape == ParticleSystem::Shape::Ring)
        return {{around.x, 0, around.y}, Axis::Up};
    const float depth = shape == ParticleSystem::Shape::Sphere ? Random::Range(-1.0f, 1.0f) : 0;
    // The root keeps the direction at length 1: at depth 0.6 the part around the axis is 0.8 long.
    const Vector3 outwards(around * std::sqrt(1 - depth * depth), depth);
    return {outwards * Random::value(), outwards};
}

float ShrinkFactor(const Particle& particle) {
    const float left = particle.remainingLifetime / particle.startLifetime;
    // Full size is reached after an eighth of the life and held until half of it is left. With
    // 0.95 left the factor is 0.4, with 0.25 left it is 0.5.
    return Math::Clamp01(std::min((1 - left) * 8, left * 2));
}

} // namespace

void ParticleSystem::Play() {
    if (std::exchange(_emitting, true))
        return;
    _cycleTime = 0;
    _owed = 0;
    // Starting below 0 lets bursts at time 0 through; the next frame looks only after 0, so they
    // do not repeat.
    FireBursts(-1, 0);
}

int ParticleSystem::GetParticles(std::span<Particle> into) const {
    const std::size_t count = std::min(into.size(), _particles.size());
    std::copy_n(_particles.begin(), count, into.begin());
    return static_cast<int>(count);
}

Bounds ParticleSystem::bounds() const {
    // Starts from a particle, so that the box does not stretch to the origin when all of them are
    // elsewhere.
    const Vector3 first = _particles.empty() ? Vector3() : _particles.front().position;
    Bounds box{first, first};
    for (const Particle& particle : _particles)
        box.Encapsulate({particle.position - particle.startSize, particle.position + particle.startSize});
    return Transformed(box, simulationToWorld());
}

void ParticleSystem::Awake() {
    // A negative limit would turn into a huge unsigned size.
    _particles.reserve(std::max(maxParticles, 0));
}

void ParticleSystem::OnEnable() {
    Renderer::OnEnable();
    if (playOnEnable)
        Play();
}

void ParticleSystem::OnDisable() {
    Stop();
    Clear();
    Renderer::OnDisable();
}

void ParticleSystem::Submit(MeshQueue& queue) {
    if (!sharedMaterial)
        return;
    const Matrix4 toWorld = simulationToWorld();
    // The length of the first column is the scale along x, which is applied to all axes of the
    // copy.
    const float scale = glm::length(Vector3(toWorld[0]));
    for (const Particle& particle : _particles) {
        const float size = scale * particle.startSize * (shrinks ? ShrinkFactor(particle) : 1);
        if (size <= 0)
            continue;
        const Quaternion spin = Math::AngleAxis(particle.rotation, flips ? Axis::Up : Axis::Forward);
        // The spin acts first, in the mesh's own space, and the camera's rotation then turns the
        // result towards the viewer. The object's rotation affects only where the particle is.
        Matrix4 placement = glm::scale(glm::mat4_cast(queue.cameraRotation() * spin), Vector3(size));
        placement[3] = toWorld * Vector4(particle.position, 1);
        queue.Add(mesh ? *mesh : *UnitQuad(), *sharedMaterial, placement, particle.color);
    }
}

void ParticleSystem::LateUpdate() {
    const float seconds = useUnscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime();
    for (Particle& particle : _particles)
        Move(particle, seconds);
    // Precedes the emission so that the dead make room under `maxParticles`; the order of the
    // others is kept.
    std::erase_if(_particles, [](const Particle& particle) { return particle.remainingLifetime <= 0; });
    if (_emitting)
        AdvanceEmission(seconds);
}

void ParticleSystem::Move(Particle& particle, float seconds) const {
    particle.remainingLifetime -= seconds;
    particle.rotation += particle.angularVelocity * seconds;
    particle.velocity += acceleration * seconds;
    const float speed = glm::length(particle.velocity);
    // Past this test the speed is above 0, so the division below never meets 0.
    if (limitVelocity.enabled && speed > std::max(limitVelocity.limit, 0.0f)) {
        // The power makes the loss independent of the frame rate. With limit 2, speed 6 and
        // `dampen` 0.5, a step of 1/30 second keeps half the excess and gives 4; two steps of 1/60
        // give the same.
        const float kept = std::pow(1 - Math::Clamp01(limitVelocity.dampen), seconds * DampingsPerSecond);
        particle.velocity *= Math::Lerp(limitVelocity.limit, speed, kept) / speed;
    }
    particle.position += particle.velocity * seconds;
}

void ParticleSystem::AdvanceEmission(float seconds) {
    const float before = std::exchange(_cycleTime, _cycleTime + seconds);
    // Each frame's range begins where the last one ended, so a burst on the border goes off once.
    FireBursts(before, std::min(_cycleTime, duration));
    // At 25 a second, a frame of 0.1 seconds owes 2.5: two are emitted and 0.5 is carried over.
    // Whole particles that find no room are dropped, not owed.
    _owed = std::min(_owed + rateOverTime * seconds, static_cast<float>(maxParticles));
    Emit(static_cast<int>(_owed));
    _owed -= std::trunc(_owed);
    if (_cycleTime < duration)
        return;
    // A cycle without length ends at once, even when looping.
    _emitting = looping && duration > 0;
    if (_emitting) {
        _cycleTime = Math::Repeat(_cycleTime, duration);
        // Covers the part of the new cycle that this frame has already entered: with duration 2,
        // time 2.3 wraps to 0.3, and bursts from 0 to 0.3 go off.
        FireBursts(-1, _cycleTime);
    }
}

void ParticleSystem::FireBursts(float after, float upTo) {
    for (const Burst& burst : bursts) {
        if (burst.time > after && burst.time <= upTo)
            Emit(Random::RangeInclusive(burst.minCount, burst.maxCount));
    }
}

void ParticleSystem::Emit(int count) {
    for (; count > 0 && std::ssize(_particles) < maxParticles; --count) {
        const auto [start, direction] = DrawStart(shape);
        Particle particle{.position = start * shapeRadius,
                          .velocity = direction * Draw(startSpeed),
                          .startSize = Draw(startSize),
                          .startLifetime = startLifetime,
                          .remainingLifetime = startLifetime,
                          .angularVelocity = Draw(angularVelocity)};
        if (!startColors.empty())
            particle.color = startColors[Random::Range(0, static_cast<int>(startColors.size()))];
        // World-space particles are placed once, at birth. The velocity is only rotated, so the
        // object's scale does not change the speed.
        if (worldSpace) {
            particle.position = object().TransformPoint(particle.position);
            particle.velocity = object().rotation() * particle.velocity;
        }
        _particles.push_back(particle);
    }
}

Matrix4 ParticleSystem::simulationToWorld() const {
    return worldSpace ? Matrix4(1) : object().localToWorld();
}

} // namespace Engine
