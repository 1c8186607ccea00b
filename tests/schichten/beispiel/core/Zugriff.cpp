#include "persons/Person.h"
