#include "Kennworteingabe.h"

#include <QtGlobal>

#include <cstdio>

#ifdef Q_OS_WIN
#include <string>

#include <windows.h>
#else
#include <cerrno>
#include <csignal>
#include <iterator>
#include <termios.h>
#include <unistd.h>
#endif

namespace Kennworteingabe {

namespace {

Ergebnis ohne(const QString& fehler)
{
    return {std::nullopt, fehler};
}

const QString NichtsEingegeben = QStringLiteral("Es wurde kein Kennwort eingegeben.");

QString zuLang()
{
    return QStringLiteral("Das Kennwort ist länger als %1 Zeichen.").arg(MaxLaenge);
}

// Reads through `naechstes` (a byte, or -1 at the end) up to and with the first "\n", or a little more than
// MaxLaenge bytes: a longer line is refused anyway, and an endless input must not fill the memory.
template <class Naechstes> QByteArray zeileLesen(Naechstes naechstes)
{
    QByteArray daten;
    for (;;) {
        const int c = naechstes();
        if (c < 0)
            break;
        daten.append(static_cast<char>(c));
        if (c == '\n' || daten.size() > MaxLaenge + 2)
            break;
    }
    return daten;
}

Ergebnis auswerten(const QByteArray& daten)
{
    const std::optional<QByteArray> zeile = ersteZeile(daten);
    if (!zeile)
        return ohne(NichtsEingegeben);
    const QString kennwort = QString::fromLocal8Bit(*zeile);
    if (kennwort.size() > MaxLaenge)
        return ohne(zuLang());
    return {kennwort, {}};
}

void auffordern(const QString& aufforderung)
{
    std::fputs(aufforderung.toLocal8Bit().constData(), stderr);
    std::fflush(stderr);
}

#ifdef Q_OS_WIN

HANDLE g_konsole = nullptr;
DWORD g_modus = 0;
volatile LONG g_echoAus = 0;

// Ctrl+C or closing the window: the console gets its echo back before the program ends.
BOOL WINAPI abbruch(DWORD)
{
    if (g_echoAus)
        SetConsoleMode(g_konsole, g_modus);
    return FALSE;
}

#else

termios g_gespeichert{};
volatile std::sig_atomic_t g_echoAus = 0;
constexpr int Signale[] = {SIGINT, SIGTERM, SIGHUP, SIGQUIT};

// Interrupted while the echo is off: the terminal gets it back, then the signal does what it would have done.
extern "C" void echoZurueck(int signal)
{
    if (g_echoAus)
        tcsetattr(STDIN_FILENO, TCSANOW, &g_gespeichert);
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

#endif

} // namespace

std::optional<QByteArray> ersteZeile(const QByteArray& daten)
{
    if (daten.isEmpty())
        return std::nullopt;
    const qsizetype ende = daten.indexOf('\n');
    if (ende < 0)
        return daten;
    QByteArray zeile = daten.left(ende);
    if (zeile.endsWith('\r'))
        zeile.chop(1);
    return zeile;
}

Ergebnis ausStandardeingabe()
{
    return auswerten(zeileLesen([] { return std::fgetc(stdin); }));
}

#ifdef Q_OS_WIN

bool standardeingabeIstTerminal()
{
    DWORD modus = 0;
    return GetConsoleMode(GetStdHandle(STD_INPUT_HANDLE), &modus) != 0;
}

Ergebnis vomTerminal(const QString& aufforderung)
{
    const HANDLE konsole = GetStdHandle(STD_INPUT_HANDLE);
    DWORD modus = 0;
    if (!GetConsoleMode(konsole, &modus))
        return ohne(QStringLiteral("Die Standardeingabe ist keine Konsole."));
    g_konsole = konsole;
    g_modus = modus;
    SetConsoleCtrlHandler(abbruch, TRUE);
    g_echoAus = 1;
    SetConsoleMode(konsole,
                   (modus & ~static_cast<DWORD>(ENABLE_ECHO_INPUT)) | ENABLE_LINE_INPUT | ENABLE_PROCESSED_INPUT);
    // The prompt comes once the echo is off: nothing typed after it can show.
    auffordern(aufforderung);
    // The console hands over UTF-16 whatever its code page; the line ends in "\r\n".
    std::wstring zeile;
    bool etwas = false;
    for (;;) {
        wchar_t zeichen = 0;
        DWORD gelesen = 0;
        if (!ReadConsoleW(konsole, &zeichen, 1, &gelesen, nullptr) || gelesen == 0)
            break;
        etwas = true;
        if (zeichen == L'\n')
            break;
        if (zeichen != L'\r')
            zeile.push_back(zeichen);
        if (zeile.size() > static_cast<std::size_t>(MaxLaenge))
            break;
    }
    SetConsoleMode(konsole, modus);
    g_echoAus = 0;
    SetConsoleCtrlHandler(abbruch, FALSE);
    std::fputs("\n", stderr);
    std::fflush(stderr);
    if (!etwas)
        return ohne(NichtsEingegeben);
    const QString kennwort = QString::fromWCharArray(zeile.data(), static_cast<qsizetype>(zeile.size()));
    if (kennwort.size() > MaxLaenge)
        return ohne(zuLang());
    return {kennwort, {}};
}

#else

bool standardeingabeIstTerminal()
{
    return isatty(STDIN_FILENO) == 1;
}

Ergebnis vomTerminal(const QString& aufforderung)
{
    termios alt{};
    if (tcgetattr(STDIN_FILENO, &alt) != 0)
        return ohne(QStringLiteral("Die Standardeingabe ist kein Terminal."));

    g_gespeichert = alt;
    struct sigaction neu
    {
    };
    neu.sa_handler = echoZurueck;
    sigemptyset(&neu.sa_mask);
    struct sigaction vorher[std::size(Signale)];
    for (std::size_t i = 0; i < std::size(Signale); ++i)
        sigaction(Signale[i], &neu, &vorher[i]);

    // Line editing stays, only the echo goes; the line end is echoed below.
    termios ohneEcho = alt;
    ohneEcho.c_lflag &= ~static_cast<tcflag_t>(ECHO | ECHOE | ECHOK | ECHONL);
    g_echoAus = 1;
    const bool aus = tcsetattr(STDIN_FILENO, TCSAFLUSH, &ohneEcho) == 0;
    // The prompt comes once the echo is off: nothing typed after it can show.
    if (aus)
        auffordern(aufforderung);
    const QByteArray daten = aus ? zeileLesen([] {
        unsigned char c = 0;
        for (;;) {
            const ssize_t n = read(STDIN_FILENO, &c, 1);
            if (n == 1)
                return static_cast<int>(c);
            if (n < 0 && errno == EINTR)
                continue;
            return -1;
        }
    })
                                 : QByteArray();
    tcsetattr(STDIN_FILENO, TCSAFLUSH, &alt);
    g_echoAus = 0;
    for (std::size_t i = 0; i < std::size(Signale); ++i)
        sigaction(Signale[i], &vorher[i], nullptr);
    std::fputs("\n", stderr);
    std::fflush(stderr);

    if (!aus)
        return ohne(QStringLiteral("Das Echo des Terminals lässt sich nicht abschalten; das Kennwort wird so nicht "
                                   "gelesen."));
    return auswerten(daten);
}

#endif

} // namespace Kennworteingabe
