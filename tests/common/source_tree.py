"""Runs a check of the source tree on a made-up tree: the self-tests of the tree checks share it."""
import os
import subprocess
import sys
import tempfile


def run_on_tree(check, files, listed=None):
    """Writes `files` (path under src/ -> text) into a fresh tree and runs `check` on its src/ folder, with the
    text `listed`, when given, as a file after it. Returns the exit code and the standard output."""
    with tempfile.TemporaryDirectory() as root:
        for path, text in files.items():
            full = os.path.join(root, "src", path)
            os.makedirs(os.path.dirname(full), exist_ok=True)
            with open(full, "w", encoding="utf-8") as f:
                f.write(text)
        args = [sys.executable, check, os.path.join(root, "src")]
        if listed is not None:
            path = os.path.join(root, "listed.tsv")
            with open(path, "w", encoding="utf-8") as f:
                f.write(listed)
            args.append(path)
        done = subprocess.run(args, capture_output=True, text=True)
        return done.returncode, done.stdout
