#pragma once
// Selectable: a drag for one pointer that works on its own, through the
// pointer notifications on the object's collider, beside the multi-touch drag
// controller. While held the object is enlarged and drawn on "Selected"; it
// follows the pointer keeping the grip offset it was taken with; on release
// it is put down inside the visible screen (a margin of `padding` from the
// left and right edges, between the bottom of the screen and `ymax`) and
// snaps onto a chair when it is over one (a trigger tagged "Chair").
//
// Scales: only x and y of `newScale` and `oldScale` are applied and the
// object keeps its own z scale, since a z scale of 0 (the defaults' third
// number) would flatten its children's depth and make its transform
// impossible to invert for re-parenting.
//
// Content: the object needs a collider a finger can pick (on a layer the drag
// controller only binds, such as LayerTappable, so the two never move it at
// once) and, to fall after release, a rigid body. Without a main camera the
// screen bounds are not updated and the last ones are used.
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/types.h"
#include "engine/render/sprite_renderer.h"

class Selectable : public engine::Component {
    DH_COMPONENT(Selectable, engine::Component)
  public:
    engine::Vec3 newScale{1.3f, 1.3f, 0.0f}; ///< local scale while held
    engine::Vec3 oldScale{1.0f, 1.0f, 0.0f}; ///< local scale after release
    float padding = 1.0f;                    ///< margin from the left and right screen edges on release
    float ymax = 100.0f;                     ///< upper bound of the release position
    engine::Vec2 leftmost{0.0f},
        rightmost{0.0f}; ///< world points of the screen's lower-left and upper-right corners
    float xmin = 0.0f, xmax = 0.0f, ymin = 0.0f;  ///< release bounds, from the corners
    engine::Vec3 doll_Position_ScreenSpace{0.0f}; ///< the object's screen position at pick-up (x, y, depth)
    float doll_Position_X = 0.0f, doll_Position_Y = 0.0f; ///< pointer minus object, screen pixels, at pick-up
    bool OnChair = false;
    engine::Ref<engine::GameObject> ChairTransform;
    engine::Ref<engine::SpriteRenderer> mySpriteRenderer; ///< the object's picture (scene data)

    void onCreate() override;
    void onPointerDown(const engine::PointerEvent& e) override;
    void onPointerDrag(const engine::PointerEvent& e) override;
    void onPointerUp(const engine::PointerEvent& e) override;
    void onContactBegin(engine::Collider& other) override;
    void onContactEnd(engine::Collider& other) override;

    static void describe(engine::Describe<Selectable>& d);

  private:
    void findScreenCorners();
    void applyScale(engine::Vec3 scale);
};
