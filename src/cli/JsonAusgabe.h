#pragma once

#include "core/KopfDatensatz.h"
#include "core/PersonDatensatz.h"

#include <QJsonObject>

// Records as JSON, driven by the field table: keys are the field names, texts decoded and trimmed,
// scrambled texts unscrambled, the empty date null, arrays in index order. Passwords and reserved
// fields are left out.
namespace JsonAusgabe {

QJsonObject kopf(const KopfDatensatz& kopf);
QJsonObject person(const PersonDatensatz& person);

// "2026-04-03T00:00:00", or null for the empty date.
QJsonValue datum(const QDateTime& datum);

} // namespace JsonAusgabe
