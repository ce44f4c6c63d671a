#!/usr/bin/env python3
"""readme_check.py <source root> [<build dir>]

Checks what README.md and the folder READMEs of src/ name, where a check is cheap:
- every repository path exists (a path in a folder README may also be relative to its folder, and a
  bare file name there may lie in any of its subfolders);
- every script under scripts/ prints a usage with --help and exits 0;
- every class has its header (CName.h) in the tree, and a member named as CName::member
  appears in that header;
- every benchmark program has its source in bench/;
- with a build dir: every test named exists in CTest, and a test runs under Xvfb exactly when
  its name ends in "_xvfb".
Prints one line per fault and exits 1 when there is any.
"""
import glob
import json
import os
import re
import subprocess
import sys

TOP_FOLDERS = ("src", "tests", "scripts", "bench", "resources", "docs", "translations", "cmake", "fuzz", ".ci")
PATH_SUFFIXES = (".h", ".cpp", ".ui", ".qml", ".js", ".py", ".tsv", ".sh", ".md", ".txt", ".qrc", ".ts")
CLASS = re.compile(r"^([CI][A-Z][A-Za-z0-9]+)(?:::(\w+))?(?:\(\))?$")
TEST = re.compile(r"^(tst_\w+|\w+_check(?:_selftest)?)$")
BENCH = re.compile(r"^bench_\w+$")


def documents(root):
    """README.md and the READMEs of the program folders and their subsystems (src/*/, src/*/*/;
    deeper ones belong to vendored code), as (path, folder) pairs."""
    found = [os.path.join(root, "README.md")]
    found += sorted(glob.glob(os.path.join(root, "src", "*", "README.md")))
    found += sorted(glob.glob(os.path.join(root, "src", "*", "*", "README.md")))
    return [(path, os.path.dirname(path)) for path in found if os.path.isfile(path)]


def words(text):
    """The words of every `code span` and of every line of every fenced block."""
    fenced = re.findall(r"^```[^\n]*\n(.*?)^```", text, re.S | re.M)
    rest = re.sub(r"^```[^\n]*\n.*?^```", "", text, flags=re.S | re.M)
    spans = re.findall(r"`([^`\n]+)`", rest)
    for line in "\n".join(fenced).splitlines():
        spans.append(line.split("#", 1)[0])
    for span in spans:
        for word in span.split():
            word = word.strip("\"'()[],;:.").split("=")[-1].strip("\"'")
            if word:
                yield word


def is_placeholder(word):
    return any(mark in word for mark in "<>*{}$|")


def path_fault(root, folder, word):
    if is_placeholder(word):
        return None
    first = word.split("/", 1)[0]
    if first in TOP_FOLDERS and "/" in word:
        return None if os.path.exists(os.path.join(root, word)) else "names a missing path %s" % word
    if folder != root and ("/" in word or word.endswith(PATH_SUFFIXES)) and not word.startswith(("http", "/")):
        if os.path.exists(os.path.join(folder, word)) or os.path.exists(os.path.join(root, word)):
            return None
        # A bare file name may lie in any subfolder of the folder that names it.
        if "/" not in word and any(word in files for _, _, files in os.walk(folder)):
            return None
        return "names a missing path %s" % word
    return None


def headers(root):
    found = {}
    for top in ("src", "tests", "bench"):
        for folder, _, files in os.walk(os.path.join(root, top)):
            for name in files:
                if name.endswith(".h"):
                    found.setdefault(name[:-2], os.path.join(folder, name))
    return found


def class_fault(known, word):
    match = CLASS.match(word)
    if not match:
        return None
    name, member = match.groups()
    header = known.get(name)
    if not header:
        return "names the class %s, which has no header" % name
    if member:
        with open(header, encoding="utf-8") as f:
            if not re.search(r"\b%s\b" % re.escape(member), f.read()):
                return "names %s::%s, which %s does not declare" % (name, member, os.path.basename(header))
    return None


def script_fault(root, word):
    if not (word.startswith("scripts/") and word.endswith(".sh")) or is_placeholder(word):
        return None
    path = os.path.join(root, word)
    if not os.path.isfile(path):
        return None  # reported as a missing path
    try:
        done = subprocess.run(["bash", path, "--help"], capture_output=True, text=True, timeout=30)
    except subprocess.TimeoutExpired:
        return "%s --help did not end within 30 s" % word
    if done.returncode != 0 or not done.stdout.startswith("Usage:"):
        return "names %s, whose --help exits %d without a usage" % (word, done.returncode)
    return None


def ctest_tests(build):
    """The registered tests of the build tree and whether each runs under Xvfb."""
    done = subprocess.run([os.environ.get("CTEST", "ctest"), "--show-only=json-v1"], cwd=build, capture_output=True, text=True, check=True)
    return {test["name"]: "xvfb" in test.get("command", [])[1:2] for test in json.loads(done.stdout)["tests"]}


def faults(root, tests=None):
    """The faults of the tree's READMEs; `tests` maps each registered test name to whether it
    runs under Xvfb (None: names of tests are not checked)."""
    known = headers(root)
    found = []
    for path, folder in documents(root):
        where = os.path.relpath(path, root)
        with open(path, encoding="utf-8") as f:
            text = f.read()
        for word in sorted(set(words(text))):
            fault = path_fault(root, folder, word) or class_fault(known, word) or script_fault(root, word)
            if not fault and BENCH.match(word) and not os.path.isfile(os.path.join(root, "bench", word + ".cpp")):
                fault = "names the benchmark %s, which has no source in bench/" % word
            if not fault and tests is not None and TEST.match(word) and word not in tests:
                fault = "names the test %s, which CTest does not know" % word
            if fault:
                found.append("%s %s" % (where, fault))
    for name, xvfb in sorted((tests or {}).items()):
        if xvfb != name.endswith("_xvfb"):
            found.append("the test %s %s Xvfb but its name %s in _xvfb" % (
                name, "runs under" if xvfb else "does not run under", "does not end" if xvfb else "ends"))
    return found


def main():
    if len(sys.argv) not in (2, 3):
        print(__doc__)
        return 2
    found = faults(os.path.abspath(sys.argv[1]), ctest_tests(sys.argv[2]) if len(sys.argv) == 3 else None)
    for line in found:
        print(line)
    if found:
        return 1
    print("every path, script, class, benchmark and test the READMEs name is there")
    return 0


if __name__ == "__main__":
    sys.exit(main())
