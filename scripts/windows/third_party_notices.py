#!/usr/bin/env python3
"""The notices for the Windows program: what it holds of others' work.

The .exe links Qt and the MinGW-w64 runtime statically. Which of their parts
it really holds is read from the linker's map of the .exe; what each part is
and under which licence it stands, from Qt's own attribution files (kept from
Qt's source when Qt for Windows was built) and from Debian's copyright files
of the MinGW-w64 runtime and GCC.

  third_party_notices.py collect QTBASE-SOURCE DEST --source-version V --patches FILE
      keeps Qt's attribution files, the licence files they name and Qt's
      LICENSES folder under DEST, with what source they came from
  third_party_notices.py write --attributions DIR --link-map MAP --program NAME
          --display-name TEXT --version V [--mingw-copyright F] [--gcc-copyright F]
          [--gpl3 F] -o THIRD-PARTY-NOTICES.txt
      writes the notices (UTF-8 with a byte order mark, CR LF), or fails when
      the map shows a part of Qt that no attribution entry accounts for
  third_party_notices.py list --attributions DIR --link-map MAP
      prints the ids of the parts in the .exe, one a line (for tests)
"""

import argparse
import glob
import json
import os
import re
import shutil
import sys

# Evidence that a part of Qt listed in its attribution files is in the .exe:
# the objects (archive members) that hold its code, or `archive:NAME` for a
# whole bundled library. A part none of whose objects the linker took is not
# in the program. Every id in Qt's attribution files must be listed here, so
# that a newer Qt with a part unknown to us stops the build instead of being
# left out of the notices.
EVIDENCE = {
    # QCryptographicHash includes these algorithms' sources.
    "blake2": ["qcryptographichash.cpp.obj"],
    "md4": ["qcryptographichash.cpp.obj"],
    "md5": ["qcryptographichash.cpp.obj"],
    "sha1": ["qcryptographichash.cpp.obj"],
    "sha3_endian": ["qcryptographichash.cpp.obj"],
    "sha3_keccak": ["qcryptographichash.cpp.obj"],
    "rfc6234": ["qcryptographichash.cpp.obj"],
    "doubleconversion": [
        "bignum.cc.obj",
        "bignum-dtoa.cc.obj",
        "cached-powers.cc.obj",
        "double-to-string.cc.obj",
        "fast-dtoa.cc.obj",
        "fixed-dtoa.cc.obj",
        "string-to-double.cc.obj",
        "strtod.cc.obj",
    ],
    "easing": ["qeasingcurve.cpp.obj"],
    "tinycbor": ["qcborstreamreader.cpp.obj", "qcborstreamwriter.cpp.obj"],
    "siphash": ["qhash.cpp.obj"],
    "unicode-character-database": ["qchar.cpp.obj", "qunicodetables.cpp.obj"],
    "unicode-cldr": ["qlocale.cpp.obj", "qtimezoneprivate.cpp.obj"],
    "zlib": ["archive:Qt6BundledZLIB"],
    "pcre2": ["archive:Qt6BundledPcre2"],
    "pcre2-sljit": ["archive:Qt6BundledPcre2"],
    "harfbuzz-ng": ["archive:Qt6BundledHarfbuzz"],
    "freetype": ["archive:Qt6BundledFreetype"],
    "freetype-zlib": ["archive:Qt6BundledFreetype"],
    "freetype-bdf": ["archive:Qt6BundledFreetype"],
    "freetype-pcf": ["archive:Qt6BundledFreetype"],
    "libpng": ["archive:Qt6BundledLibpng"],
    "libjpeg": ["archive:Qt6BundledLibjpeg"],
    "md4c": ["md4c.c.obj"],
    "grayraster": ["qgrayraster.c.obj"],
    "smooth-scaling-algorithm": ["qimagescale.cpp.obj"],
    "xserverhelper": ["qregion.cpp.obj"],
    "aglfn": ["qfontsubset.cpp.obj"],
    "icc-sRGB-color-profile": ["qpdf.cpp.obj"],
    "webgradients": ["qbrush.cpp.obj"],
    "opengl-headers": ["qopengl.cpp.obj", "qopenglfunctions.cpp.obj"],
    "opengl-es2-headers": ["qopengl.cpp.obj", "qopenglfunctions.cpp.obj"],
    "VulkanMemoryAllocator": ["qrhivulkan.cpp.obj"],
    "vulkan-xml-spec": ["qvulkanfunctions.cpp.obj", "qvulkaninstance.cpp.obj"],
    "cycle": ["archive:Qt6Test"],
    "valgrind": ["qbenchmarkvalgrind.cpp.obj"],
    "linuxperf": ["qbenchmarkperfevents.cpp.obj"],
    "forkfd": ["forkfd_qt.cpp.obj"],
    "pixman": ["qdrawhelper_neon.cpp.obj"],
    "qeventdispatcher_cf": ["qeventdispatcher_cf.mm.obj"],
    "cocoa-platform-plugin": ["qcocoaapplication.mm.obj"],
    "xcb-xinput": ["archive:Qt6XcbQpa"],
    "libdbus-1-headers": ["archive:Qt6DBus"],
    "psl": ["archive:Qt6Network"],
    "libpsl": ["archive:Qt6Network"],
    # Never in a program: Qt's build system, its own tests, Android
    # packaging, the WebAssembly platform's fonts.
    "extra-cmake-modules": [],
    "kwin": [],
    "catch2": [],
    "android-native-style": [],
    "android-gradle-wrapper": [],
    "vera_font": [],
    "dejayvu": [],
}

# Licence files that a part's own licence file only points to.
EXTRA_LICENCE_FILES = {
    "freetype": ["docs/FTL.TXT"],
    "grayraster": ["../../3rdparty/freetype/docs/FTL.TXT"],
}

# Qt's modules and plugins as the linker names their archives.
QT_MODULES = {
    "Qt6Core": "Qt Core",
    "Qt6Gui": "Qt GUI",
    "Qt6Widgets": "Qt Widgets",
    "qwindows": "Windows-Plattform (qwindows)",
    "qminimal": "Plattform minimal (qminimal)",
    "qoffscreen": "Plattform offscreen (qoffscreen)",
    "qwindowsvistastyle": "Windows-Stil (qwindowsvistastyle)",
    "qico": "ICO-Bildformat (qico)",
}

# The MinGW-w64 runtime, as the linker names its archives.
GCC_RUNTIME = {"stdc++", "gcc", "gcc_eh", "supc++", "atomic", "quadmath", "ssp"}
WINPTHREADS = {"winpthread", "pthread"}
MINGW_CRT = {"mingw32", "mingwex", "moldname", "msvcrt", "ucrt", "ucrtbase", "mingwthrd"}


def read_attributions(folder):
    """Every attribution entry with the folder of its file, by id."""
    entries = {}
    for path in sorted(glob.glob(os.path.join(folder, "**", "qt_attribution.json"), recursive=True)):
        with open(path, encoding="utf-8") as f:
            # Qt's files hold raw line breaks inside strings.
            data = json.loads(f.read(), strict=False)
        for entry in data if isinstance(data, list) else [data]:
            entry["_dir"] = os.path.dirname(path)
            entries[entry["Id"]] = entry
    return entries


# "archive(member)" at the start of a line; the file that needed it follows
# on the same line when the name is short, else on the next.
MEMBER = re.compile(r"^(\S+?\.a)\(([^()]+)\)(\s|$)")


def read_link_map(path):
    """The archives and archive members the linker took into the .exe."""
    archives = set()
    members = set()
    in_members = False
    with open(path, encoding="utf-8", errors="replace") as f:
        for line in f:
            if line.startswith("Archive member included"):
                in_members = True
                continue
            if in_members and (line.startswith("Discarded input sections") or
                               line.startswith("Memory Configuration") or
                               line.startswith("Allocating common symbols")):
                break
            if not in_members:
                continue
            found = MEMBER.match(line)
            if found:
                name = os.path.basename(found.group(1))
                name = re.sub(r"^lib", "", re.sub(r"\.a$", "", name))
                archives.add(name)
                members.add(os.path.basename(found.group(2)))
    return archives, members


def parts_in_program(entries, archives, members):
    unknown = sorted(set(entries) - set(EVIDENCE))
    if unknown:
        raise SystemExit(
            "third_party_notices: Qt's attribution files name parts this script "
            "does not know: " + ", ".join(unknown) +
            "; say in EVIDENCE which objects of the build hold them")
    inside = []
    for part_id, entry in entries.items():
        for evidence in EVIDENCE[part_id]:
            if evidence.startswith("archive:"):
                hit = evidence[len("archive:"):] in archives
            else:
                hit = evidence in members
            if hit:
                inside.append(part_id)
                break
    return sorted(inside, key=lambda i: entries[i]["Name"].lower())


def licence_files(entry):
    files = []
    named = entry.get("LicenseFile") or entry.get("LicenseFiles") or []
    if isinstance(named, str):
        named = [named]
    for name in named + EXTRA_LICENCE_FILES.get(entry["Id"], []):
        path = os.path.normpath(os.path.join(entry["_dir"], name))
        if path not in files:
            files.append(path)
    return files


def read_text(path):
    with open(path, encoding="utf-8", errors="replace") as f:
        return f.read().replace("\r\n", "\n").rstrip() + "\n"


def collect(args):
    """Keeps what the notices need of Qt's source, with its origin."""
    source = os.path.abspath(args.source)
    dest = os.path.abspath(args.dest)
    if os.path.exists(dest):
        shutil.rmtree(dest)
    entries = read_attributions(source)

    def keep(path):
        relative = os.path.relpath(path, source)
        if relative.startswith(".."):
            raise SystemExit(f"third_party_notices: {path} lies outside Qt's source")
        target = os.path.join(dest, relative)
        os.makedirs(os.path.dirname(target), exist_ok=True)
        shutil.copyfile(path, target)

    for entry in entries.values():
        keep(os.path.join(entry["_dir"], "qt_attribution.json"))
        for path in licence_files(entry):
            if os.path.isfile(path):
                keep(path)
    for path in glob.glob(os.path.join(source, "LICENSES", "*")):
        keep(path)
    with open(args.patches, encoding="utf-8") as f:
        patches = [line.strip() for line in f if line.strip()]
    with open(os.path.join(dest, "SOURCE"), "w", encoding="utf-8") as f:
        f.write(f"qt6-base {args.source_version}\n")
        for patch in patches:
            f.write(f"patch {patch}\n")
    print(f"third_party_notices: kept {len(entries)} attribution entries in {dest}")


def rule(title, char="="):
    return f"{title}\n{char * len(title)}\n"


def write(args):
    entries = read_attributions(args.attributions)
    archives, members = read_link_map(args.link_map)
    inside = parts_in_program(entries, archives, members)
    modules = [label for name, label in QT_MODULES.items() if name in archives]
    if "Qt6Core" not in archives:
        raise SystemExit(f"third_party_notices: {args.link_map} shows no Qt Core: not the program's map?")
    gcc = sorted(a for a in archives if a in GCC_RUNTIME)
    pthreads = sorted(a for a in archives if a in WINPTHREADS)
    crt = sorted(a for a in archives if a in MINGW_CRT)
    source_version = "?"
    patches = []
    with open(os.path.join(args.attributions, "SOURCE"), encoding="utf-8") as f:
        for line in f:
            kind, _, value = line.strip().partition(" ")
            if kind == "qt6-base":
                source_version = value
            elif kind == "patch":
                patches.append(value)
    licences = os.path.join(args.attributions, "LICENSES")

    out = []
    out.append(rule(f"{args.display_name} {args.version}: Hinweise zu Komponenten Dritter"))
    out.append(
        f"{args.program}.exe enthält außer dem eigenen Code dieses Projekts (MIT-Lizenz,\n"
        "siehe LICENSE.txt) fest eingebundenen Code anderer Projekte. Hier steht jeder\n"
        "Teil, den das Programm enthält, mit seinem Urheberrechtsvermerk und seiner\n"
        "Lizenz im veröffentlichten (englischen) Wortlaut.\n\n")
    out.append("Inhalt\n\n")
    out.append(f"  1. Qt {args.qt_version} und die GNU LGPL, Version 3\n")
    out.append("  2. Teile Dritter in Qt\n")
    out.append("  3. Die Laufzeit von MinGW-w64 und GCC\n")
    out.append("  4. Lizenztexte: GNU LGPL 3 und GNU GPL 3\n\n\n")

    out.append(rule(f"1. Qt {args.qt_version} und die GNU LGPL, Version 3"))
    out.append(
        f"Das Programm enthält statisch gebunden Qt {args.qt_version} (The Qt Company Ltd. und\n"
        "andere), unter der GNU Lesser General Public License, Version 3\n"
        "(LGPL-3.0-only, Wortlaut in Abschnitt 4), mit diesen Teilen:\n\n")
    for label in modules:
        out.append(f"  - {label}\n")
    out.append(
        "\nDie Quellen dieses Qt sind Debians Quellpaket qt6-base in der Version\n"
        f"{source_version} (https://sources.debian.org/src/qt6-base/{source_version}/,\n"
        "auch mit \"apt-get source qt6-base\"), mit diesen Patches aus dessen Ordner\n"
        "debian/patches angewandt (Debians Sicherheitskorrekturen und von Qt\n"
        "übernommene Korrekturen):\n\n")
    for patch in patches:
        out.append(f"  - {patch}\n")
    if not patches:
        out.append("  (keine)\n")
    out.append(
        "\nDas Programm mit einem geänderten Qt neu binden: Dazu braucht es die\n"
        "Quellen dieses Programms (MIT-Lizenz). Der Herausgeber dieser Ausgabe gibt\n"
        "sie jedem, der das Programm erhalten hat, auf Anfrage heraus, mindestens\n"
        "drei Jahre lang. Auf einem Rechner mit Debian 12 baut darin\n"
        "scripts/windows/build-qt.sh das obige Qt für Windows aus Debians Quellen in\n"
        "einen Ordner (QUENDREL_WINDOWS_QT wählt ihn; dort kann ein geändertes Qt\n"
        "gebaut oder an seine Stelle gelegt werden), und scripts/windows/build.sh\n"
        f"bindet {args.program}.exe gegen das Qt in diesem Ordner neu.\n\n\n")

    out.append(rule("2. Teile Dritter in Qt"))
    out.append(
        "Qt bringt Code anderer Projekte mit. Diese Teile davon sind im Programm\n"
        "enthalten, nach Qts eigenen Angaben (qt_attribution.json) zu den gebauten\n"
        "Teilen:\n\n")
    for part_id in inside:
        out.append(f"  - {entries[part_id]['Name']}\n")
    out.append("\n")
    if "freetype" in inside:
        out.append(
            "Portions of this software are copyright © The FreeType Project\n"
            "(www.freetype.org). All rights reserved. (Used under the FreeType\n"
            "License.)\n\n")
    for part_id in inside:
        entry = entries[part_id]
        out.append("\n" + rule(entry["Name"], "-"))
        for key, label in (("Description", "Description"), ("QtUsage", "Used in Qt"),
                           ("Homepage", "Homepage"), ("Version", "Version"),
                           ("License", "License"), ("LicenseId", "SPDX")):
            if entry.get(key):
                out.append(f"{label}: {' '.join(str(entry[key]).split())}\n")
        if entry.get("Copyright"):
            out.append("\n" + str(entry["Copyright"]).strip() + "\n")
        for path in licence_files(entry):
            if not os.path.isfile(path):
                raise SystemExit(f"third_party_notices: the licence file {path} of {part_id} is missing")
            out.append("\n" + read_text(path))

    out.append("\n\n" + rule("3. Die Laufzeit von MinGW-w64 und GCC"))
    out.append(
        "Das Programm wurde mit GCC für MinGW-w64 (Debian) gebaut und enthält\n"
        "diese Teile ihrer Laufzeit:\n\n")
    if gcc:
        out.append("  - GCC-Laufzeit (" + ", ".join(f"lib{a}" for a in gcc) + "): GNU GPL 3 oder\n"
                   "    später mit der GCC Runtime Library Exception 3.1 (unten)\n")
    if pthreads:
        out.append("  - winpthreads (" + ", ".join(f"lib{a}" for a in pthreads) + ") von MinGW-w64\n")
    if crt:
        out.append("  - die C-Laufzeit von MinGW-w64 (" + ", ".join(f"lib{a}" for a in crt) + ")\n")
    out.append("\n")
    if gcc and args.gcc_copyright:
        text = read_text(args.gcc_copyright)
        start = text.find("GCC RUNTIME LIBRARY EXCEPTION")
        end = text.find("presumption that third-party software is unaffected", start)
        if start < 0 or end < 0:
            raise SystemExit(f"third_party_notices: no GCC Runtime Library Exception in {args.gcc_copyright}")
        end = text.find("\n\n", end)
        out.append(rule("GCC Runtime Library Exception", "-"))
        out.append(text[start:end].strip() + "\n\n")
    if (pthreads or crt) and args.mingw_copyright:
        out.append(rule("MinGW-w64 (C-Laufzeit, winpthreads)", "-"))
        out.append(read_text(args.mingw_copyright) + "\n")

    out.append("\n" + rule("4. Lizenztexte: GNU LGPL 3 und GNU GPL 3"))
    out.append(read_text(os.path.join(licences, "LGPL-3.0-only.txt")))
    out.append("\n\n")
    gpl3 = args.gpl3 or os.path.join(licences, "GPL-3.0-only.txt")
    out.append(read_text(gpl3))

    text = "".join(out).replace("\n", "\r\n")
    with open(args.output, "w", encoding="utf-8-sig", newline="") as f:
        f.write(text)


def list_parts(args):
    entries = read_attributions(args.attributions)
    archives, members = read_link_map(args.link_map)
    for part_id in parts_in_program(entries, archives, members):
        print(part_id)


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    sub = parser.add_subparsers(dest="command", required=True)
    c = sub.add_parser("collect")
    c.add_argument("source")
    c.add_argument("dest")
    c.add_argument("--source-version", required=True)
    c.add_argument("--patches", required=True)
    w = sub.add_parser("write")
    w.add_argument("--attributions", required=True)
    w.add_argument("--link-map", required=True)
    w.add_argument("--program", required=True)
    w.add_argument("--display-name", required=True)
    w.add_argument("--version", required=True)
    w.add_argument("--qt-version", default="6.4.2")
    w.add_argument("--mingw-copyright")
    w.add_argument("--gcc-copyright")
    w.add_argument("--gpl3")
    w.add_argument("-o", "--output", required=True)
    l = sub.add_parser("list")
    l.add_argument("--attributions", required=True)
    l.add_argument("--link-map", required=True)
    args = parser.parse_args()
    {"collect": collect, "write": write, "list": list_parts}[args.command](args)


if __name__ == "__main__":
    main()
