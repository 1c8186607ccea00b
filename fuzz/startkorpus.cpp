// Writes the starting corpus of fuzz_datenbank with the core's own record writers: a header alone,
// one person, a locked file, a truncated file and one too short to open. With a second folder, also
// the starting corpus of fuzz_import: what "tavinor-cli person" prints, as an import, and a few lists.

#include "JsonAusgabe.h"

#include "core/Crypto.h"
#include "core/DatenZugriff.h"
#include "core/Kodierung.h"
#include "core/NeueDatenbank.h"
#include "core/Satzfelder.h"
#include "core/Uhr.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>

#include <cstdio>
#include <cstring>

namespace {

KopfDatensatz kopf()
{
    const FesteUhr uhr(kodierung::datum(2024, 5, 17, 9, 30, 0));
    KopfDatensatz k = NeueDatenbank::kopfErstellen(uhr, QStringLiteral("Korpus"), QStringLiteral("Admin"), 0.25);
    k.AdminName = Crypto::Verschluesseln(QStringLiteral("Admin"));
    k.BenutzerName[0] = Crypto::Verschluesseln(QStringLiteral("Jürgen Weiß"));
    k.BenutzerStufe[0] = 2;
    k.Feiertage[0] = kodierung::datum(2024, 12, 25);
    k.PersonenZaehler = 2;
    return k;
}

PersonDatensatz person(int nr)
{
    PersonDatensatz p;
    p.DatenbankID = 700;
    p.PersonNr = nr;
    p.Name = Crypto::Verschluesseln(QStringLiteral("Müller, Anna %1").arg(nr));
    p.Stammdaten[0] = Crypto::Verschluesseln(QStringLiteral("KST 4711"));
    p.Stammdaten[4] = Crypto::Verschluesseln(QStringLiteral("Köln"));
    p.Email = Crypto::Verschluesseln(QStringLiteral("anna@example.org"));
    p.Urlaubsanspruch[0] = 30.5F;
    p.Geburtstag = kodierung::datum(1975, 2, 28);
    // Before 30.12.1899: negative day with a positive fraction.
    p.Aufnahme = kodierung::datum(1899, 12, 29, 6, 0, 0);
    p.UrlaubVon[0] = kodierung::datum(2024, 7, 1);
    p.UrlaubBis[0] = kodierung::datum(2024, 7, 12);
    p.UrlaubTage[0] = 10.0F;
    p.UrlaubGenehmigt[0] = 1;
    p.KrankVon[0] = kodierung::datum(2024, 2, 5);
    p.KrankBis[0] = kodierung::datum(2024, 2, 6);
    p.KrankGrund[0] = Crypto::Verschluesseln(QStringLiteral("Grippe"));
    p.RoteListeAm[0] = kodierung::datum(2024, 3, 1, 14, 15, 0);
    p.RoteListeGrund[0] = Crypto::Verschluesseln(QStringLiteral("Schulung € Kosten"));
    p.TerminDatum[0] = kodierung::datum(2024, 9, 30, 10, 0, 0);
    p.TerminNachricht[0] = Crypto::Verschluesseln(QStringLiteral("Gespräch"));
    p.FortbildungOrt[0] = QStringLiteral("Straßburg");
    p.DienstreiseZusatz[0] = QStringLiteral("Bahn");
    p.UeberstundenDatum[0] = kodierung::datum(2024, 4, 2);
    p.UeberstundenStunden[0] = 2.25F;
    p.UeberstundenKuerzel[0] = QStringLiteral("UE");
    p.LetzterBenutzer = Crypto::Verschluesseln(QStringLiteral("Admin"));
    for (std::size_t tag = 1; tag <= 5; ++tag)
        p.Arbeitstage[tag] = 1;
    return p;
}

// Header in slot 1, person k in slot k + 1; the file ends after the last record's fields.
QByteArray datei(const KopfDatensatz& k, int personen)
{
    QByteArray inhalt = satzfelder::kopfSchreiben(k);
    for (int nr = 1; nr <= personen; ++nr) {
        inhalt.append(static_cast<qsizetype>(nr) * DatenZugriff::SatzLaenge - inhalt.size(), '\0');
        inhalt.append(satzfelder::personSchreiben(person(nr)));
    }
    return inhalt;
}

bool schreiben(const QDir& ordner, const char* name, const QByteArray& inhalt)
{
    QFile f(ordner.filePath(QString::fromLatin1(name)));
    if (!f.open(QIODevice::WriteOnly) || f.write(inhalt) != inhalt.size()) {
        std::fprintf(stderr, "%s: %s\n", qPrintable(f.fileName()), qPrintable(f.errorString()));
        return false;
    }
    return true;
}

bool importKorpus(const QDir& ordner)
{
    if (!ordner.mkpath(QStringLiteral(".")))
        return false;
    // A whole person as "person" prints it; the lists of a new person are empty.
    PersonDatensatz neu;
    const PersonDatensatz voll = person(1);
    neu.Name = voll.Name;
    neu.Stammdaten = voll.Stammdaten;
    neu.Email = voll.Email;
    neu.Urlaubsanspruch = voll.Urlaubsanspruch;
    neu.Geburtstag = voll.Geburtstag;
    neu.Arbeitstage = voll.Arbeitstage;
    QJsonObject ganz = JsonAusgabe::person(neu);
    ganz.insert(QStringLiteral("Record"), 2);
    QJsonObject zweite = ganz;
    zweite.insert(QStringLiteral("Name"), QStringLiteral("Krause, Tim"));
    const QByteArray liste = QJsonDocument(QJsonArray{ganz, zweite, ganz}).toJson(QJsonDocument::Compact);
    return schreiben(ordner, "person.json", liste) &&
           schreiben(ordner, "namen.json",
                     R"([{"Name":"Meier, Anna"},{"Name":" Krause, Tim "},{"Name":"\u0141ukasz"},{"Name":""}])") &&
           schreiben(ordner, "felder.json",
                     R"([{"Name":"A","Geburtstag":"1980-02-29","VertragBis":null,"Halbtag":[1,0],)"
                     R"("Urlaubsanspruch":[30,2.5,0,1,0],"Einzugsermaechtigung":true,"Zusatz":"x"}])") &&
           schreiben(ordner, "leer.json", "[]");
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2 && argc != 3) {
        std::fprintf(stderr, "Aufruf: %s ORDNER [IMPORTORDNER]\n", argv[0]);
        return 2;
    }
    if (argc == 3 && !importKorpus(QDir(QString::fromLocal8Bit(argv[2]))))
        return 1;
    const QDir ordner(QString::fromLocal8Bit(argv[1]));
    if (!ordner.mkpath(QStringLiteral(".")))
        return 1;

    KopfDatensatz gesperrt = kopf();
    gesperrt.Exklusiv = true;
    gesperrt.ExklusivBenutzer = QStringLiteral("meier");
    gesperrt.ExklusivComputer = QStringLiteral("BUERO-7");

    const QByteArray zwei = datei(kopf(), 2);
    const bool ok = schreiben(ordner, "kopf.upd", datei(kopf(), 0)) &&
                    schreiben(ordner, "person.upd", datei(kopf(), 1)) &&
                    schreiben(ordner, "gesperrt.upd", datei(gesperrt, 1)) &&
                    schreiben(ordner, "abgeschnitten.upd", zwei.left(2 * DatenZugriff::SatzLaenge + 5000)) &&
                    schreiben(ordner, "zukurz.upd", zwei.left(DatenZugriff::MindestLaenge - 1));
    return ok ? 0 : 1;
}
