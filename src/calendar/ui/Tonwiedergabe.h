#pragma once

#include <QObject>
#include <QString>

#include <functional>
#include <memory>

class QAudioOutput;
class QMediaPlayer;

// Plays a reminder sound once. The pages ask it to play; tests put a recorder in its place.
class Tonwiedergabe
{
public:
    using Fehler = std::function<void(const QString& beschreibung)>;

    virtual ~Tonwiedergabe() = default;
    // Starts `datei` and returns at once. When the file cannot be played, `fehler` hears why: at once for a
    // missing file, from the event loop for what the player finds.
    virtual void abspielen(const QString& datei, Fehler fehler = {}) = 0;
};

// The media player of Qt Multimedia. It is made on the first sound, so that a start-up without one pays
// nothing for it; a machine without an audio device plays nothing and reports no error.
class MedienWiedergabe : public QObject, public Tonwiedergabe
{
    Q_OBJECT
public:
    explicit MedienWiedergabe(QObject* eltern = nullptr);
    ~MedienWiedergabe() override;

    void abspielen(const QString& datei, Fehler fehler = {}) override;

private:
    void melden(const QString& beschreibung);

    QMediaPlayer* m_spieler = nullptr;
    QAudioOutput* m_ausgabe = nullptr;
    Fehler m_fehler;
};
