#include "Tonwiedergabe.h"

#include <QAudioOutput>
#include <QFileInfo>
#include <QMediaPlayer>
#include <QTimer>
#include <QUrl>

#include <utility>

MedienWiedergabe::MedienWiedergabe(QObject* eltern) : QObject(eltern) {}

MedienWiedergabe::~MedienWiedergabe() = default;

void MedienWiedergabe::abspielen(const QString& datei, Fehler fehler)
{
    if (datei.isEmpty() || !QFileInfo(datei).isFile()) {
        if (fehler)
            fehler(QStringLiteral("Die Sounddatei \"%1\" wurde nicht gefunden.").arg(datei));
        return;
    }
    if (!m_spieler) {
        m_spieler = new QMediaPlayer(this);
        m_ausgabe = new QAudioOutput(this);
        m_spieler->setAudioOutput(m_ausgabe);
        connect(m_spieler, &QMediaPlayer::errorOccurred, this,
                [this](QMediaPlayer::Error, const QString& text) { melden(text); });
    }
    // A new sound replaces the one still playing, and the question about its errors.
    m_spieler->stop();
    m_fehler = std::move(fehler);
    m_spieler->setSource(QUrl::fromLocalFile(QFileInfo(datei).absoluteFilePath()));
    m_spieler->play();
}

void MedienWiedergabe::melden(const QString& beschreibung)
{
    if (!m_fehler)
        return;
    // The answer may open a message box: not from inside the player's signal.
    QTimer::singleShot(0, this, [fehler = std::exchange(m_fehler, {}), beschreibung] {
        fehler(beschreibung.isEmpty() ? QStringLiteral("Die Sounddatei kann nicht abgespielt werden.") : beschreibung);
    });
}
