// Renders the program's SVG icon to the PNG sizes of the hicolor theme, for desktops and menus
// that do not draw SVG themselves.
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <cstdio>

int main(int argc, char* argv[])
{
    if (argc < 4) {
        std::fprintf(stderr, "Aufruf: tavinor-symbolbilder SYMBOL.svg ZIELORDNER GRÖSSE...\n");
        return 2;
    }
    // A QImage needs no application object and no display, so this runs on any build machine.
    QSvgRenderer svg(QString::fromLocal8Bit(argv[1]));
    if (!svg.isValid()) {
        std::fprintf(stderr, "Kein gültiges SVG: %s\n", argv[1]);
        return 1;
    }
    const QDir ziel(QString::fromLocal8Bit(argv[2]));
    for (int i = 3; i < argc; ++i) {
        const int groesse = QByteArray(argv[i]).toInt();
        if (groesse <= 0)
            return 2;
        QImage bild(groesse, groesse, QImage::Format_ARGB32_Premultiplied);
        bild.fill(Qt::transparent);
        QPainter maler(&bild);
        maler.setRenderHint(QPainter::Antialiasing);
        svg.render(&maler);
        maler.end();
        const QString datei = ziel.filePath(QStringLiteral("tavinor-%1.png").arg(groesse));
        if (!bild.save(datei, "PNG")) {
            std::fprintf(stderr, "Nicht gespeichert: %s\n", qPrintable(datei));
            return 1;
        }
    }
    return 0;
}
