#pragma once

#include <QString>
#include <QStringList>

// The phrase list of a text box: texts confirmed once, offered again later. The leave reasons keep
// theirs in the file "Freistellungsgrund.set", outside the database; where it lies is the caller's choice.
// The file is UTF-8 text, one phrase per line. A missing or unreadable file is an empty list: the list
// is a convenience and never stops a page.
class Phrasenliste
{
public:
    static inline const QString FreistellungsgrundDatei = QStringLiteral("Freistellungsgrund.set");
    // The company texts of the request forms.
    static inline const QString FirmennameDatei = QStringLiteral("Firmenname.set");

    explicit Phrasenliste(QString pfad);

    const QString& pfad() const { return m_pfad; }
    // The phrases in the order they were first confirmed, each once, without empty lines.
    QStringList lesen() const;
    // Adds a confirmed text (trimmed; line breaks become blanks) unless it is empty or already listed,
    // and writes the list. False when the file could not be written; the list is then as before.
    bool hinzufuegen(const QString& text);
    // Replaces the whole list. False when the file could not be written.
    bool schreiben(const QStringList& phrasen) const;

private:
    QString m_pfad;
};
