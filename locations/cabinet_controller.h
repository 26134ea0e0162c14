#pragma once
// CabinetController: what every location's cabinet controller shares. A
// level's controller owns the closed cabinets of that level (shop shelves,
// kiosks, a canteen, a garden shed, sleeping farm animals). Opening one is a
// one-way step taken once per run of the game: its cover is hidden, its
// collider group (its shelves) switched on, its contents created from
// templates and handed to the persistent prop list, its effects and the
// opening sound played, its unlock button hidden, and its open flag in the
// PERSISTENCE registry set. When the level loads again, the controller's
// first frame reads the flags and shows every open cabinet as open, without
// creating its contents again: those props are persistent and come back
// where the player left them. The covers, collider groups and buttons of open
// cabinets are already put right when the controller is created, because the
// frame a level loads in is drawn before first frames run; the first frame
// then does the whole set-up (the tower's costume reveal included).
//
// Each location's class (TOWN_CabinetController_01, ...) declares its own
// fields under their scene-data names, one public generator per cabinet, and
// lists its cabinets in set-up order through cabinets().
//
// Created props: a copy of each template, at the template's own position and
// rotation, appended to PERSIST_PROPS.allProps and made a child of
// propsParent keeping its world position. Without a propsParent (no
// registry in the scene) the copy stays at the top of the scene; without a
// prop list it is not listed. Either case writes a log line naming the
// controller, since the props would then not outlive the level.
//
// A generator does not look at the open flag: called twice it creates the
// contents twice. The unlock buttons are hidden at the first opening (by the
// controller, or, for the controllers without button fields, by the
// UI_CabinetUnlockButton itself), so a player cannot do that.
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/type_info.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class AudioSource;
class ParticleSystem;
} // namespace engine
class PERSISTENCE;

class CabinetController : public engine::Component {
    DH_COMPONENT(CabinetController, engine::Component)
  public:
    /// One cabinet, as views onto the owning controller's fields.
    struct Cabinet {
        const char* generator = "";                       ///< the operation that opens it
        bool PERSISTENCE::*flag = nullptr;                ///< its open flag in the registry
        engine::Ref<engine::GameObject>* cover = nullptr; ///< hidden when open (sleeping animals on the farm)
        engine::Ref<engine::GameObject>* colliders = nullptr; ///< activated when open; null when it has none
        std::vector<engine::TemplateRef>* props = nullptr;    ///< created at opening, in order
        std::array<engine::Ref<engine::ParticleSystem>*, 2> effects{}; ///< played at opening, in order
        engine::Ref<engine::GameObject>* button = nullptr;             ///< hidden when open; null when none
        bool trays = false; ///< a created HOSPITAL_Tray persists its food
    };

    /// The common parent of all props; copied from PERSISTENCE.PropsParent on the first frame.
    engine::Ref<engine::GameObject> propsParent;
    /// The opening sound, played at every opening.
    engine::Ref<engine::AudioSource> mySE;

    /// Shows every cabinet whose open flag is set as open: cover hidden, colliders
    /// on, unlock button hidden. Creates nothing and plays nothing.
    void SetUpCabinets();

    /// The open flag of the cabinet the named generator opens; false for a name
    /// that is not one of this controller's generators, or without a registry.
    bool cabinetIsOpen(std::string_view generator);

    void onCreate() override;
    void onFirstFrame() override;

    static void describe(engine::Describe<CabinetController>& d);

  protected:
    /// The controller's cabinets, in set-up order.
    virtual std::vector<Cabinet> cabinets() = 0;
    /// The FSM field this controller registers in when created; none by default.
    virtual engine::Ref<engine::Component>* fsmRegistration() { return nullptr; }
    /// Set-up shows a cabinet as: cover, collider group, button (false: cover, button, collider group).
    virtual bool collidersBeforeButton() const { return true; }
    /// Extra steps of one controller after a cabinet opens or is set up as open.
    virtual void afterOpened(std::size_t cabinet) {}

    /// Opens the cabinet at `index` of cabinets() (the steps above).
    void open(std::size_t index);

    /// Registers SetUpCabinets by name (the SCHOOL controllers have no such operation).
    template <class D> static void describeSetUp(engine::Describe<D>& d) {
        d.op("SetUpCabinets", static_cast<void (D::*)()>(&CabinetController::SetUpCabinets));
    }

  private:
    void showOpen(const Cabinet& c);
    void createProps(const Cabinet& c);
};
