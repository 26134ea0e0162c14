/*
 * Registers currentCar by name, the one field the component describes.
 */
#include "characters/env_car.h"

void ENV_Car::describe(engine::Describe<ENV_Car>& d) {
    d.field("currentCar", &ENV_Car::currentCar);
}
