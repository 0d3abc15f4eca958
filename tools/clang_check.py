#!/usr/bin/env python3
"""usage: clang_check.py COMPILE_COMMANDS SOURCE_DIR [CLANG]

Compiles with clang (CLANG, default clang++), syntax only, every source of
SOURCE_DIR/src and SOURCE_DIR/tools/fuzz that the build of
COMPILE_COMMANDS (its compile_commands.json) compiles, with that build's
flags, and fails with clang's errors when any does not compile.

The fuzz targets and the sources they take are built with clang
(tools/fuzz/build-fuzz.sh) while the test build uses g++: run from the test
build, this shows at once a construct that only g++ takes, or a warning
only clang gives.  A unity source counts when every file it includes is of
those folders; the sources the build generates under its src/ count too.
The precompiled headers are read as the headers they are made of, since
clang cannot read g++'s.
"""
import concurrent.futures
import json
import os
import re
import shlex
import subprocess
import sys
import tempfile

# The helpers the scripts share live in tools/common.
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "common"))
import tool_options  # noqa: E402

UNITY_INCLUDE = re.compile(r'^#include "([^"]+)"', re.MULTILINE)
# Options of g++ that clang does not know.
GCC_ONLY = {"-Wno-subobject-linkage"}


def sources_of(entry):
    """The files an entry compiles: a unity source's includes, else itself."""
    path = os.path.normpath(os.path.join(entry["directory"], entry["file"]))
    if not path.endswith(".cxx") or os.sep + "unity" + os.sep not in path:
        return path, [path]
    with open(path, encoding="utf-8") as f:
        included = UNITY_INCLUDE.findall(f.read())
    return path, [os.path.normpath(os.path.join(os.path.dirname(path), name)) for name in included]


def checked(entry, roots):
    path, sources = sources_of(entry)
    return bool(sources) and all(any(s.startswith(r) for r in roots) for s in sources)


def clang_command(entry, clang, headers):
    """The entry's command for clang, syntax only; a precompiled header is
    included from a copy of its text beside which no g++ header lies."""
    args = shlex.split(entry["command"]) if "command" in entry else list(entry["arguments"])
    out = [clang, "-fsyntax-only"]
    i = 1
    while i < len(args):
        arg = args[i]
        if arg in ("-o", "-MF", "-MT", "-MQ"):
            i += 2
            continue
        if arg in ("-c", "-MD", "-MMD", "-Winvalid-pch") or arg in GCC_ONLY:
            i += 1
            continue
        if arg == "-include" and i + 1 < len(args) and args[i + 1].endswith(".hxx"):
            header = os.path.normpath(os.path.join(entry["directory"], args[i + 1]))
            copy = os.path.join(headers, str(abs(hash(header))) + ".hxx")
            if not os.path.exists(copy):
                with open(header, encoding="utf-8") as f, open(copy, "w", encoding="utf-8") as g:
                    g.write(f.read())
            out += ["-include", copy]
            i += 2
            continue
        out.append(arg)
        i += 1
    return out


def check(commands_path, source_dir, clang):
    with open(commands_path, encoding="utf-8") as f:
        entries = json.load(f)
    source_dir = os.path.abspath(source_dir)
    build_dir = os.path.dirname(os.path.abspath(commands_path))
    roots = [os.path.join(source_dir, "src") + os.sep, os.path.join(source_dir, "tools", "fuzz") + os.sep,
             os.path.join(build_dir, "src") + os.sep]
    entries = [e for e in entries if checked(e, roots)]
    if not entries:
        print(f"clang_check.py: {commands_path} compiles no source of src/ or tools/fuzz/", file=sys.stderr)
        return 1
    with tempfile.TemporaryDirectory() as headers:
        commands = [(e, clang_command(e, clang, headers)) for e in entries]

        def run(item):
            entry, command = item
            done = subprocess.run(command, cwd=entry["directory"], capture_output=True, text=True)
            return entry["file"], done.returncode, done.stdout + done.stderr

        jobs = max(1, len(os.sched_getaffinity(0)))
        with concurrent.futures.ThreadPoolExecutor(jobs) as pool:
            results = list(pool.map(run, commands))
    failed = [r for r in results if r[1] != 0]
    for name, _, text in failed:
        print(f"{name}:\n{text}", file=sys.stderr)
    print(f"{len(results) - len(failed)} of {len(results)} sources compile with {clang}")
    return 1 if failed else 0


def main(argv):
    status = tool_options.handled(argv, __doc__)
    if status is not None:
        return status
    args = argv[1:]
    if len(args) not in (2, 3):
        return tool_options.refuse(__doc__)
    return check(args[0], args[1], args[2] if len(args) == 3 else "clang++")


if __name__ == "__main__":
    sys.exit(main(sys.argv))
