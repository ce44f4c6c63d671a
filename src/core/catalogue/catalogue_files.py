"""Reading the catalogue's TSV files and writing generated sources, shared by the generators."""

import os
import sys


def read_tsv(path, cells=None, who="generator"):
    """The data lines of a TSV file as (line number, cells); lines starting with "#" are
    comments. With `cells`, a line with another number of cells stops the build."""
    rows = []
    with open(path, encoding="utf-8") as f:
        for number, line in enumerate(f, 1):
            line = line.rstrip("\n")
            if not line or line.startswith("#"):
                continue
            parts = line.split("\t")
            if cells is not None and len(parts) != cells:
                sys.stderr.write("%s: %s line %d has %d cells, not %d\n"
                                 % (who, os.path.basename(path), number, len(parts), cells))
                sys.exit(1)
            rows.append((number, parts))
    return rows


def write_if_changed(path, text):
    """Writes only when the content differs, so that builds do not redo unchanged work."""
    if os.path.exists(path):
        with open(path, encoding="utf-8") as f:
            if f.read() == text:
                return
    with open(path, "w", encoding="utf-8") as f:
        f.write(text)


def run_generator(argv, who, usage, file_names, produce):
    """The command line of a generator: "--list" prints the names of the files it makes (for
    CMake); "<table> <table> <output dir>" writes the files that produce(table, table) returns
    as {file name: text}, each only when it changed. Both lists must name the same files."""
    if len(argv) == 2 and argv[1] == "--list":
        print(";".join(file_names()))
        return 0
    if len(argv) != 4:
        sys.stderr.write("%s: usage: %s\n" % (who, usage))
        return 1
    files = produce(argv[1], argv[2])
    if set(files) != set(file_names()):
        sys.stderr.write("%s: generated files differ from --list\n" % who)
        return 1
    os.makedirs(argv[3], exist_ok=True)
    for name, text in files.items():
        write_if_changed(os.path.join(argv[3], name), text)
    return 0
