#include "core/ui/Seite.h"
#include "absences/ui/Datumsform.h"
