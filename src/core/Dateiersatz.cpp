#include "Dateiersatz.h"

#include "Systemfehler.h"

#include <QDir>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace {

mode_t modus(QFileDevice::Permissions r)
{
    mode_t m = 0;
    const std::pair<QFileDevice::Permission, mode_t> tabelle[] = {
        {QFileDevice::ReadOwner, S_IRUSR}, {QFileDevice::WriteOwner, S_IWUSR}, {QFileDevice::ExeOwner, S_IXUSR},
        {QFileDevice::ReadGroup, S_IRGRP}, {QFileDevice::WriteGroup, S_IWGRP}, {QFileDevice::ExeGroup, S_IXGRP},
        {QFileDevice::ReadOther, S_IROTH}, {QFileDevice::WriteOther, S_IWOTH}, {QFileDevice::ExeOther, S_IXOTH}};
    for (const auto& [recht, bit] : tabelle) {
        if (r.testFlag(recht))
            m |= bit;
    }
    return m;
}

} // namespace

Dateiersatz::Dateiersatz(const QString& ziel, QFileDevice::Permissions rechte, bool linkFolgen)
    : m_ziel(ziel), m_rechte(rechte)
{
    if (linkFolgen) {
        const QFileInfo info(ziel);
        if (info.isSymLink() && !info.canonicalFilePath().isEmpty())
            m_ziel = info.canonicalFilePath();
    }
}

Dateiersatz::~Dateiersatz()
{
    verwerfen();
}

bool Dateiersatz::oeffnen()
{
    const QFileInfo info(m_ziel);
    const QString ordner = info.absolutePath();
    // O_EXCL | O_NOFOLLOW: a name somebody planted meanwhile is never written through.
    for (int versuch = 0; versuch < 20; ++versuch) {
        const QString name =
            QDir(ordner).filePath(QStringLiteral(".%1.%2.neu")
                                      .arg(info.fileName())
                                      .arg(QRandomGenerator::global()->generate(), 8, 16, QLatin1Char('0')));
        const QByteArray lokal = QFile::encodeName(name);
        const int fd = ::open(lokal.constData(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (fd < 0) {
            if (errno == EEXIST)
                continue;
            m_fehler = systemfehler::mitPfad(ordner, errno);
            return false;
        }
        m_name = name;
        if (!m_temp.open(fd, QIODevice::ReadWrite | QIODevice::Unbuffered, QFileDevice::AutoCloseHandle)) {
            ::close(fd);
            ::unlink(lokal.constData());
            m_name.clear();
            m_fehler = systemfehler::mitPfad(name, EIO);
            return false;
        }
        // The permissions before any content; a mode the system refuses stays at the private 0600.
        ::fchmod(fd, modus(m_rechte));
        return true;
    }
    m_fehler = systemfehler::mitPfad(ordner, EEXIST);
    return false;
}

bool Dateiersatz::schreiben(const char* daten, qint64 laenge)
{
    if (!m_temp.isOpen()) {
        m_fehler = systemfehler::mitPfad(m_ziel, EBADF);
        return false;
    }
    while (laenge > 0) {
        const ssize_t n = ::write(m_temp.handle(), daten, static_cast<size_t>(laenge));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            m_fehler = systemfehler::mitPfad(m_ziel, errno);
            return false;
        }
        daten += n;
        laenge -= n;
    }
    return true;
}

bool Dateiersatz::uebernehmen(bool ersetzen)
{
    if (!m_temp.isOpen()) {
        m_fehler = systemfehler::mitPfad(m_ziel, EBADF);
        return false;
    }
    // On the disk before the name points at it: a crash after the rename never finds an empty file.
    if (::fsync(m_temp.handle()) != 0) {
        m_fehler = systemfehler::mitPfad(m_ziel, errno);
        verwerfen();
        return false;
    }
    const QByteArray von = QFile::encodeName(m_name);
    const QByteArray nach = QFile::encodeName(m_ziel);
    // link() gives the name only when nothing holds it yet, also on network file systems.
    const bool gestellt =
        ersetzen ? ::rename(von.constData(), nach.constData()) == 0 : ::link(von.constData(), nach.constData()) == 0;
    if (!gestellt) {
        m_fehler = systemfehler::mitPfad(m_ziel, errno);
        verwerfen();
        return false;
    }
    if (!ersetzen)
        ::unlink(von.constData());
    m_temp.close();
    m_fertig = true;
    // The folder's entry on the disk too.
    const QByteArray ordner = QFile::encodeName(QFileInfo(m_ziel).absolutePath());
    const int dfd = ::open(ordner.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dfd >= 0) {
        ::fsync(dfd);
        ::close(dfd);
    }
    return true;
}

void Dateiersatz::verwerfen()
{
    if (m_fertig || m_name.isEmpty())
        return;
    m_temp.close();
    ::unlink(QFile::encodeName(m_name).constData());
    m_fertig = true;
}
