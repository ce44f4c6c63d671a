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
