// Registers Doll_Persistence with the engine so scene data can name it.
#include "state/doll_persistence.h"
