#!/usr/bin/env python3
"""Generates the built-in colour palette from the design text.

    gen_palette.py <design-document.md> <output.cpp>

The design document lists the 878 built-in palette entries in eleven groups
under its chapter "Colour palette": tables of names and R, G, B values, lists
of CSS colour keywords (whose colours come from tools/css_color_keywords.txt),
the takeoff codes of eight letters by 43 items, and repetitions of earlier
ranges.  This script expands the groups, checks that each fills exactly the
index range the document gives it, and writes the table as C++.

Names are kept exactly as listed, letter case and trailing blanks included:
the palette file and the drawings' colour names carry them.
"""
import re
import sys
from pathlib import Path

QUOTED = re.compile(r'"([^"]*)"')
COUNT = 878


class Fail(Exception):
    pass


def check(cond, what):
    if not cond:
        raise Fail(what)


def chapter(text, title):
    lines = []
    inside = False
    for line in text.splitlines():
        if line.startswith('# '):
            inside = re.match(r'^# [^:]+: (.+)$', line) is not None and line.split(': ', 1)[1].strip() == title
            continue
        if inside:
            lines.append(line)
    check(lines, 'chapter not found: ' + title)
    return lines


def cells(line):
    parts = line.strip().split('|')
    return [p.strip() for p in parts[1:-1]]


def group_lines(lines, number):
    """The lines of numbered group `number` ("3. Indexes ..."), up to the next group."""
    start = None
    for i, line in enumerate(lines):
        if re.match(r'^%d\. Indexes ' % number, line):
            start = i
            break
    check(start is not None, 'group %d not found' % number)
    out = [lines[start]]
    for line in lines[start + 1:]:
        if re.match(r'^\d+\. Indexes ', line) or line.startswith('**'):
            break
        out.append(line)
    return out


def index_range(head):
    """First and last index of a group; a group of several ranges ("614 to
    701, 702 to 789 and 790 to 877") spans from the first to the last."""
    m = re.match(r'^\d+\. Indexes ((?:\d+ to \d+(?:, | and )?)+)', head)
    check(m, 'no index range: ' + head)
    bounds = [int(n) for n in re.findall(r'\d+', m.group(1))]
    return bounds[0], bounds[-1]


def rgb(text):
    parts = [int(p.strip()) for p in text.split(',')]
    check(len(parts) == 3 and all(0 <= p <= 255 for p in parts), 'bad colour: ' + text)
    return tuple(parts)


def unquote(text):
    m = re.fullmatch(r'"([^"]*)"', text)
    check(m, 'not a quoted name: ' + text)
    return m.group(1)


def table_rows(glines):
    """(index or item, name, rgb) triples of a table that may hold several
    column groups side by side."""
    rows = [cells(l) for l in glines if l.startswith('|')]
    check(len(rows) > 2, 'no table')
    header, body = rows[0], rows[2:]
    width = 3
    check(len(header) % width == 0, 'odd table header')
    out = []
    for row in body:
        for k in range(0, len(row), width):
            part = row[k:k + width]
            if not part[0]:
                continue
            out.append((int(part[0]), part[1], rgb(part[2])))
    return out


def load_keywords(path):
    colours = {}
    for line in Path(path).read_text(encoding='utf-8').splitlines():
        if not line.strip() or line.startswith('#'):
            continue
        name, r, g, b = line.split()
        colours[name] = (int(r), int(g), int(b))
    check(len(colours) == 147, 'expected 147 CSS colour keywords')
    return colours


def keyword_entries(names, keywords):
    out = []
    for name in names:
        key = name.rstrip(' ').lower()
        check(key in keywords, 'not a CSS colour keyword: %r' % name)
        out.append((name, keywords[key]))
    return out


def names_in_parentheses(line):
    m = re.search(r'\(\d+ names: (.*?)\)\.', line)
    check(m, 'no name list in: ' + line[:60])
    return QUOTED.findall(m.group(1))


def names_after(line, marker):
    check(marker in line, 'marker not found: ' + marker)
    return QUOTED.findall(line.split(marker, 1)[1])


def build(doc, keywords):
    lines = chapter(doc, 'Colour palette')
    entries = []

    def place(number, new):
        first, last = index_range(group_lines(lines, number)[0])
        check(first == len(entries), 'group %d starts at %d, expected %d' % (number, first, len(entries)))
        check(last - first + 1 == len(new), 'group %d has %d entries, expected %d' % (number, len(new), last - first + 1))
        entries.extend(new)

    # 1 and 2: tables with explicit indexes.
    for number in (1, 2):
        rows = sorted(table_rows(group_lines(lines, number)))
        first, _ = index_range(group_lines(lines, number)[0])
        check([r[0] for r in rows] == list(range(first, first + len(rows))), 'group %d indexes' % number)
        place(number, [(unquote(r[1]), r[2]) for r in rows])
    forty_tail = entries[10:49]

    place(3, keyword_entries(names_after(group_lines(lines, 3)[0], 'CSS colours:'), keywords))
    place(4, keyword_entries(names_in_parentheses(group_lines(lines, 4)[0]), keywords))
    place(5, keyword_entries(names_after(group_lines(lines, 5)[0], 'CSS colours:'), keywords))

    rows = sorted(table_rows(group_lines(lines, 6)))
    place(6, [(unquote(r[1]), r[2]) for r in rows])

    # 7: eight letters by 43 item codes; the colour follows the item.
    head = group_lines(lines, 7)[0]
    m = re.search(r'(\d+) letters × (\d+) items', head)
    check(m, 'no letter and item counts')
    letters, items = int(m.group(1)), int(m.group(2))
    rows = sorted(table_rows(group_lines(lines, 7)))
    check([r[0] for r in rows] == list(range(items)), 'item codes')
    codes = []
    for item, code, colour in rows:
        check(len(code) == 1, 'item code of one character: ' + code)
        codes.append((code, colour))
    place(7, [('%s-%s' % (chr(ord('A') + letter), code), colour)
              for letter in range(letters) for code, colour in codes])

    place(8, keyword_entries(names_in_parentheses(group_lines(lines, 8)[0]), keywords))
    place(9, keyword_entries(names_after(group_lines(lines, 9)[0], 'CSS colours:'), keywords))

    # 10: "Black" followed by the 39 rows of group 2.
    check('"Black" (0, 0, 0)' in group_lines(lines, 10)[0], 'group 10 text')
    place(10, [('Black', (0, 0, 0))] + forty_tail)

    # 11: three repetitions of 486 to 573.
    head = group_lines(lines, 11)[0]
    m = re.search(r'three repetitions of indexes (\d+) to (\d+)', head)
    check(m, 'group 11 text')
    a, b = int(m.group(1)), int(m.group(2))
    place(11, entries[a:b + 1] * 3)

    check(len(entries) == COUNT, 'expected %d entries, got %d' % (COUNT, len(entries)))
    return entries


def c_string(name):
    out = []
    for ch in name:
        if ch in '"\\':
            out.append('\\' + ch)
        else:
            out.append(ch)
    return '"' + ''.join(out) + '"'


def write(entries, out_path):
    lines = [
        '// Generated by tools/gen_palette.py from the design text; do not edit.',
        '#include "catalog/palette/PaletteBuiltin.h"',
        '',
        'const BuiltinPaletteEntry kBuiltinPalette[kBuiltinPaletteCount] = {',
    ]
    for i, (name, (r, g, b)) in enumerate(entries):
        colorref = r + 256 * g + 65536 * b
        lines.append('    {%s, 0x%06X},  // %d' % (c_string(name), colorref, i))
    lines.append('};')
    Path(out_path).write_text('\n'.join(lines) + '\n', encoding='utf-8')


def main(argv):
    if len(argv) != 3:
        print(__doc__, file=sys.stderr)
        return 2
    here = Path(__file__).resolve().parent
    keywords = load_keywords(here / 'css_color_keywords.txt')
    try:
        entries = build(Path(argv[1]).read_text(encoding='utf-8'), keywords)
    except Fail as e:
        print('gen_palette.py: ' + str(e), file=sys.stderr)
        return 1
    write(entries, argv[2])
    return 0


if __name__ == '__main__':
    sys.exit(main(sys.argv))
