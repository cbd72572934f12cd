// The tunnel's geometry: its rows of points and triangles, their growth at the top and trimming at the
// bottom, the drops placed in new segments, the wall test and the scrolling background.
#include <algorithm>
#include <cmath>

#include "engine/core/Random.h"
#include "engine/object/GameObject.h"
#include "engine/three_d/Camera3D.h"
#include "engine/three_d/MeshRenderer3D.h"
#include "minigames/tunnel/GameManager.h"
#include "minigames/tunnel/Player.h"
#include "minigames/tunnel/tunnel_rules.h"

namespace TunnelGame {

namespace {

using engine::Vec2;
using engine::Vec3;
constexpr float c = rules::diagonal;

// Turns v about the origin, counter-clockwise for positive degrees: (1, 0) by 90 gives (0, 1).
Vec2 rotated(Vec2 v, float degrees) {
    const double a = degrees * 3.14159265358979323846 / 180.0;
    const float s = static_cast<float>(std::sin(a)), k = static_cast<float>(std::cos(a));
    return {v.x * k - v.y * s, v.x * s + v.y * k};
}

Vec2 operator-(Vec2 v) { return {-v.x, -v.y}; }

}  // namespace

// The sideways reach of the outer points. With 12 and 9 units of 20 and a world 540 wide it is 2 *
// (240 + 180 + 540) = 1920.
float GameManager::OffScreenVertDistance() const {
    return 2 * (maxTunnelLengthInUnits * unitSize + unitSize * maxTunnelSizeInUnits + world_width());
}

// Adds only the tunnel object's local offset, so it holds while neither that object nor its parent
// is turned or scaled. Before SetupMesh makes the object the offset counts as zero.
Vec2 GameManager::world_point(int vertex) const {
    const Vec3 v = tunnelVertices[static_cast<size_t>(vertex)];
    const Vec3 at = tunnelGameObject ? tunnelGameObject->local_position() : Vec3{};
    return {v.x + at.x, v.y + at.y};
}

// The three lists must grow together, since trimming erases the same four entries from each. The
// texture point comes from unmoved tunnel coordinates, so the texture rides down with the mesh;
// uvStartPoint must be set before the first call.
void GameManager::AddVertice(float x, float y) {
    tunnelVertices.push_back({x, y, 0});
    tunnelNormals.push_back({0, 0, -1});
    tunnelUVs.push_back(rules::texture_point(uvStartPoint, {x, y}, textureSize));
}

void GameManager::AddTriangle(int v1, int v2, int v3) {
    tunnelTriangles.insert(tunnelTriangles.end(), {v1, v2, v3});
}

// Lays two rows as a corridor climbing up-left to the origin, where a width of 180 puts a wall 90
// to each side of the ball. The player, the camera and both directions must be set before.
void GameManager::SetupMesh() {
    const float S = MaxTunnelSizeInPixels(), D = OffScreenVertDistance();
    const Vec2 b = rightDirection * (S / 2), e = -rightDirection * (S / 2);
    const Vec2 c1 = b + -leftDirection * D, c2 = e + -leftDirection * D;
    uvStartPoint = alignTextureWithTunnel ? b : Vec2{};
    AddVertice(-D, c2.y);
    AddVertice(c2.x, c2.y);
    AddVertice(c1.x, c1.y);
    AddVertice(0, 0);
    AddVertice(-D, e.y);
    AddVertice(e.x, e.y);
    AddVertice(b.x, b.y);
    AddVertice(c1.x + D, b.y);
    if (textureFillsTunnel) {
        AddTriangle(6, 2, 5);
        AddTriangle(5, 2, 1);
    } else {
        // An empty triangle that brings the first segment to 12 indices, the number
        // UpdateTunnelPosition erases with a row.
        AddTriangle(0, 0, 0);
        AddTriangle(4, 5, 0);
        AddTriangle(5, 1, 0);
        AddTriangle(6, 7, 2);
    }
    // AddTunnel reads the last two widths. The 0 fits a start row cut square across its corridor:
    // neither wall lags behind the other.
    tunnelSizes = {0, S};
    // A world 540 wide gives 27 units of 20, above the minimum of 80, so the length is kept. No
    // drop may come yet, as PlaceDrop needs the tunnel object made below.
    AddTunnel(unitSize * std::ceil(world_width() / unitSize), false);

    engine::GameObject& mesh =
        engine::Engine::current().create_object("mesh", gameCamera->game_object().parent());
    mesh.set_local_position({0, 0, 0});
    tunnelGameObject = &mesh;
    tunnelMesh = &mesh.add_component<engine::MeshRenderer3D>();
    tunnelMesh->camera = gameCamera;
    RefreshMesh();
    // The ball is drawn over the rock.
    player->set_as_last_sibling();
}

// Appends one row, closing a segment in tunnelDirection. The size drawn here is the width of the
// corridor that follows; this segment's own width was fixed when its lower row was made.
void GameManager::AddTunnel(float nextTunnelLength, bool canAddDrop) {
    engine::Random& random = engine::game_random();
    const rules::WidthRange range = rules::width_range(CurrentScore);
    const float size = static_cast<float>(random.range_int(range.min, range.max + 1)) * unitSize;
    float length = nextTunnelLength;
    // A request up to the minimum, such as the 0 from UpdateTunnelPosition, is replaced by a
    // random length in whole units.
    if (nextTunnelLength <= minTunnelLengthInUnits * unitSize) {
        const int m = random.range_int(static_cast<int>(minTunnelLengthInUnits),
                                       static_cast<int>(maxTunnelLengthInUnits + 1));
        length = unitSize * static_cast<float>(m);
    }
    const bool left = tunnelDirection == Direction::Left;
    const Vec2 d = left ? leftDirection : rightDirection;
    const size_t n0 = tunnelVertices.size();
    const Vec2 left_wall = tunnelVertices[n0 - 3].xy(), right_wall = tunnelVertices[n0 - 2].xy();
    const Vec2 outer = left ? left_wall : right_wall, inner = left ? right_wall : left_wall;
    // In the old row the inner point lags the outer by the previous corridor's width, so it gets
    // w2 on top. With w2 60, size 100 and length 80 the outer wall grows by 180, the inner by 140.
    const float w2 = tunnelSizes[tunnelSizes.size() - 2];
    const Vec2 outer_next = outer + d * (size + length), inner_next = inner + d * (w2 + length);
    const Vec2 P = left ? outer_next : inner_next, Q = left ? inner_next : outer_next;
    const float D = OffScreenVertDistance();
    AddVertice(P.x - D, P.y);
    AddVertice(P.x, P.y);
    AddVertice(Q.x, Q.y);
    AddVertice(P.x + D, Q.y);
    // From here n - 8 to n - 5 are the old row, left to right, and n - 4 to n - 1 the new one.
    const int n = static_cast<int>(tunnelVertices.size());
    if (textureFillsTunnel) {
        AddTriangle(n - 7, n - 3, n - 2);
        AddTriangle(n - 7, n - 2, n - 6);
    } else {
        AddTriangle(n - 8, n - 3, n - 7);
        AddTriangle(n - 8, n - 4, n - 3);
        AddTriangle(n - 6, n - 2, n - 1);
        AddTriangle(n - 6, n - 1, n - 5);
    }
    // The draw starts at 0.01, so a dropChance of 0 places nothing. PlaceDrop reads the last eight
    // points, so the new row must already be in.
    if (canAddDrop && random.range_float(0.01f, 1.0f) <= dropChance) PlaceDrop();
    tunnelDirection = left ? Direction::Right : Direction::Left;
    tunnelSizes.push_back(size);
}

void GameManager::PlaceDrop() {
    const int n = static_cast<int>(tunnelVertices.size());
    const Vec2 a = world_point(n - 7), b = world_point(n - 6), P = world_point(n - 3), Q = world_point(n - 2);
    // Turning a left-climbing segment by -45 degrees, or a right-climbing one by 45, stands it
    // upright: its walls become two fixed x values and the drop's point can be drawn from a plain
    // box.
    const float theta = P.x < a.x ? -45.0f : 45.0f;
    auto turned = [theta](Vec2 p) { return rotated(p, theta); };
    engine::GameObject& object = dropObjectPool.GetObject();
    Drop& drop = *object.get_component<Drop>();
    const float k = drop.CollisionSize();
    engine::Random& random = engine::game_random();
    // Size 8 and padding 6 keep the centre 10 from each wall, so a corridor 40 wide leaves a band
    // of 20.
    const float x =
        random.range_float(turned(P).x + k / 2 + dropEdgePadding, turned(Q).x - k / 2 - dropEdgePadding);
    // Between the new row's inner corner and the old row's outer one, which is the straight part
    // between the bends.
    const float y =
        random.range_float(std::min(turned(P).y, turned(Q).y), std::max(turned(a).y, turned(b).y));
    const Vec2 world = rotated({x, y}, -theta);
    object.set_parent(tunnelGameObject);
    object.set_position({world.x, world.y, 0});
    object.set_active(true);
    drops.push_back(&drop);
}

void GameManager::UpdateTunnelPosition(float yAmount) {
    const Vec3 at = tunnelGameObject->local_position();
    tunnelGameObject->set_local_position({0, at.y - yAmount, 0});
    const float h = half_height();
    // Points 5 and 6 are the second row's walls; once both are below the screen, the whole bottom
    // segment is out of sight.
    if (world_point(5).y <= -h && world_point(6).y <= -h) {
        tunnelVertices.erase(tunnelVertices.begin(), tunnelVertices.begin() + 4);
        tunnelUVs.erase(tunnelUVs.begin(), tunnelUVs.begin() + 4);
        tunnelNormals.erase(tunnelNormals.begin(), tunnelNormals.begin() + 4);
        const long group = textureFillsTunnel ? 6 : 12;
        tunnelTriangles.erase(tunnelTriangles.begin(), tunnelTriangles.begin() + group);
        // Old point 4 is now point 0. The drawn mesh needs no refresh here: it holds its own
        // lists, and the remaining points kept their coordinates.
        for (int& index : tunnelTriangles) index -= 4;
    }
    const int n = static_cast<int>(tunnelVertices.size());
    // A row's two wall points differ in height, so the lower one alone must trigger growth.
    if (world_point(n - 3).y <= h || world_point(n - 2).y <= h) {
        AddTunnel(0, true);
        RefreshMesh();
    }
}

void GameManager::RefreshMesh() {
    engine::Mesh3D& mesh = tunnelMesh->mesh;
    mesh.clear();
    mesh.vertices = tunnelVertices;
    mesh.uvs = tunnelUVs;
    mesh.triangles = tunnelTriangles;
    mesh.colors.reserve(tunnelVertices.size());
    for (size_t k = 0; k < tunnelVertices.size(); ++k) {
        // Works because rows are added and removed whole: 0 and 3 are the far points, 1 and 2 the
        // walls.
        const size_t corner = k % 4;
        mesh.colors.push_back(corner == 0 || corner == 3 ? outerColor : wallColor);
    }
    // An inked edge along both walls, drawn over the rock (only the look; the lists stay as they are).
    const int rows = static_cast<int>(tunnelVertices.size()) / 4;
    for (int k = 1; k < rows; ++k) {
        for (int wall = 1; wall <= 2; ++wall) {
            // The strip is shifted sideways, so on a 45 degree wall a width of 4 measures about
            // 2.8 across.
            const float into_rock = wall == 1 ? -edgeWidth : edgeWidth;
            const Vec3 a = tunnelVertices[static_cast<size_t>(4 * (k - 1) + wall)];
            const Vec3 b = tunnelVertices[static_cast<size_t>(4 * k + wall)];
            const int first = static_cast<int>(mesh.vertices.size());
            mesh.vertices.insert(mesh.vertices.end(),
                                 {a, b, {a.x + into_rock, a.y, 0}, {b.x + into_rock, b.y, 0}});
            mesh.colors.insert(mesh.colors.end(), 4, edgeColor);
            mesh.uvs.insert(mesh.uvs.end(), 4, Vec2{});
            mesh.triangles.insert(mesh.triangles.end(),
                                  {first, first + 1, first + 2, first + 1, first + 3, first + 2});
        }
    }
}

bool GameManager::CheckWallCollisions() const {
    const float r = player->get_component<Player>()->CollisionSize();
    const Vec2 ball = player->position().xy();
    const int rows = static_cast<int>(tunnelVertices.size()) / 4;
    for (int k = 1; k < rows; ++k) {
        const bool climbs_right = tunnelVertices[4 * k + 2].x > tunnelVertices[4 * k - 2].x;
        // Relative to the tunnel the ball climbs on a diagonal, so in a segment climbing right it
        // either runs parallel to the walls or nears the left one; a segment climbing left mirrors
        // this.
        const int wall = climbs_right ? 1 : 2;  // the left wall, else the right one
        if (rules::wall_hit(world_point(4 * k + wall), world_point(4 * (k - 1) + wall), ball, r)) return true;
    }
    return false;
}

void GameManager::SetupBackground() {
    engine::GameObject& background =
        engine::Engine::current().create_object("backgound_mesh", &gameCamera->game_object());
    // Relative to the camera: with that at z -10 the background lies at 10, behind the tunnel at
    // 0.
    background.set_local_position({0, 0, 20});
    background.set_local_scale(3);
    bkgMesh = &background.add_component<engine::MeshRenderer3D>();
    bkgMesh->camera = gameCamera;
    // A zero direction leaves the offset alone but builds the first tiles; bkgMesh must already be
    // set.
    UpdateBkgMaterialOffsets({0, 0});
}

void GameManager::UpdateBkgMaterialOffsets(Vec2 direction) {
    bkgOffset += direction * (bkgMoveSpeed * engine::delta_time());
    // The quad's texture repeats as whole tiles of a two-colour chequer, moved by the offset's fraction
    // of a tile.
    const float W = world_width(), h = half_height();
    // A half height of 480 and 12 repeats give tiles of 80, before the object's scale. A width of
    // 540 then takes 7 columns, and the extra column and row fill the strip that the shift opens.
    const float tile = 2 * h / bkgRepeatSize;
    const int columns = static_cast<int>(std::ceil(W / tile)) + 1,
              rows = static_cast<int>(std::ceil(bkgRepeatSize)) + 1;
    // Rounding down keeps the shift between 0 and one tile for negative offsets too: -0.25 gives
    // whole -1 and a shift of 0.75 tile.
    const float whole_x = std::floor(bkgOffset.x), whole_y = std::floor(bkgOffset.y);
    const float shift_x = (bkgOffset.x - whole_x) * tile, shift_y = (bkgOffset.y - whole_y) * tile;
    engine::Mesh3D& mesh = bkgMesh->mesh;
    mesh.clear();
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            const float x0 = -W / 2 + static_cast<float>(column) * tile - shift_x;
            const float y0 = -h + static_cast<float>(row) * tile - shift_y;
            const int first = static_cast<int>(mesh.vertices.size());
            mesh.vertices.insert(
                mesh.vertices.end(),
                {{x0, y0 + tile, 0}, {x0 + tile, y0 + tile, 0}, {x0, y0, 0}, {x0 + tile, y0, 0}});
            mesh.uvs.insert(mesh.uvs.end(), {{0, 0}, {1, 0}, {0, 1}, {1, 1}});
            // The tiles' two colours alternate like a chequer fixed to the scrolling texture.
            const long long parity = static_cast<long long>(column) + static_cast<long long>(row) +
                                     static_cast<long long>(whole_x) + static_cast<long long>(whole_y);
            mesh.colors.insert(mesh.colors.end(), 4, bkgColors[static_cast<size_t>(parity & 1)]);
            mesh.triangles.insert(mesh.triangles.end(),
                                  {first, first + 2, first + 1, first + 1, first + 2, first + 3});
        }
    }
}

}  // namespace TunnelGame
