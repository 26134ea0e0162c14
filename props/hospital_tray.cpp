// HOSPITAL_Tray: built with the holiday dinner; until then the calls change nothing.
#include "props/hospital_tray.h"

void HOSPITAL_Tray::AddContentsOfTrayToPersistence() {}
void HOSPITAL_Tray::RepositionFoodProps() {}
