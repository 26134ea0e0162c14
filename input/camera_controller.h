#pragma once
// Camera_Controller: moves the side-on camera (its own scene object) across
// scenes wider than the screen. It lives for the run of the game as a
// singleton on the camera's persistent object.
//
// Three things move the camera: the drag controller's background pan (within
// its own limits), a held character or prop pressed against a screen edge
// (one `cameraPanSpeed` step per raise of the cores' MoveCameraLeft/Right
// events, checked against the limits before the step, so the camera may end
// one step beyond a limit), and the character drawer's half-second glide
// between camera y 0 (closed) and -5.2 (open), run in the fixed step.
//
// On every scene load it takes the new level's 4:3 limits and puts the camera
// at the entry position for the level the player came from (levels 1 to 5;
// any other level keeps the previous limits and position), then narrows the
// limits for the display's aspect ratio. Entry positions set x and y; the
// camera's z is always -100.
//
// A level has one entry position for each way in, but a car parks wherever its
// level's author put it, often far from where people on foot come in. So a
// trip by car opens on the car instead: when the drive button has marked the
// load (`arrivingByCar`) and the new level has a car of the colour driven, the
// camera's x becomes the car's, held inside the level's limits for this
// display; y stays the entry's. A level without that car keeps its entry
// position. Every other way in is unchanged.
#include "engine/core/component.h"
#include "engine/core/per_run.h"
#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "engine/core/types.h"
#include "input/paint_colour.h"

namespace engine {
class AudioSource;
class BoxCollider2D;
} // namespace engine
class Character_Drawer;
class Input_Controller;

class Camera_Controller : public engine::Component {
    DH_COMPONENT(Camera_Controller, engine::Component)
public:
    static inline engine::RunRef<Camera_Controller> instance;

    static constexpr float kCameraZ = -100.0f;
    static constexpr float kDrawerOpenY = -5.2f;
    /// Lift of the screen-edge colliders while the drawer is open.
    static constexpr float kEdgeColliderLift = 0.4f;

    /// The drag controller; it stores itself here when it is created.
    engine::Ref<Input_Controller> UIManager;
    /// Level before and after the most recent scene load.
    int lastScene = 0;
    int thisScene = 0;

    // Entry positions (scene data): level 1 by the level the player arrives from, then levels 2 to 5.
    engine::Vec3 cameraPosScene01_Splash{0.0f, 0.0f, kCameraZ};
    engine::Vec3 cameraPosScene01_Barn{0.0f, 0.0f, kCameraZ};
    engine::Vec3 cameraPosScene01_House01{0.0f, 0.0f, kCameraZ};
    engine::Vec3 cameraPosScene01_House02{0.0f, 0.0f, kCameraZ};
    engine::Vec3 cameraPosScene02_Barn{0.0f, 0.0f, kCameraZ};
    engine::Vec3 cameraPosScene03_House01{0.0f, 0.0f, kCameraZ};
    engine::Vec3 cameraPosScene04_House02{0.0f, 0.0f, kCameraZ};
    engine::Vec3 cameraPosScene05_Bonus{0.0f, 0.0f, kCameraZ};

    // Camera x limits of each level for a 4:3 screen. Levels 3 to 7 come from
    // the scene data and start as level 1's; levels 6 and 7 are never selected.
    float LeftEdgeBoundaryScene1 = -15.4f, RightEdgeBoundaryScene1 = 66.6f;
    float LeftEdgeBoundaryScene2 = -15.7f, RightEdgeBoundaryScene2 = 52.08f;
    float LeftEdgeBoundaryScene3 = -15.4f, RightEdgeBoundaryScene3 = 66.6f;
    float LeftEdgeBoundaryScene4 = -15.4f, RightEdgeBoundaryScene4 = 66.6f;
    float LeftEdgeBoundaryScene5 = -15.4f, RightEdgeBoundaryScene5 = 66.6f;
    float LeftEdgeBoundaryScene6 = -15.4f, RightEdgeBoundaryScene6 = 66.6f;
    float LeftEdgeBoundaryScene7 = -15.4f, RightEdgeBoundaryScene7 = 66.6f;

    /// The 4:3 limits of the current level.
    float LeftEdgeBoundary4x3 = -15.4f, RightEdgeBoundary4x3 = 66.6f;
    /// Display width over height, as of the last CalculateEdgeBoundaries.
    float ScreenAspectRatio = 0.0f;
    /// Camera x limits of edge motion on the actual display.
    float leftScreenLimit = -15.4f, rightScreenLimit = 66.6f;
    /// World units of one edge-motion step.
    float cameraPanSpeed = 0.1f;

    engine::Ref<engine::BoxCollider2D> leftScreenCollider;  ///< scene data
    engine::Ref<engine::BoxCollider2D> rightScreenCollider; ///< scene data
    /// The drawer object that glides with the camera (scene data).
    engine::Ref<engine::GameObject> CharacterDrawer;
    /// Found among the camera object's children when the controller is created.
    engine::Ref<Character_Drawer> myCD;
    bool drawerIsOpen = false;
    /// Played when the drawer is toggled.
    engine::Ref<engine::AudioSource> myAudioSource;

    // The drawer glide.
    float timeTakenDuringLerp = 0.5f; ///< seconds
    bool _isLerping = false;
    engine::Vec3 _startPosition{0.0f}, _endPosition{0.0f};        ///< camera
    engine::Vec3 CD_startPosition{0.0f}, characterDrawerEND{0.0f}; ///< drawer
    float _timeStartedLerping = 0.0f;

    /// The car the player last drove to another location; written by the scene-change button.
    paintColour CarColour = paintColour::red;
    /// The next scene load is a car trip: set by a drive button, used up by that load.
    bool arrivingByCar = false;

    /// Narrows the current level's 4:3 limits for the display into the screen limits.
    void CalculateEdgeBoundaries();
    /// One edge-motion step, when the camera is not yet past the limit.
    void MoveCameraLeftMethod();
    void MoveCameraRightMethod();
    /// Toggles the drawer with a glide (the drawer button calls this).
    void OpenCharacterDrawer();
    /// Closes an open drawer at once (scene changes).
    void CloseCDInOneFrame();
    /// Lifts the two screen-edge colliders while the drawer is open.
    void MoveScreenCollidersUp(bool moveUp);
    /// Puts the camera at (0, 0, -100); for buttons in the scene data.
    void ResetCameraPosition();
    /// Limits and entry position for the level that has just loaded.
    void OnLevelFinishedLoading();

    void onCreate() override;
    void onEnable() override;
    void onDisable() override;
    void onFixedStep() override;

    static void describe(engine::Describe<Camera_Controller>& d);

private:
    void setDrawerOpen(bool open);
    engine::Event::Id sceneLoaded_ = 0;
    engine::Event::Id dollLeft_ = 0, dollRight_ = 0, propLeft_ = 0, propRight_ = 0;
};
