#include "Formular.h"

#include <QObject>
#include <QRegularExpression>

namespace formular {

void namenAnpassen(QObject* wurzel)
{
    static const QRegularExpression element(QStringLiteral("^(.+)_(\\d+)_$"));
    const QList<QObject*> kinder = wurzel->findChildren<QObject*>();
    for (QObject* kind : kinder) {
        const QRegularExpressionMatch m = element.match(kind->objectName());
        if (m.hasMatch())
            kind->setObjectName(QStringLiteral("%1(%2)").arg(m.captured(1), m.captured(2)));
    }
}

} // namespace formular
