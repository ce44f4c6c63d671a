#!/usr/bin/env python3
"""The README check passes on a tree whose READMEs name only what is there, and names each fault."""
import os
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import readme_check  # noqa: E402

USAGE_SCRIPT = '#!/usr/bin/env bash\n# Usage: scripts/go.sh\nset -euo pipefail\necho "Usage: scripts/go.sh"\n'
GROUND = {
    "README.md": "Start with `scripts/go.sh`; the model is `CModel` (`CModel::load`), read `src/core/base/`.\n"
                 "```sh\nscripts/go.sh   # runs\n```\nBenchmarks: `bench_model`.\n",
    "src/core/base/README.md": "Start at `CModel.h`, `views/Page.qml` and `Item.qml`.\n",
    "src/core/base/views/Item.qml": "Item {}\n",
    "src/core/base/CModel.h": "class CModel { void load(); };\n",
    "src/core/base/views/Page.qml": "Item {}\n",
    "scripts/go.sh": USAGE_SCRIPT,
    "bench/bench_model.cpp": "",
}


def faults(changes, tests=None):
    with tempfile.TemporaryDirectory() as root:
        files = dict(GROUND)
        files.update(changes)
        for path, text in files.items():
            full = os.path.join(root, path)
            os.makedirs(os.path.dirname(full), exist_ok=True)
            with open(full, "w", encoding="utf-8") as f:
                f.write(text)
        return readme_check.faults(root, tests)


class ReadmeCheck(unittest.TestCase):
    def test_true_readmes_pass(self):
        self.assertEqual(faults({}), [])

    def test_each_untrue_name_is_reported(self):
        cases = [
            ("a missing folder", {"README.md": "See `src/core/gone/`.\n"}, "README.md names a missing path src/core/gone/"),
            ("a missing file of a folder", {"src/core/base/README.md": "Start at `CGone.cpp`.\n"},
             "src/core/base/README.md names a missing path CGone.cpp"),
            ("a class without header", {"README.md": "The `CGone` class.\n"},
             "README.md names the class CGone, which has no header"),
            ("a member the header lacks", {"README.md": "`CModel::save` saves.\n"},
             "README.md names CModel::save, which CModel.h does not declare"),
            ("a script in a code block that is gone", {"README.md": "```sh\nscripts/gone.sh\n```\n"},
             "README.md names a missing path scripts/gone.sh"),
            ("a script without --help", {"scripts/go.sh": "#!/usr/bin/env bash\nexit 3\n"},
             "README.md names scripts/go.sh, whose --help exits 3 without a usage"),
            ("a benchmark without source", {"README.md": "Run `bench_gone`.\n"},
             "README.md names the benchmark bench_gone, which has no source in bench/"),
        ]
        for what, changes, expected in cases:
            with self.subTest(what):
                self.assertIn(expected, faults(changes))

    def test_test_names_follow_ctest_and_the_xvfb_suffix(self):
        readme = {"README.md": "Run `tst_model` and `tst_window_xvfb`.\n"}
        self.assertEqual(faults(readme, {"tst_model": False, "tst_window_xvfb": True}), [])
        cases = [
            ("a test CTest does not know", {"tst_model": False}, "README.md names the test tst_window_xvfb, "
             "which CTest does not know"),
            ("an Xvfb test without the suffix", {"tst_model": True, "tst_window_xvfb": True},
             "the test tst_model runs under Xvfb but its name does not end in _xvfb"),
            ("the suffix without Xvfb", {"tst_model": False, "tst_window_xvfb": False},
             "the test tst_window_xvfb does not run under Xvfb but its name ends in _xvfb"),
        ]
        for what, tests, expected in cases:
            with self.subTest(what):
                self.assertIn(expected, faults(readme, tests))


if __name__ == "__main__":
    unittest.main()
