// Shop_Trolley: pushing is built with the trolley work; until then detaching
// changes nothing.
#include "props/shop_trolley.h"

void Shop_Trolley::DetachFromDoll() {}
