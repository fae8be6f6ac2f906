#!/usr/bin/env python3
"""The include-wall check on small made-up trees: which includes it refuses,
which it lets through, and how it reports them."""

import contextlib
import io
import os
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import check_walls  # noqa: E402

# Headers every case tree holds, one per layer.
HEADERS = (
    "engine/core/Thing.h",
    "game/core/Core.h",
    "game/core/services/HubLinks.h",
    "game/battle/Battle.h",
    "game/hub/Hub.h",
    "game/server/Server.h",
    "tests/support/Fixture.h",
    "bench/support/Aimer.h",
)

# (what, including file, include line, crosses)
CASES = (
    ("engine sees the engine", "engine/ui/A.cpp", '#include "engine/core/Thing.h"', False),
    ("engine sees no game core", "engine/ui/A.cpp", '#include "game/core/Core.h"', True),
    ("engine sees no tests", "engine/ui/A.h", '#include "tests/support/Fixture.h"', True),
    ("a subsystem sees the core", "game/battle/B.cpp", '#include "game/core/Core.h"', False),
    ("a subsystem sees the core services", "game/battle/B.cpp", '#include "game/core/services/HubLinks.h"', False),
    ("a subsystem sees itself", "game/hub/deep/H.cpp", '#include "game/hub/Hub.h"', False),
    ("a subsystem sees no other subsystem", "game/battle/B.cpp", '#include "game/hub/Hub.h"', True),
    ("the core sees no subsystem", "game/core/C.cpp", '#include "game/server/Server.h"', True),
    ("a climbing relative path is still seen", "game/battle/x/B.cpp", '#include "../../hub/Hub.h"', True),
    ("a header beside the file is its own layer", "game/hub/H.cpp", '#include "Hub.h"', False),
    ("angle brackets into the tree are checked", "game/battle/B.h", "#include <game/hub/Hub.h>", True),
    ("spaces after the hash are still an include", "engine/ui/A.cpp", '#  include "game/core/Core.h"', True),
    ("system headers are not the tree's", "engine/ui/A.cpp", "#include <vector>", False),
    ("a name the tree does not hold is skipped", "engine/ui/A.cpp", '#include "game/core/Gone.h"', False),
    ("a commented-out include is skipped", "engine/ui/A.cpp", '// #include "game/core/Core.h"', False),
    ("bench sees the game", "bench/run.cpp", '#include "game/battle/Battle.h"', False),
    ("bench sees its own support", "bench/run.cpp", '#include "bench/support/Aimer.h"', False),
    ("bench sees no tests", "bench/run.cpp", '#include "tests/support/Fixture.h"', True),
    ("tools see no tests", "tools/gen.cpp", '#include "tests/support/Fixture.h"', True),
    ("the programs see anything", "app/main.cpp", '#include "tests/support/Fixture.h"', False),
    ("the tests see anything", "tests/hub/T.cpp", '#include "game/server/Server.h"', False),
)


def write(root, rel, text=""):
    path = os.path.join(root, rel)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        f.write(text)


def run(root):
    out = io.StringIO()
    with contextlib.redirect_stdout(out), contextlib.redirect_stderr(out):
        rc = check_walls.main(["--root", root])
    return rc, out.getvalue()


class IncludeWalls(unittest.TestCase):
    def setUp(self):
        self._dir = tempfile.TemporaryDirectory()
        self.root = self._dir.name
        for h in HEADERS:
            write(self.root, h, "#pragma once\n")

    def tearDown(self):
        self._dir.cleanup()

    def test_each_include_is_let_through_or_refused_by_its_layers(self):
        for what, src, line, crosses in CASES:
            with self.subTest(what):
                write(self.root, src, "#pragma once\n" + line + "\nint x;\n")
                rc, out = run(self.root)
                os.remove(os.path.join(self.root, src))
                self.assertEqual(rc, 1 if crosses else 0, out)
                self.assertEqual(("%s:2: includes " % src) in out, crosses, out)

    def test_every_crossing_is_reported_with_its_line_and_the_wall(self):
        write(self.root, "engine/a/A.cpp", '#include "engine/core/Thing.h"\n#include "game/core/Core.h"\n')
        write(self.root, "game/hub/H.cpp", '#include "game/battle/Battle.h"\n')
        rc, out = run(self.root)
        self.assertEqual(rc, 1)
        lines = out.splitlines()
        self.assertIn("engine/a/A.cpp:2: includes game/core/Core.h: the engine includes only engine headers", lines)
        self.assertIn("game/hub/H.cpp:1: includes game/battle/Battle.h: a subsystem reaches another only "
                      "through game/core and game/core/services", lines)
        self.assertIn("2 include(s) cross a wall", lines)

    def test_a_root_without_an_engine_is_refused(self):
        with tempfile.TemporaryDirectory() as empty:
            rc, out = run(empty)
        self.assertEqual(rc, 2)
        self.assertIn("holds no engine/ folder", out)


if __name__ == "__main__":
    unittest.main()
