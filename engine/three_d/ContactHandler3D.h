#pragma once
// What a component implements to hear of the 3-D layer's box contacts on its
// own object; implement only the calls you need.
namespace engine {

class BoxCollider3D;

class ContactHandler3D {
  public:
    virtual ~ContactHandler3D() = default;
    virtual void on_contact_enter_3d(BoxCollider3D& /*other*/) {}
    virtual void on_contact_exit_3d(BoxCollider3D& /*other*/) {}
};

}  // namespace engine
