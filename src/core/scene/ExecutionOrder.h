#pragma once

/// The framework's places in the order of hooks. Everything else has 0, and so sees the world as the root
/// has left it in the same frame.
namespace VantorelTools::ExecutionOrder {

/// What the root uses as it wakes: configurations, the window registry, the locations view.
inline constexpr int BeforeRoot = -100;
inline constexpr int Root = -50;

} // namespace VantorelTools::ExecutionOrder
