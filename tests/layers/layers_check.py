#!/usr/bin/env python3
"""Fails when an #include in src/ runs upward through the layers of the code.

Every quoted include is mapped to the folder of the header it names (headers are included by bare file name on
per-folder include paths). The core's folders are ranked; a file may include its own rank and any lower one. Beyond
the core: the core includes nothing of the programs, the player nothing of the editor, and the editor's catalogue
library nothing else of the editor. Designed ties are listed, with their reasons, in layers_exceptions.tsv.

Usage: layers_check.py <source root> [exceptions file]
"""
import os
import re
import subprocess
import sys

# Lowest first. Folders of one rank may include each other.
CORE_RANKS = [
    ["base"],
    ["document", "styles", "models"],
    ["database", "scripting"],
    ["persistence"],
    ["runtime"],
    ["qml"],
    ["web"],
]

# Generated headers live in the build tree; the generator that writes them says which layer they belong to.
GENERATORS = {
    "core/catalogue/generate_properties.py": "core/document",
    "core/catalogue/generate_adaptors.py": "core/scripting",
}

INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"')
SOURCE_SUFFIXES = (".h", ".cpp")


def core_rank(folder):
    parts = folder.split("/")
    if parts[0] != "core" or len(parts) < 2:
        return None
    for rank, names in enumerate(CORE_RANKS):
        if parts[1] in names:
            return rank
    return None


def program(folder):
    return folder.split("/")[0]


def editor_area(folder):
    parts = folder.split("/")
    return parts[1] if len(parts) > 1 and parts[0] == "editor" else None


def verdict(src_folder, dst_folder):
    """Returns why including dst from src runs upward, or None when it may."""
    if src_folder == dst_folder:
        return None
    src_prog, dst_prog = program(src_folder), program(dst_folder)
    if src_prog == "core" and dst_prog != "core":
        return "the core is below the programs"
    if src_prog == "player" and dst_prog == "editor":
        return "the player does not stand on the editor"
    if src_prog == "editor" and dst_prog == "editor":
        if editor_area(src_folder) == "catalogue" and editor_area(dst_folder) != "catalogue":
            return "the catalogue is below the rest of the editor"
        return None
    if src_prog == "core" and dst_prog == "core":
        src_rank, dst_rank = core_rank(src_folder), core_rank(dst_folder)
        if src_rank is not None and dst_rank is not None and dst_rank > src_rank:
            return "%s is below %s" % (src_folder.split("/")[1], dst_folder.split("/")[1])
    return None


def header_folders(root):
    folders = {}
    for dirpath, _, files in os.walk(root):
        for name in files:
            if name.endswith(".h"):
                folders.setdefault(name, os.path.relpath(dirpath, root))
    for generator, folder in GENERATORS.items():
        path = os.path.join(root, generator)
        if not os.path.exists(path):
            continue
        listed = subprocess.run([sys.executable, path, "--list"], capture_output=True, text=True, check=True).stdout
        for name in listed.strip().split(";"):
            if name.endswith(".h"):
                folders.setdefault(name, folder)
    return folders


def read_exceptions(path):
    allowed = {}
    if not path or not os.path.exists(path):
        return allowed
    with open(path, encoding="utf-8") as f:
        for line in f:
            line = line.split("#", 1)[0].strip()
            if not line:
                continue
            fields = line.split("\t")
            if len(fields) < 3 or not fields[2].strip():
                raise SystemExit("layers_check: an exception needs a file, a header and a reason: %r" % line)
            allowed[(fields[0].strip(), fields[1].strip())] = fields[2].strip()
    return allowed


def upward_includes(root, allowed, used):
    folders = header_folders(root)
    found = []
    for dirpath, _, files in os.walk(root):
        for name in sorted(files):
            if not name.endswith(SOURCE_SUFFIXES):
                continue
            src_folder = os.path.relpath(dirpath, root)
            rel = os.path.join(src_folder, name)
            with open(os.path.join(dirpath, name), encoding="utf-8", errors="replace") as f:
                for number, line in enumerate(f, 1):
                    match = INCLUDE.match(line)
                    if not match:
                        continue
                    header = os.path.basename(match.group(1))
                    dst_folder = folders.get(header)
                    if dst_folder is None:
                        continue
                    why = verdict(src_folder, dst_folder)
                    if why and (rel, header) in allowed:
                        used.add((rel, header))
                    elif why:
                        found.append("src/%s:%d includes %s/%s: %s" % (rel, number, dst_folder, header, why))
    return found


def main(argv):
    if len(argv) < 2:
        print(__doc__)
        return 2
    root = argv[1]
    allowed = read_exceptions(argv[2] if len(argv) > 2 else None)
    used = set()
    found = upward_includes(root, allowed, used)
    for line in found:
        print(line)
    for rel, header in sorted(set(allowed) - used):
        print("layers_check: note: the exception for src/%s including %s no longer applies" % (rel, header))
    if found:
        print("layers_check: %d include(s) run upward" % len(found))
        return 1
    print("layers_check: every include points down")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
