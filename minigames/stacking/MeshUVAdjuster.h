#pragma once
// MeshUVAdjuster: the texture points of a block's box, so that the texture repeats every scaleFactor
// units on every face and both pieces of a cut show the part of the pattern they cover.
//
// The box's 24 corners, four a face, in this order (u and v run along the axes named):
//   0-3 front (z+; u along y, v along x)    4, 5, 8, 9 top (y+; u along z, v along x)
//   6, 7, 10, 11 back (z-; as the front)   12-15 bottom (y-; u along z, v along x)
//   16-19 left (x-; u along y, v along z)   20-23 right (x+; u along y, v along z)
// The corners 1, 3, 5, 7, 9, 11, 14, 15 lie on the x+ side.
#include <array>

#include "engine/core/Math.h"

class BlockScript;

namespace engine {
class GameObject;
}

namespace MeshUVAdjuster {

inline constexpr float scaleFactor = 3;

using Uvs = std::array<engine::Vec2, 24>;

// The texture points of a box of this size.
Uvs box_uvs(engine::Vec3 size);
void AdjustUVs(BlockScript& block);
void CopyUVs(const BlockScript& copyFrom, BlockScript& copyTo);
void AjustUVsforpiecesFromX(const BlockScript& baseBlock, BlockScript& piece1, BlockScript& piece2,
                            bool switchOrder);
void AdjustUVsforpiecesFromZ(const BlockScript& baseBlock, BlockScript& piece1, BlockScript& piece2,
                             bool switchOrder);

}  // namespace MeshUVAdjuster
