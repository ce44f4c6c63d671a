#!/usr/bin/env python3
"""The layers check must pass on a clean tree and fail, naming the include, on each kind of upward include."""
import os
import sys
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "common"))
from source_tree import run_on_tree  # noqa: E402

CHECK = os.path.join(os.path.dirname(os.path.abspath(__file__)), "layers_check.py")


def run_check(files, exceptions=None):
    return run_on_tree(CHECK, files, exceptions)


GROUND = {
    "core/base/CLow.h": "#pragma once\n",
    "core/document/CModel.h": '#pragma once\n#include "CLow.h"\n',
    "core/runtime/CHigh.h": '#pragma once\n#include "CModel.h"\n',
    "editor/CWindow.h": '#pragma once\n#include "CHigh.h"\n',
    "editor/catalogue/CIcons.h": '#pragma once\n#include "CModel.h"\n',
    "player/CPlayer.h": '#pragma once\n#include "CHigh.h"\n',
}


class LayersCheck(unittest.TestCase):
    def test_downward_tree_passes(self):
        code, out = run_check(GROUND)
        self.assertEqual(code, 0, out)
        self.assertIn("every include points down", out)

    def test_each_upward_include_fails_with_its_line(self):
        cases = [
            ("core/document/CModel.cpp", '#include "CHigh.h"\n', "src/core/document/CModel.cpp:1 includes "
             "core/runtime/CHigh.h: document is below runtime"),
            ("core/base/CLow.cpp", '#include "CModel.h"\n', "base is below document"),
            ("core/runtime/CHigh.cpp", '#include "CWindow.h"\n', "the core is below the programs"),
            ("player/CPlayer.cpp", '#include "CWindow.h"\n', "the player does not stand on the editor"),
            ("editor/catalogue/CIcons.cpp", '#include "CWindow.h"\n',
             "the catalogue is below the rest of the editor"),
        ]
        for path, text, expected in cases:
            with self.subTest(path=path):
                files = dict(GROUND)
                files[path] = text
                code, out = run_check(files)
                self.assertEqual(code, 1, out)
                self.assertIn(expected, out)
                self.assertIn("1 include(s) run upward", out)

    def test_listed_exception_passes_and_stale_one_is_noted(self):
        files = dict(GROUND)
        files["core/document/CModel.cpp"] = '#include "CHigh.h"\n'
        listed = ("core/document/CModel.cpp\tCHigh.h\ta designed tie\n"
                  "core/document/CGone.cpp\tCHigh.h\tno longer there\n")
        code, out = run_check(files, listed)
        self.assertEqual(code, 0, out)
        self.assertIn("CGone.cpp including CHigh.h no longer applies", out)

    def test_exception_without_reason_is_refused(self):
        code, out = run_check(GROUND, "core/document/CModel.cpp\tCHigh.h\n")
        self.assertNotEqual(code, 0)


if __name__ == "__main__":
    unittest.main()
