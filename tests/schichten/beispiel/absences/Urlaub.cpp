#include "core/ui/Dialoge.h"
