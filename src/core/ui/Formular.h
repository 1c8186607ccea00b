#pragma once

class QObject;

namespace formular {

// Designer turns an array element's name "txt_UrlaubVon(3)" into "txt_UrlaubVon_3_"; this gives every
// such child of `wurzel` its real name back, so that it is found as the program names it.
void namenAnpassen(QObject* wurzel);

} // namespace formular
