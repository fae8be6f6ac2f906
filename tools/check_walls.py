#!/usr/bin/env python3
"""Fails when a source file includes a header that its layer may not see.

The walls: the engine knows nothing of the game, the tests or the programs;
game/core sits below every game subsystem; a subsystem (battle, hub, arsenal,
ads, economy, server) reaches another only through game/core and the
interfaces in game/core/services; the benchmarks and the tools never include
test code. The programs (app/) and the tests may include anything.

Usage: check_walls.py [--root DIR]   (DIR defaults to the tree this script is in)
Prints one line per crossing, "file:line: message", and exits 1 if there is any.
"""

import argparse
import os
import re
import sys

SUBSYSTEMS = ("battle", "hub", "arsenal", "ads", "economy", "server")
SCANNED = ("engine", "game", "app", "bench", "tests", "tools")
SOURCE_SUFFIXES = (".h", ".hpp", ".inl", ".cpp", ".cc")
INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^">]+)[">]')


def area_of(rel):
    """The layer a repository path belongs to: "engine", "game/core",
    "game/<subsystem>", "app", "bench", "tests", "tools", or None."""
    parts = rel.replace(os.sep, "/").split("/")
    if parts[0] == "game" and len(parts) > 2:
        return "game/" + parts[1]
    if parts[0] in SCANNED and parts[0] != "game" and len(parts) > 1:
        return parts[0]
    return None


def may_include(src, dst):
    """Whether code of layer `src` may include a header of layer `dst`."""
    if dst is None or src in ("app", "tests"):
        return True
    if src == "engine":
        return dst == "engine"
    if src == "game/core":
        return dst in ("engine", "game/core")
    if src.startswith("game/"):
        return dst in ("engine", "game/core", src)
    if src in ("bench", "tools"):
        return dst != "tests"
    return True


def why(src, dst):
    if src == "engine":
        return "the engine includes only engine headers"
    if src == "game/core":
        return "game/core sits below the subsystems and includes only the engine and itself"
    if src.startswith("game/"):
        return "a subsystem reaches another only through game/core and game/core/services"
    return "test code is included only by the tests"


def resolve(root, including_dir, quote, name):
    """The repository path an include names, or None for a system header.
    A quoted name is looked up beside the including file first, then from the
    root (the one include path every module gets)."""
    candidates = [os.path.join(including_dir, name)] if quote == '"' else []
    candidates.append(os.path.join(root, name))
    for c in candidates:
        if os.path.isfile(c):
            rel = os.path.relpath(os.path.realpath(c), os.path.realpath(root))
            if not rel.startswith(".."):
                return rel
    return None


def source_files(root):
    for top in SCANNED:
        for dirpath, dirnames, filenames in os.walk(os.path.join(root, top)):
            dirnames.sort()
            for f in sorted(filenames):
                if f.endswith(SOURCE_SUFFIXES):
                    yield os.path.join(dirpath, f)


def crossings(root):
    """Every include that crosses a wall, as (file, line, message)."""
    found = []
    for path in source_files(root):
        rel = os.path.relpath(path, root)
        src = area_of(rel)
        with open(path, encoding="utf-8", errors="replace") as f:
            for number, line in enumerate(f, 1):
                m = INCLUDE.match(line)
                if not m:
                    continue
                target = resolve(root, os.path.dirname(path), m.group(1), m.group(2))
                if target is None:
                    continue
                dst = area_of(target)
                if not may_include(src, dst):
                    found.append((rel, number, "includes %s: %s" % (target, why(src, dst))))
    return found


def main(argv):
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    here = os.path.dirname(os.path.abspath(__file__))
    parser.add_argument("--root", default=os.path.dirname(here))
    args = parser.parse_args(argv)
    if not os.path.isdir(os.path.join(args.root, "engine")):
        print("check_walls: %s holds no engine/ folder" % args.root, file=sys.stderr)
        return 2
    found = crossings(args.root)
    for rel, number, message in found:
        print("%s:%d: %s" % (rel, number, message))
    if found:
        print("%d include(s) cross a wall" % len(found))
        return 1
    print("no include crosses a wall")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
