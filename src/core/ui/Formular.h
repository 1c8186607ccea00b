#pragma once

class QObject;
class QWidget;

namespace formular {

// Designer turns an array element's name "txt_UrlaubVon(3)" into "txt_UrlaubVon_3_"; this gives every
// such child of `wurzel` its real name back, so that it is found as the program names it.
void namenAnpassen(QObject* wurzel);

// Every line edit under `wurzel` without a validator of its own refuses control characters, typed or pasted:
// a name or a note must not carry them into the file, the lists and the printouts.
void steuerzeichenAbweisen(QWidget* wurzel);

} // namespace formular
