#!/usr/bin/env python3
"""usage: check_layers.py check SRC LAYERS [STAMP]  prints every include that
                                                 runs up the layers and
                                                 fails; touches STAMP when
                                                 there is none
       check_layers.py selftest                  runs the cases below

Checks the #include lines of src/ against the layers of its folders.

The layers are listed in src/CMakeLists.txt (takeoff_layer), lowest first;
the build writes them into LAYERS, one layer a line, its folders (relative
to src/) separated by spaces.  A header or source file of a folder may
include headers of its own layer and of the layers below it only, and every
folder that holds sources must be in a layer.  Includes of folders outside
src/ (Qt's, the standard library's) are not looked at.
"""
import os
import re
import sys
import tempfile
from pathlib import Path

# The helpers the scripts share live in tools/common.
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "common"))
import tool_options  # noqa: E402

INCLUDE = re.compile(r'^[ \t]*#[ \t]*include[ \t]*"([^"]+)"', re.MULTILINE)
SOURCE_SUFFIXES = (".h", ".cpp")


def read_layers(path):
    """The layer of each folder: 0 for the first line, and so on."""
    layers = {}
    lines = [l.split() for l in Path(path).read_text(encoding="utf-8").splitlines()]
    for index, folders in enumerate(l for l in lines if l):
        for folder in folders:
            layers[folder] = index
    return layers


def source_folders(src):
    """Each folder below src/ (not src/ itself) with the sources in it."""
    found = {}
    for root, _, files in os.walk(src):
        folder = Path(root).relative_to(src).as_posix()
        sources = sorted(f for f in files if f.endswith(SOURCE_SUFFIXES))
        if folder != "." and sources:
            found[folder] = [Path(root) / f for f in sources]
    return found


def problems(src, layers):
    """The faults as "file:line: text" lines, in the order of the files."""
    found = []
    top = len(set(layers.values()))
    for folder, files in sorted(source_folders(src).items()):
        if folder not in layers:
            found.append(f"src/{folder}/: holds sources but is in no layer of src/CMakeLists.txt")
            continue
        own = layers[folder]
        for path in files:
            text = path.read_text(encoding="utf-8", errors="replace")
            for m in INCLUDE.finditer(text):
                included = m.group(1)
                target = os.path.dirname(included)
                if not target or layers.get(target, -1) <= own:
                    continue
                line = text.count("\n", 0, m.start()) + 1
                rel = path.relative_to(src).as_posix()
                found.append(f'src/{rel}:{line}: includes "{included}": {target}/ is in layer '
                             f"{layers[target] + 1} of {top}, above the layer {own + 1} of {folder}/")
    return found


def check(src, layers_file, stamp=None):
    found = problems(Path(src), read_layers(layers_file))
    if found:
        print("\n".join(found), file=sys.stderr)
        print("A folder includes headers of its own layer and the layers below it only, and every "
              "folder with sources is in a layer (takeoff_layer in src/CMakeLists.txt).", file=sys.stderr)
        return 1
    if stamp:
        Path(stamp).touch()
    return 0


def selftest():
    layers = "low\nmid mid/ui\nhigh\n"
    cases = [
        # (file, text, expected faults)
        ("mid/A.h", '#include "low/B.h"\n#include "mid/ui/C.h"\n#include <QWidget>\n', []),
        ("mid/ui/A.cpp", '#include "mid/A.h"\n#include "A.h"\n#include "gtest/gtest.h"\n', []),
        ("low/A.cpp", '// x\n  #  include "mid/ui/C.h"\n', ['src/low/A.cpp:2: includes "mid/ui/C.h"']),
        ("mid/A.cpp", '#include "high/D.h"\n', ['src/mid/A.cpp:1: includes "high/D.h"']),
        ("other/A.h", '#include "low/B.h"\n', ["src/other/: holds sources but is in no layer"]),
    ]
    failures = 0
    for name, text, expected in cases:
        with tempfile.TemporaryDirectory() as tmp:
            src = Path(tmp) / "src"
            (src / name).parent.mkdir(parents=True)
            (src / name).write_text(text, encoding="utf-8")
            (src / "main.cpp").write_text('#include "high/D.h"\n', encoding="utf-8")
            (Path(tmp) / "layers.txt").write_text(layers, encoding="utf-8")
            got = problems(src, read_layers(Path(tmp) / "layers.txt"))
            if len(got) != len(expected) or any(not g.startswith(e) for g, e in zip(got, expected)):
                print(f"{name}: expected {expected}, got {got}", file=sys.stderr)
                failures += 1
    return 1 if failures else 0


def main(argv):
    status = tool_options.handled(argv, __doc__)
    if status is not None:
        return status
    if len(argv) in (4, 5) and argv[1] == "check":
        return check(argv[2], argv[3], argv[4] if len(argv) > 4 else None)
    if len(argv) == 2 and argv[1] == "selftest":
        return selftest()
    return tool_options.refuse(__doc__)


if __name__ == "__main__":
    sys.exit(main(sys.argv))
