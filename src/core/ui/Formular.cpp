#include "Formular.h"

#include <QLineEdit>
#include <QObject>
#include <QRegularExpression>
#include <QRegularExpressionValidator>
#include <QWidget>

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

void steuerzeichenAbweisen(QWidget* wurzel)
{
    static const QRegularExpression ohne(QStringLiteral("[^\\x{0}-\\x{1f}\\x{7f}-\\x{9f}]*"));
    for (QLineEdit* feld : wurzel->findChildren<QLineEdit*>()) {
        if (!feld->validator())
            feld->setValidator(new QRegularExpressionValidator(ohne, feld));
    }
}

} // namespace formular
