#pragma once

#include "engine/base/Math.h"
#include "utils/Framework.h"

namespace VantorelTools {

/// Figures of debug lines. A duration of 0 is one frame.
namespace DebugDrawUtils {

void DrawCross(Vector3 pos, float size, Color col, float duration = 0);

/// A flat rectangle facing along `normal`.
void DrawBox(Vector3 pos, Vector2 size, Vector3 normal, Vector3 up, Color col);

void DrawCircle(Vector3 pos, Vector3 normal, float radius, Color col, float sectionLength = 1,
                int minSections = 3, float duraiton = 0);

} // namespace DebugDrawUtils

/// Debug solids, shown for one frame.
namespace GizmosUtils {

void DrawSphere(Vector3 pos, float radius, Color col);
void DrawCube(Vector3 pos, Vector3 size, Quaternion rotation, Color col, bool wire = false);
void DrawCube(Vector3 pos, Vector3 size, Color col, bool wire = false);
void DrawWireCube(Vector3 pos, Vector3 size, Color col);
void DrawLine(Vector3 pt1, Vector3 pt2, float width, Color col);

} // namespace GizmosUtils
} // namespace VantorelTools
