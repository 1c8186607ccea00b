#include "InfoRecht.h"

#include "core/ui/Farbstreifen.h"
#include "users/Stufen.h"

#include <QDialogButtonBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Lit lines are white on the dark frame, the others grey.
const QString Hell = QStringLiteral("color: white;");
const QString Grau = QStringLiteral("color: #808080;");

} // namespace

InfoRecht::InfoRecht(const Einstellungen& einstellungen, QWidget* eltern) : QDialog(eltern)
{
    setObjectName(QStringLiteral("InfoRecht"));
    setWindowTitle(QStringLiteral("Berechtigungsstufen"));
    auto* l = new QVBoxLayout(this);
    auto* kopf = new Farbstreifen(QStringLiteral(" Berechtigungsstufen"));
    kopf->farbenLesen(einstellungen);
    l->addWidget(kopf);

    auto* rahmen = new QGroupBox(QStringLiteral("Erläuterung"));
    rahmen->setObjectName(QStringLiteral("Frame_Erlaeuterung"));
    rahmen->setAutoFillBackground(true);
    QPalette p = rahmen->palette();
    p.setColor(QPalette::Window, QColor(0, 0, 64));
    p.setColor(QPalette::WindowText, Qt::white);
    rahmen->setPalette(p);
    auto* zeilen = new QVBoxLayout(rahmen);
    int i = 0;
    for (const Stufen::Erlaeuterung& e : Stufen::erlaeuterungen()) {
        auto* zeile = new QLabel(e.text);
        zeile->setObjectName(QStringLiteral("lbl_Stufe(%1)").arg(i++));
        zeile->setWordWrap(true);
        zeile->setStyleSheet(Grau);
        zeilen->addWidget(zeile);
        m_zeilen.push_back(zeile);
    }
    l->addWidget(rahmen, 1);

    auto* knoepfe = new QDialogButtonBox;
    QPushButton* okay = knoepfe->addButton(QStringLiteral("Okay"), QDialogButtonBox::AcceptRole);
    okay->setObjectName(QStringLiteral("cmd_Okay"));
    connect(okay, &QPushButton::clicked, this, &QDialog::accept);
    l->addWidget(knoepfe);
    setMinimumWidth(520);
}

void InfoRecht::Aktuell(int stufe)
{
    const std::optional<std::vector<bool>> hell = Stufen::Aktuell(stufe);
    if (!hell)
        return;
    for (std::size_t i = 0; i < m_zeilen.size(); ++i)
        m_zeilen[i]->setStyleSheet((*hell)[i] ? Hell : Grau);
}

bool InfoRecht::hell(int zeile) const
{
    return m_zeilen.at(static_cast<std::size_t>(zeile))->styleSheet() == Hell;
}
