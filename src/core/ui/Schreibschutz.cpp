#include "Schreibschutz.h"

#include "Datumsfeld.h"
#include "Fensterdienste.h"
#include "core/Verbindungsstand.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>

namespace {

bool istEingabe(const QWidget* w)
{
    if (qobject_cast<const QLineEdit*>(w) || qobject_cast<const QTextEdit*>(w) ||
        qobject_cast<const QPlainTextEdit*>(w) || qobject_cast<const QComboBox*>(w) ||
        qobject_cast<const QAbstractSpinBox*>(w))
        return true;
    // Tick boxes and options; push buttons follow the enabling table themselves.
    const auto* knopf = qobject_cast<const QAbstractButton*>(w);
    return knopf && knopf->isCheckable();
}

// Keys that move or copy but change nothing.
bool aendertNichts(const QKeyEvent* taste)
{
    switch (taste->key()) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Home:
    case Qt::Key_End:
    case Qt::Key_Escape:
        return true;
    default:
        break;
    }
    if (taste->matches(QKeySequence::Copy) || taste->matches(QKeySequence::SelectAll))
        return true;
    return taste->text().isEmpty() && taste->key() != Qt::Key_Backspace && taste->key() != Qt::Key_Delete;
}

} // namespace

Schreibschutz::Schreibschutz(Fensterdienste& fenster, QWidget* bereich)
    : QObject(bereich), m_fenster(fenster), m_bereich(bereich)
{
}

QString Schreibschutz::hinweisText(int stufe)
{
    return QStringLiteral("Keine Berechtigung: Änderungen erfordern Stufe %1.").arg(stufe);
}

void Schreibschutz::ausnehmen(QWidget* widget)
{
    m_ausnahmen.append(widget);
}

bool Schreibschutz::ausgenommen(const QWidget* widget) const
{
    for (const QPointer<QWidget>& a : m_ausnahmen) {
        if (a && (a == widget || a->isAncestorOf(widget)))
            return true;
    }
    // An editable list's own line belongs to the list.
    return qobject_cast<const QLineEdit*>(widget) && qobject_cast<const QComboBox*>(widget->parentWidget());
}

void Schreibschutz::setzen(const Verbindungsstand& stand, const QString& funktion)
{
    const bool sperren = stand.verbunden() && !stand.frei(funktion);
    m_stufe = stand.stufe(funktion);
    if (!sperren) {
        aufheben();
        return;
    }
    m_aktiv = true;
    anwenden();
}

void Schreibschutz::aufheben()
{
    m_aktiv = false;
    for (const QPointer<QWidget>& w : std::as_const(m_nurLesenGesetzt)) {
        if (auto* feld = qobject_cast<QLineEdit*>(w.data()))
            feld->setReadOnly(false);
        else if (auto* text = qobject_cast<QTextEdit*>(w.data()))
            text->setReadOnly(false);
        else if (auto* klar = qobject_cast<QPlainTextEdit*>(w.data()))
            klar->setReadOnly(false);
    }
    for (const QPointer<QWidget>& w : std::as_const(m_abgeschaltet)) {
        if (w)
            w->setEnabled(true);
    }
    m_nurLesenGesetzt.clear();
    m_abgeschaltet.clear();
    for (Datumsfeld* d : m_bereich->findChildren<Datumsfeld*>())
        d->setCursor(Qt::PointingHandCursor);
}

void Schreibschutz::anwenden()
{
    if (!m_aktiv)
        return;
    for (QWidget* w : m_bereich->findChildren<QWidget*>()) {
        if (istEingabe(w) && !ausgenommen(w))
            sperren(w);
    }
}

void Schreibschutz::sperren(QWidget* w)
{
    if (!m_beobachtet.contains(w)) {
        m_beobachtet.insert(w);
        w->installEventFilter(this);
        connect(w, &QObject::destroyed, this, [this](QObject* o) { m_beobachtet.remove(o); });
    }
    if (auto* datum = qobject_cast<Datumsfeld*>(w)) {
        // Always read-only; only the picker must stay shut, and the pointer says so.
        datum->setCursor(Qt::ArrowCursor);
        return;
    }
    auto nurLesen = [&](auto* feld) {
        if (!feld->isReadOnly()) {
            feld->setReadOnly(true);
            m_nurLesenGesetzt.append(w);
        }
    };
    if (auto* feld = qobject_cast<QLineEdit*>(w))
        nurLesen(feld);
    else if (auto* text = qobject_cast<QTextEdit*>(w))
        nurLesen(text);
    else if (auto* klar = qobject_cast<QPlainTextEdit*>(w))
        nurLesen(klar);
    else if (!w->testAttribute(Qt::WA_ForceDisabled)) {
        // Not disabled by the page itself (a disabled frame around it does not count).
        w->setEnabled(false);
        m_abgeschaltet.append(w);
    }
}

bool Schreibschutz::melden()
{
    if (!m_aktiv)
        return false;
    m_fenster.HinweisZeigen(hinweisText(m_stufe));
    return true;
}

bool Schreibschutz::eventFilter(QObject* objekt, QEvent* ereignis)
{
    if (!m_aktiv)
        return QObject::eventFilter(objekt, ereignis);
    switch (ereignis->type()) {
    case QEvent::KeyPress:
        if (aendertNichts(static_cast<QKeyEvent*>(ereignis)))
            break;
        melden();
        return true;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        // A disabled box still hears the click here: it is told why nothing happens.
        if (!static_cast<QWidget*>(objekt)->isEnabled() || qobject_cast<Datumsfeld*>(objekt)) {
            melden();
            return qobject_cast<Datumsfeld*>(objekt) != nullptr;
        }
        break;
    case QEvent::MouseButtonRelease:
        // The release opens a date field's picker.
        if (qobject_cast<Datumsfeld*>(objekt))
            return true;
        break;
    default:
        break;
    }
    return QObject::eventFilter(objekt, ereignis);
}
