/*
 * Pays out the whole prop list on request and, from the frame update, reveals a machine that
 * starts hidden; the two paths share no state.
 */
#include "locations/hotel_atm.h"

#include "engine/anim/animator.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/collider.h"

void HOTEL_Ad_ATM::MoneyMoneyMoney() { dispenseWholeList(moneyProps, myPE, "MoneyMoneyMoney()"); }

void HOTEL_Ad_ATM::onUpdate() {
    if (!buttonIsHidden) return;
    if (myAnimator) myAnimator->setEnabled(true);
    if (myCollider) myCollider->setEnabled(true);
    if (myPESparkles) myPESparkles->play();
    // Cleared even when some references are empty, so the reveal runs once per setting of the flag
    // and the sparkles are not restarted every frame.
    buttonIsHidden = false;
}

void HOTEL_Ad_ATM::describe(engine::Describe<HOTEL_Ad_ATM>& d) {
    d.field("moneyProps", &HOTEL_Ad_ATM::moneyProps);
    d.field("myPE", &HOTEL_Ad_ATM::myPE);
    d.field("myPESparkles", &HOTEL_Ad_ATM::myPESparkles);
    d.field("myAnimator", &HOTEL_Ad_ATM::myAnimator);
    d.field("myCollider", &HOTEL_Ad_ATM::myCollider);
    d.field("buttonIsHidden", &HOTEL_Ad_ATM::buttonIsHidden);
    d.op("MoneyMoneyMoney", &HOTEL_Ad_ATM::MoneyMoneyMoney);
}
