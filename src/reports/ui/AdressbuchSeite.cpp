#include "AdressbuchSeite.h"

AdressbuchSeite::AdressbuchSeite(const SeitenKontext& kontext, QWidget* eltern) : Seite(kontext, eltern) {}
