#!/usr/bin/env python3
"""The batch-name check passes on distinct names and fails, naming both places, on a name two sources define."""
import os
import sys
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "common"))
from source_tree import run_on_tree  # noqa: E402

CHECK = os.path.join(os.path.dirname(os.path.abspath(__file__)), "unity_names_check.py")

GROUND = {
    "core/base/CLow.h": "#pragma once\nclass CLow\n{\npublic:\n    int size() const;\n};\nQString withSlash(const QString& path);\n",
    "core/base/CLow.cpp": '#include "CLow.h"\n\nnamespace {\n\nconstexpr int kLowRows = 3;\n\n'
                          "int lowHelper(int a) { return a + kLowRows; }\n\n} // namespace\n\n"
                          "int CLow::size() const { return lowHelper(1); }\n\n"
                          "QString withSlash(const QString& path) { return path + '/'; }\n",
    "core/document/CModel.cpp": "namespace {\n\nstruct Row\n{\n    int id;\n};\n\n"
                                "int modelHelper(const Row& row) { return row.id; }\n\n} // namespace\n\n"
                                "int CModel::size() const { return 2; }\n",
    # The same names in another library, and in a program's main source, are no clash.
    "editor/CWindow.cpp": "namespace {\nint lowHelper(double a) { return int(a); }\n}\n",
    "player/main.cpp": "int main() { return 0; }\n",
    "editor/main.cpp": "int main() { return 0; }\n",
}


def run_check(files):
    return run_on_tree(CHECK, files)


class UnityNamesCheck(unittest.TestCase):
    def test_distinct_names_pass(self):
        code, out = run_check(GROUND)
        self.assertEqual(code, 0, out)
        self.assertIn("every file-scope name is defined in one source", out)

    def test_each_kind_of_shared_name_fails_with_both_places(self):
        cases = [
            # An overload with other parameters: compiles in a batch and may take the other source's calls.
            ("core/scripting/CActions.cpp", "namespace {\nint lowHelper(double a) { return 0; }\n}\n",
             "core: `lowHelper` is defined at file scope in src/core/base/CLow.cpp:7, "
             "src/core/scripting/CActions.cpp:2"),
            ("core/qml/CScene.cpp", "namespace {\nconst int kLowRows[] = {1, 2};\n}\n", "`kLowRows`"),
            ("core/runtime/CRun.cpp", "namespace {\nstruct Row\n{\n};\n}\n", "`Row`"),
            ("core/runtime/CStart.cpp", "static int modelHelper(int row) { return row; }\n", "`modelHelper`"),
        ]
        for path, text, expected in cases:
            with self.subTest(path=path):
                files = dict(GROUND)
                files[path] = text
                code, out = run_check(files)
                self.assertEqual(code, 1, out)
                self.assertIn(expected, out)

    def test_header_names_and_members_are_the_librarys_own(self):
        files = dict(GROUND)
        files["core/persistence/CSave.cpp"] = ("QString withSlash(const QString& path, int n) { return path; }\n"
                                               "int CSave::lowHelper(int a) { return a; }\n")
        code, out = run_check(files)
        self.assertEqual(code, 0, out)


if __name__ == "__main__":
    unittest.main()
