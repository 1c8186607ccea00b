#include "Hilfefilter.h"

#include "app/HilfeModul.h"
#include "core/Einstellungen.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

namespace {

QString ohneKuerzel(QString text)
{
    // "&&" is a literal ampersand, a single one marks the shortcut letter.
    text.replace(QLatin1String("&&"), QStringLiteral("\x01"));
    text.remove(u'&');
    return text.replace(u'\x01', u'&');
}

} // namespace

Hilfefilter::Hilfefilter(QWidget* fenster, const Einstellungen& einstellungen, Anzeige anzeige)
    : QObject(fenster), m_fenster(fenster), m_einstellungen(einstellungen), m_anzeige(std::move(anzeige))
{
    QCoreApplication::instance()->installEventFilter(this);
}

Hilfefilter::~Hilfefilter()
{
    QCoreApplication::instance()->removeEventFilter(this);
}

std::pair<int, QVariant> Hilfefilter::thema(const QWidget* widget) const
{
    using HilfeModul::Detailquelle;
    for (const QWidget* w = widget; w && w != m_fenster; w = w->parentWidget()) {
        const std::optional<HilfeModul::Zuordnung> z = HilfeModul::zuordnung(w->objectName());
        if (!z)
            continue;
        switch (z->quelle) {
        case Detailquelle::Keine:
            return {z->thema, {}};
        case Detailquelle::Index:
            return {z->thema, HilfeModul::arrayIndex(w->objectName())};
        case Detailquelle::Zahl:
            return {z->thema, z->zahl};
        case Detailquelle::Eigenschaft: {
            const QObject* quelle = z->bezug.isEmpty() ? w : m_fenster->findChild<QObject*>(z->bezug);
            if (!quelle)
                return {z->thema, {}};
            const QVariant wert = quelle->property(z->eigenschaft.toUtf8().constData());
            if (z->eigenschaft == QLatin1String("text"))
                return {z->thema, ohneKuerzel(wert.toString())};
            return {z->thema, wert};
        }
        case Detailquelle::Einstellung:
            return {z->thema, m_einstellungen.EinstellungLesen(z->bezug, z->eigenschaft, QStringLiteral("0"))};
        }
    }
    return {0, {}};
}

bool Hilfefilter::eventFilter(QObject* objekt, QEvent* ereignis)
{
    const QEvent::Type typ = ereignis->type();
    // Enter reaches every widget the pointer enters, the innermost last; mouse moves would also reach the
    // parents of a control that ignores them and overwrite its text.
    if (typ != QEvent::Enter && typ != QEvent::Leave)
        return false;
    if (!objekt->isWidgetType())
        return false;
    const auto* w = static_cast<QWidget*>(objekt);
    if (w->window() != m_fenster)
        return false;
    // Leaving a control for the one around it gives no enter event there: show what lies around.
    const QWidget* unter = typ == QEvent::Leave ? w->parentWidget() : w;
    if (!unter)
        return false;
    const auto [nummer, detail] = thema(unter);
    // Looked up once: every hover passes here.
    if (!m_jahrgang)
        m_jahrgang = m_fenster->findChild<QObject*>(QLatin1String(HilfeModul::JahrgangSteuerelement));
    m_anzeige(nummer, detail, m_jahrgang ? m_jahrgang->property("currentText").toString() : QString());
    return false;
}
