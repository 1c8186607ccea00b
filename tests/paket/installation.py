#!/usr/bin/env python3
"""Installs the build tree with `cmake --install` into a temporary DESTDIR (prefix /usr, as the Debian
package does) and checks the installed files: programs, desktop entry, icons and the MIME type."""

import argparse
import configparser
import os
import shutil
import struct
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

MIME_NS = "{http://www.freedesktop.org/standards/shared-mime-info}"
MIME_TYPE = "application/x-tavinor-upd"
SYMBOLGROESSEN = (16, 24, 32, 48, 64, 128, 256)

fehler = []


def pruefen(bedingung, text):
    if not bedingung:
        fehler.append(text)
    return bedingung


def ausfuehren(befehl, **kw):
    return subprocess.run(befehl, capture_output=True, text=True, timeout=60, **kw)


def ohne_bildschirm():
    # A platform that cannot start aborts any program that touches the window system.
    umgebung = {k: v for k, v in os.environ.items() if k not in ("DISPLAY", "WAYLAND_DISPLAY")}
    umgebung["QT_QPA_PLATFORM"] = "xcb"
    return umgebung


def desktop_eintrag(pfad, bin_ordner):
    if shutil.which("desktop-file-validate"):
        r = ausfuehren(["desktop-file-validate", pfad])
        pruefen(r.returncode == 0 and not r.stdout.strip(), f"desktop-file-validate: {r.stdout}{r.stderr}")
    else:
        fehler.append("desktop-file-validate fehlt (Paket desktop-file-utils, scripts/install-deps.sh)")
    ini = configparser.ConfigParser(interpolation=None, strict=True)
    ini.optionxform = str
    ini.read(pfad, encoding="utf-8")
    e = ini["Desktop Entry"]
    pruefen(e.get("Type") == "Application", "Type ist nicht Application")
    pruefen(e.get("Exec") == "tavinor %f", f"Exec: {e.get('Exec')}")
    pruefen(e.get("Icon") == "tavinor", f"Icon: {e.get('Icon')}")
    pruefen("Office" in e.get("Categories", "").split(";"), f"Categories: {e.get('Categories')}")
    pruefen(MIME_TYPE in e.get("MimeType", "").split(";"), f"MimeType: {e.get('MimeType')}")
    pruefen("Abwesenheit" in e.get("GenericName", "") and "Urlaub" in e.get("Comment", ""),
            "Name und Kommentar sind nicht deutsch")
    # The program Exec names is the one installed beside it.
    pruefen(os.access(os.path.join(bin_ordner, e.get("Exec").split()[0]), os.X_OK), "Exec zeigt auf kein Programm")


def png_groesse(pfad):
    with open(pfad, "rb") as f:
        kopf = f.read(24)
    if kopf[:8] != b"\x89PNG\r\n\x1a\n" or kopf[12:16] != b"IHDR":
        return None
    return struct.unpack(">II", kopf[16:24])


def mime_typ(pfad, cli, arbeitsordner, share):
    wurzel = ET.parse(pfad).getroot()
    typen = wurzel.findall(f"{MIME_NS}mime-type")
    if not pruefen(len(typen) == 1 and typen[0].get("type") == MIME_TYPE, "MIME-Typ fehlt"):
        return
    typ = typen[0]
    pruefen([g.get("pattern") for g in typ.findall(f"{MIME_NS}glob")] == ["*.upd"], "glob *.upd fehlt")
    treffer = typ.findall(f"{MIME_NS}magic/{MIME_NS}match")
    if not pruefen(len(treffer) == 1, "magic fehlt"):
        return
    versatz, text = int(treffer[0].get("offset")), treffer[0].get("value").encode("ascii")

    # The magic must match a database as the program writes it, and not one of another kind.
    datei = os.path.join(arbeitsordner, "Neue Firma.upd")
    r = ausfuehren([cli, "create", datei])
    if pruefen(r.returncode == 0, f"tavinor-cli create: {r.stderr}"):
        with open(datei, "rb") as f:
            inhalt = f.read()
        pruefen(inhalt[versatz:versatz + len(text)] == text,
                f"Kennung nicht bei {versatz}: {inhalt[versatz:versatz + len(text)]!r}")

    # shared-mime-info compiles the package as a desktop does after the installation.
    if not shutil.which("update-mime-database"):
        fehler.append("update-mime-database fehlt (Paket shared-mime-info, scripts/install-deps.sh)")
        return
    mime = os.path.join(arbeitsordner, "mime")
    shutil.copytree(os.path.join(share, "mime"), mime)
    r = ausfuehren(["update-mime-database", mime])
    if pruefen(r.returncode == 0 and "Error" not in r.stderr, f"update-mime-database: {r.stderr}"):
        with open(os.path.join(mime, "globs2"), encoding="utf-8") as f:
            pruefen(f":{MIME_TYPE}:*.upd" in f.read(), "globs2 ohne *.upd")
        with open(os.path.join(mime, "magic"), "rb") as f:
            pruefen(text in f.read(), "magic ohne Kennung")


def main():
    a = argparse.ArgumentParser()
    a.add_argument("--cmake", required=True)
    a.add_argument("--build", required=True)
    a.add_argument("--version", required=True)
    args = a.parse_args()

    with tempfile.TemporaryDirectory(prefix="tavinor-installation-") as tmp:
        ziel = os.path.join(tmp, "ziel")
        umgebung = dict(os.environ, DESTDIR=ziel)
        r = ausfuehren([args.cmake, "--install", args.build, "--prefix", "/usr"], env=umgebung)
        if r.returncode != 0:
            print(r.stdout, r.stderr, sep="\n")
            return 1
        usr = os.path.join(ziel, "usr")
        bin_ordner, share = os.path.join(usr, "bin"), os.path.join(usr, "share")

        for programm in ("tavinor", "tavinor-cli"):
            pruefen(os.access(os.path.join(bin_ordner, programm), os.X_OK), f"bin/{programm} fehlt")
        desktop = os.path.join(share, "applications", "tavinor.desktop")
        mime = os.path.join(share, "mime", "packages", "tavinor.xml")
        svg = os.path.join(share, "icons", "hicolor", "scalable", "apps", "tavinor.svg")
        for datei in (desktop, mime, svg,
                      os.path.join(share, "icons", "hicolor", "scalable", "mimetypes",
                                   "application-x-tavinor-upd.svg")):
            pruefen(os.path.isfile(datei), f"{os.path.relpath(datei, ziel)} fehlt")
        if fehler:
            print("\n".join(fehler))
            return 1

        desktop_eintrag(desktop, bin_ordner)
        pruefen(ET.parse(svg).getroot().tag == "{http://www.w3.org/2000/svg}svg", "tavinor.svg ist kein SVG")
        for g in SYMBOLGROESSEN:
            png = os.path.join(share, "icons", "hicolor", f"{g}x{g}", "apps", "tavinor.png")
            pruefen(os.path.isfile(png) and png_groesse(png) == (g, g), f"{g}x{g}/apps/tavinor.png fehlt oder falsch")

        # The installed programs run from where they were installed, with no display.
        tavinor, cli = os.path.join(bin_ordner, "tavinor"), os.path.join(bin_ordner, "tavinor-cli")
        r = ausfuehren([tavinor, "--version"], env=ohne_bildschirm())
        pruefen(r.returncode == 0 and r.stdout == f"TAVINOR {args.version}\n",
                f"tavinor --version: {r.returncode} {r.stdout!r} {r.stderr!r}")
        r = ausfuehren([tavinor, "--help"], env=ohne_bildschirm())
        pruefen(r.returncode == 0 and r.stdout.startswith("Aufruf: tavinor "), f"tavinor --help: {r.stdout!r}")
        r = ausfuehren([cli, "--help"])
        pruefen(r.returncode == 0 and "tavinor-cli" in r.stdout, f"tavinor-cli --help: {r.returncode}")

        mime_typ(mime, cli, tmp, share)

    if fehler:
        print("\n".join(fehler))
        return 1
    print("Installation geprüft: Programme, Desktop-Eintrag, Symbole, MIME-Typ")
    return 0


if __name__ == "__main__":
    sys.exit(main())
