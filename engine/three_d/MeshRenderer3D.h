#pragma once
// Draws its object's mesh through a camera: every triangle projected onto the
// canvas with its vertices' colours (times the graphic's colour) and texture
// points in the sprite, the farther triangles first (or in the mesh's order),
// each cut to the camera's viewport. It draws in the object tree's order like any graphic and takes no
// taps.
#include "engine/sprite/Sprite.h"
#include "engine/three_d/Mesh3D.h"
#include "engine/ui/Graphic.h"

namespace engine {

class Camera3D;

class MeshRenderer3D : public Graphic {
  public:
    MeshRenderer3D() { raycast_target = false; }

    Mesh3D mesh;
    Camera3D* camera = nullptr;  // nothing is drawn without one
    Sprite sprite;               // empty: colours only
    // Leaves out triangles whose corners turn clockwise on the screen.
    bool cull_back_faces = false;
    // Draws the triangles in the mesh's own order instead of the farther first: for a mesh of solids
    // its owner has put in drawing order, where one big face's middle would sort wrongly against a
    // small one's.
    bool keep_mesh_order = false;

    void draw(DrawList& list) const override;
};

class GameObject;
// A renderer on `object` that shows the whole sprite on a flat square of `size` world units through
// `camera`.
MeshRenderer3D& add_sprite_quad(GameObject& object, Camera3D& camera, Sprite sprite, float size);

}  // namespace engine
