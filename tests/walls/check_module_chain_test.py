#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# The include check itself, on small trees made for each case: a clean tree passes, and
# each way through a wall (an include up or across the chain, a relative include out of
# its module, a module header in angle brackets, a link made outside the table, a folder
# the table does not know, a stale drawing in ARCHITECTURE.md) is refused with its reason.
import os
import subprocess
import sys
import tempfile
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
CHECKER = os.path.join(HERE, "check_module_chain.py")

# A chain of three: low at the bottom, mid on low, top on mid (and so on low too).
CHAIN = "chain low:\nchain mid: low\nchain top: mid\n"
BUILT = "built low:\nbuilt mid: low\nbuilt top: mid\n"
CLEAN = {
    "src/low/include/low/a.h": "#pragma once\n#include <vector>\n",
    "src/low/a.cpp": '#include "low/a.h"\n',
    "src/mid/include/mid/m.h": '#pragma once\n#include "low/a.h"\n',
    "src/mid/private.h": "#pragma once\n",
    "src/mid/m.cpp": '#include "mid/m.h"\n#include "private.h"\n  #  include "low/a.h"\n',
    "src/top/include/top/t.h": "#pragma once\n",
    # Through mid, top sees low; a relative include that stays in the module is its own.
    "src/top/t.cpp": '#include "low/a.h"\n#include "../top/include/top/t.h"\n#include <cmath>\n',
}
DRAWING = """```
module  links  and so also sees
top     mid    low
mid     low    -
low     -      -
```
"""
START = ("<!-- chain: written from cmake/module_chain.cmake by "
         "tests/walls/check_module_chain.py; do not edit -->")
END = "<!-- end of the chain -->"


def run_checker(files, chain=CHAIN + BUILT, write=False):
    with tempfile.TemporaryDirectory() as root:
        for path, text in files.items():
            os.makedirs(os.path.dirname(os.path.join(root, path)), exist_ok=True)
            with open(os.path.join(root, path), "w", encoding="utf-8") as out:
                out.write(text)
        chain_file = os.path.join(root, "module_chain.txt")
        with open(chain_file, "w", encoding="utf-8") as out:
            out.write(chain)
        args = [sys.executable, CHECKER, chain_file, root] + (["--write-architecture"] if write else [])
        done = subprocess.run(args, capture_output=True, text=True, check=False)
        page = None
        if os.path.exists(os.path.join(root, "ARCHITECTURE.md")):
            with open(os.path.join(root, "ARCHITECTURE.md"), encoding="utf-8") as text:
                page = text.read()
        return done.returncode, done.stdout.splitlines(), page


class ModuleChainCheck(unittest.TestCase):
    def test_clean_tree_passes(self):
        status, lines, _ = run_checker(CLEAN)
        self.assertEqual((status, lines), (0, ["the chain holds: 3 modules"]))

    def test_each_way_through_a_wall_is_refused(self):
        cases = [
            ("an include up the chain",
             {"src/low/b.cpp": '#include "low/a.h"\n#include "mid/m.h"\n'},
             ["src/low/b.cpp:2: module low includes mid/m.h, but the chain does not let it see mid"]),
            ("an include from a header, two modules up",
             {"src/low/include/low/a.h": '#pragma once\n#include "top/t.h"\n'},
             ["src/low/include/low/a.h:2: module low includes top/t.h, "
              "but the chain does not let it see top"]),
            ("a module header in angle brackets",
             {"src/mid/n.cpp": "#include <top/t.h>\n"},
             ["src/mid/n.cpp:1: module mid includes top/t.h, but the chain does not let it see top"]),
            ("a relative include into a module it may see, still out of its own",
             {"src/mid/n.cpp": '#include "../low/include/low/a.h"\n'},
             ['src/mid/n.cpp:1: relative include "../low/include/low/a.h" leaves module mid']),
            ("a relative include up the chain from a header",
             {"src/low/include/low/b.h": '#include "../../../top/include/top/t.h"\n'},
             ['src/low/include/low/b.h:1: relative include "../../../top/include/top/t.h" '
              "leaves module low"]),
            ("a relative include that names no file",
             {"src/low/c.cpp": '#include "../nowhere/x.h"\n'},
             ['src/low/c.cpp:1: relative include "../nowhere/x.h" leaves module low']),
        ]
        for name, changes, expected in cases:
            with self.subTest(name):
                files = dict(CLEAN)
                files.update(changes)
                status, lines, _ = run_checker(files)
                self.assertEqual((status, lines), (1, expected))

    def test_a_link_made_outside_the_table_is_refused(self):
        built = "built low:\nbuilt mid: low top\nbuilt top:\n"
        status, lines, _ = run_checker(CLEAN, CHAIN + built)
        self.assertEqual((status, lines), (1, [
            "module mid links top outside the chain",
            "module top does not link mid",
        ]))

    def test_folders_and_table_must_agree(self):
        files = dict(CLEAN)
        files["src/extra/x.cpp"] = "\n"
        status, lines, _ = run_checker(files, CHAIN + BUILT + "chain gone: low\n")
        self.assertEqual((status, lines), (1, [
            "src/extra is not a module of the chain",
            "the chain names module gone, which has no folder under src/",
        ]))

    def test_links_go_down_the_table(self):
        # A row may only name modules above it (below it in the chain): no cycle, no stray name.
        chain = "chain low: mid\nchain mid: low\nchain top: mid nothing\n"
        built = "built low: mid\nbuilt mid: low\nbuilt top: mid nothing\n"
        status, lines, _ = run_checker(CLEAN, chain + built)
        self.assertEqual((status, lines), (1, [
            "module low links mid, which is not a module below it in the chain",
            "module top links nothing, which is not a module below it in the chain",
        ]))

    def test_architecture_drawing_is_the_table(self):
        page = f"# Architecture\n\n{START}\n{DRAWING}{END}\n\nMore.\n"
        status, lines, _ = run_checker(dict(CLEAN, **{"ARCHITECTURE.md": page}))
        self.assertEqual((status, lines), (0, ["the chain holds: 3 modules"]))

        stale = page.replace("top     mid    low", "top     mid    -")
        status, lines, _ = run_checker(dict(CLEAN, **{"ARCHITECTURE.md": stale}))
        self.assertEqual(status, 1)
        self.assertEqual(len(lines), 1)
        self.assertTrue(lines[0].startswith("ARCHITECTURE.md draws another chain"), lines[0])

        status, _, rewritten = run_checker(dict(CLEAN, **{"ARCHITECTURE.md": stale}), write=True)
        self.assertEqual((status, rewritten), (0, page))

        status, lines, _ = run_checker(dict(CLEAN, **{"ARCHITECTURE.md": "# Architecture\n"}))
        self.assertEqual((status, lines), (1, ["ARCHITECTURE.md lacks the markers of the chain's drawing"]))


if __name__ == "__main__":
    unittest.main()
