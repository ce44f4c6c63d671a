#!/usr/bin/env python3
"""Fails when two sources of one library define the same file-scope name.

The libraries are compiled in batches (a unity build): the sources of a batch share one scope, so a helper in an
anonymous namespace is seen by the sources after it. Two with one name either fail to compile or, with different
parameters, overload each other and a call may reach the other source's helper without a word from the compiler.
Names are read where the code defines them, at the start of a line: free functions, constants and types. Names a
header declares are the library's own and are left out.

Usage: unity_names_check.py <source root>
"""
import collections
import os
import re
import sys

# The libraries built in batches, as folders under the source root; a folder's subfolders belong to it unless they
# are a library of their own or are left out.
LIBRARIES = {
    "core": {"folders": ["core"], "skip": ["core/web", "core/catalogue"]},
    "editor": {"folders": ["editor"], "skip": ["editor/catalogue", "editor/web", "editor/main.cpp"]},
    "catalogue": {"folders": ["editor/catalogue"], "skip": []},
    "player": {"folders": ["player"], "skip": ["player/main.cpp"]},
}

FUNCTION = re.compile(r"^(?:template\s*<[^>]*>\s*)?(?:(?:static|inline|constexpr)\s+)*"
                      r"[A-Za-z_][\w:<>,\s*&]*?[\s*&]([A-Za-z_]\w*)\s*\(")
CONSTANT = re.compile(r"^(?:static\s+)?(?:constexpr|const)\s+[\w:<>,\s*&]*?\b([A-Za-z_]\w*)\s*(?:\[\s*\w*\s*\])?\s*[={]")
TYPE = re.compile(r"^(?:struct|class|enum(?:\s+class)?)\s+([A-Za-z_]\w*)\s*(?::[^;]*)?\{?\s*$")
NOT_NAMES = {"main", "if", "for", "while", "switch", "return", "Q_OBJECT", "Q_COREAPP_STARTUP_FUNCTION"}


def file_scope_names(path):
    """(name, line) for each name the source defines at file scope."""
    found = []
    with open(path, encoding="utf-8", errors="replace") as f:
        for number, line in enumerate(f, 1):
            if not line[:1].isalpha():
                continue
            match = FUNCTION.match(line)
            if match and "::" in line.split("(")[0]:
                continue  # a member or a namespace's function, defined by its qualified name
            match = match or CONSTANT.match(line) or TYPE.match(line)
            if match and match.group(1) not in NOT_NAMES:
                found.append((match.group(1), number))
    return found


def header_names(root):
    names = set()
    for dirpath, _, files in os.walk(root):
        for name in files:
            if name.endswith(".h"):
                names.update(n for n, _ in file_scope_names(os.path.join(dirpath, name)))
    return names


def sources(root, library):
    skip = [os.path.join(root, s) for s in library["skip"]]
    for folder in library["folders"]:
        for dirpath, _, files in os.walk(os.path.join(root, folder)):
            for name in sorted(files):
                path = os.path.join(dirpath, name)
                if name.endswith(".cpp") and not any(path == s or path.startswith(s + os.sep) for s in skip):
                    yield path


def main():
    root = os.path.abspath(sys.argv[1])
    public = header_names(root)
    clashes = 0
    for library_name, library in LIBRARIES.items():
        where = collections.defaultdict(list)
        for path in sources(root, library):
            for name, line in file_scope_names(path):
                if name not in public:
                    where[name].append("%s:%d" % (os.path.relpath(path, os.path.dirname(root)), line))
        for name, places in sorted(where.items()):
            files = {p.rsplit(":", 1)[0] for p in places}
            if len(files) > 1:
                clashes += 1
                print("%s: `%s` is defined at file scope in %s" % (library_name, name, ", ".join(sorted(places))))
    if clashes:
        print("%d names are defined in more than one source of a library built in batches: give each its own name"
              % clashes)
        return 1
    print("every file-scope name is defined in one source of its library")
    return 0


if __name__ == "__main__":
    sys.exit(main())
