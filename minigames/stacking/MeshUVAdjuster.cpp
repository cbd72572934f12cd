/*
 * Computes texture points for each corner and divides them at a cut. box_uvs makes a fresh set
 * from a size, CopyUVs passes a set on, and the two piece functions interpolate within the base's
 * set, so the pattern carries on up the tower. They take their ratio from the objects' scales, so
 * the pieces must have their cut sizes before the call.
 */
#include "minigames/stacking/MeshUVAdjuster.h"

#include "engine/object/GameObject.h"
#include "minigames/stacking/BlockScript.h"

namespace MeshUVAdjuster {

Uvs box_uvs(engine::Vec3 size) {
    // A size of 3 gives 1, one full repeat, and 1.5 gives 0.5.
    const float X = size.x / scaleFactor, Y = size.y / scaleFactor, Z = size.z / scaleFactor;
    return {{{0, 0}, {0, X}, {Y, 0}, {Y, X}, {0, 0}, {0, X}, {0, 0}, {0, X}, {Z, 0}, {Z, X}, {Y, 0}, {Y, X},
             {0, 0}, {Z, 0}, {Z, X}, {0, X}, {0, Z}, {Y, Z}, {Y, 0}, {0, 0}, {0, 0}, {Y, 0}, {Y, Z}, {0, Z}}};
}

void AdjustUVs(BlockScript& block) { block.uvs = box_uvs(block.game_object().local_scale()); }

void CopyUVs(const BlockScript& copyFrom, BlockScript& copyTo) { copyTo.uvs = copyFrom.uvs; }

void AjustUVsforpiecesFromX(const BlockScript& baseBlock, BlockScript& piece1, BlockScript& piece2,
                            bool switchOrder) {
    BlockScript& first = switchOrder ? piece2 : piece1;
    BlockScript& other = switchOrder ? piece1 : piece2;
    const Uvs& B = baseBlock.uvs;
    const float ratio = first.game_object().local_scale().x / baseBlock.game_object().local_scale().x;
    // The base may itself be a cut block whose range does not start at 0: from 0.3 to 1, a ratio
    // of 0.5 puts the cut at 0.65.
    const float V = B[4].y + (B[5].y - B[4].y) * ratio;
    Uvs f = B;
    // The first share keeps the x- end and gets V on its x+ corners; the left and right faces do
    // not run along x and stay unchanged.
    for (int k : {1, 3, 5, 9}) f[k].y = V;
    f[7] = {B[1].x, V};
    f[11] = {B[3].x, V};
    f[14] = {B[9].x, V};
    f[15] = {B[5].x, V};
    Uvs o = B;
    for (int k : {0, 2, 4, 8}) o[k].y = V;
    o[6] = {B[0].x, V};
    o[10] = {B[2].x, V};
    o[12] = {B[4].x, V};
    o[13] = {B[8].x, V};
    first.uvs = f;
    other.uvs = o;
}

void AdjustUVsforpiecesFromZ(const BlockScript& baseBlock, BlockScript& piece1, BlockScript& piece2,
                             bool switchOrder) {
    BlockScript& first = switchOrder ? piece2 : piece1;
    BlockScript& other = switchOrder ? piece1 : piece2;
    const Uvs& B = baseBlock.uvs;
    const float ratio = first.game_object().local_scale().z / baseBlock.game_object().local_scale().z;
    const float U = B[4].x + (B[8].x - B[4].x) * ratio;
    Uvs f = B;
    // A cut along Z moves u on the top and bottom but v on the left and right; front and back stay
    // unchanged.
    f[8].x = f[9].x = U;
    f[16].y = f[17].y = U;
    f[13] = {U, B[8].y};
    f[14] = {U, B[9].y};
    f[22] = {B[17].x, U};
    f[23] = {B[16].x, U};
    Uvs o = B;
    o[4].x = o[5].x = U;
    o[18].y = o[19].y = U;
    o[12] = {U, B[4].y};
    o[15] = {U, B[5].y};
    o[20] = {B[19].x, U};
    o[21] = {B[18].x, U};
    first.uvs = f;
    other.uvs = o;
}

}  // namespace MeshUVAdjuster
