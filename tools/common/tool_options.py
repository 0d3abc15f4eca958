"""The options every script of tools/ takes before its own arguments: a
module the scripts import, not a tool of its own.

--help (or -h) anywhere prints the script's whole docstring and writes
nothing; any other option is refused with the usage (the docstring's first
paragraph), so that no option is ever taken for a file name: a file whose
name starts with "-" is given as ./-x.
"""

import os
import sys


def usage(doc):
    """The usage block of a script's docstring: its first paragraph."""
    return doc.split("\n\n")[0] + "\n"


def refuse(doc):
    """Prints the usage as an error; the exit status of a wrong command line."""
    print(usage(doc), end="", file=sys.stderr)
    return 2


def handled(argv, doc):
    """The exit status when an option decides the run (0 after --help, 2
    for an unknown option), else None."""
    for arg in argv[1:]:
        if arg in ("--help", "-h"):
            print(doc, end="")
            return 0
        if len(arg) > 1 and arg.startswith("-"):
            print(f"{os.path.basename(argv[0])}: unknown option {arg}", file=sys.stderr)
            return refuse(doc)
    return None
