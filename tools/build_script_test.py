#!/usr/bin/env python3
"""Cases for scripts/build: the tree, the cmake args and the job count it is given.

Each case runs a copy of the script beside a do-nothing install-deps, with a
cmake on PATH that only writes down how it was called.
"""
import os
import shutil
import subprocess
import sys
import tempfile
import unittest

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))

FAKE_CMAKE = """#!/usr/bin/env bash
echo "$*" >> "$CMAKE_CALLS"
"""


class BuildScript(unittest.TestCase):
    def run_build(self, env=None, args=(), configured=None):
        with tempfile.TemporaryDirectory() as tmp:
            scripts = os.path.join(tmp, "repo", "scripts")
            os.makedirs(scripts)
            shutil.copy(os.path.join(ROOT, "scripts", "build"), scripts)
            with open(os.path.join(scripts, "install-deps"), "w") as f:
                f.write("#!/usr/bin/env bash\n")
            bin_dir = os.path.join(tmp, "bin")
            os.makedirs(bin_dir)
            with open(os.path.join(bin_dir, "cmake"), "w") as f:
                f.write(FAKE_CMAKE)
            for p in (os.path.join(scripts, "install-deps"), os.path.join(bin_dir, "cmake")):
                os.chmod(p, 0o755)
            if configured:
                tree = os.path.join(tmp, configured)
                os.makedirs(tree)
                open(os.path.join(tree, "build.ninja"), "w").close()
            calls = os.path.join(tmp, "calls")
            full_env = {k: v for k, v in os.environ.items() if not k.startswith("EW_")}
            full_env["PATH"] = bin_dir + os.pathsep + full_env["PATH"]
            full_env["CMAKE_CALLS"] = calls
            for k, v in (env or {}).items():
                full_env[k] = v.replace("@TMP@", tmp)
            done = subprocess.run(
                [os.path.join(scripts, "build"), *[a.replace("@TMP@", tmp) for a in args]],
                env=full_env, capture_output=True, text=True)
            lines = open(calls).read().replace(tmp, "@TMP@").splitlines() if os.path.exists(calls) else []
            return done.returncode, lines

    def test_tree_args_and_jobs(self):
        nproc = str(os.cpu_count())
        repo_tree = "@TMP@/repo/build"
        cases = [
            # (env, args, tree configured before, expected cmake calls)
            ({}, [], None,
             [f"-S @TMP@/repo -B {repo_tree} -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo",
              f"--build {repo_tree} --parallel {nproc}"]),
            ({"EW_BUILD_DIR": "@TMP@/other"}, [], None,
             ["-S @TMP@/repo -B @TMP@/other -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo",
              f"--build @TMP@/other --parallel {nproc}"]),
            # A tree named on the command line wins over the variable.
            ({"EW_BUILD_DIR": "@TMP@/other"}, ["@TMP@/named"], None,
             ["-S @TMP@/repo -B @TMP@/named -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo",
              f"--build @TMP@/named --parallel {nproc}"]),
            ({"EW_CMAKE_ARGS": "-DA=1  -DB=2", "EW_JOBS": "3"}, ["@TMP@/t", "-DC=3"], None,
             ["-S @TMP@/repo -B @TMP@/t -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DA=1 -DB=2 -DC=3",
              "--build @TMP@/t --parallel 3"]),
            # A tree configured before is only built, unless args are given to apply again.
            ({"EW_JOBS": "2"}, ["@TMP@/t"], "t", ["--build @TMP@/t --parallel 2"]),
            ({"EW_CMAKE_ARGS": "-DA=1"}, ["@TMP@/t"], "t",
             ["-S @TMP@/repo -B @TMP@/t -DA=1", f"--build @TMP@/t --parallel {nproc}"]),
        ]
        for env, args, configured, expected in cases:
            with self.subTest(env=env, args=args, configured=configured):
                code, calls = self.run_build(env, args, configured)
                self.assertEqual(code, 0)
                self.assertEqual(calls, expected)

    def test_a_job_count_that_is_no_count_is_refused_before_anything_runs(self):
        for jobs in ["0", "four", "-2", "2x"]:
            with self.subTest(jobs=jobs):
                code, calls = self.run_build({"EW_JOBS": jobs}, ["@TMP@/t"])
                self.assertEqual(code, 2)
                self.assertEqual(calls, [])


if __name__ == "__main__":
    sys.exit(unittest.main())
