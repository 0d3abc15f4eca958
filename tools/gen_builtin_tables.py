#!/usr/bin/env python3
"""usage: gen_builtin_tables.py catalogue|pens|saimoku|palette TABLES_DIR OUTPUT.cpp

Writes the program's built-in tables as C++ from the data files.

The build runs it for each table set (see src/catalog/catalog.cmake); the
data files are src/resources/tables/*.tsv: UTF-8, one row per entry, fields
separated by tabs, a first row of column names.  A field in double quotes is
taken without them, so that a name can keep leading or trailing blanks.
Lists of numbers (links) are separated by blanks.

    catalogue  catalogue-{dengen,kno,protection,pipe,workform,cable}.tsv
    pens       pens.tsv, refrigerant-pairs.tsv
    saimoku    saimoku-places.tsv, saimoku-items.tsv
    palette    palette.tsv

Rows stay in file order, which is the order the lists append them and the
option pages show them.  Every field is checked (column count, number
ranges, link counts); a bad file stops the build with its name and line.
"""
import os
import sys
from pathlib import Path

# The helpers the scripts share live in tools/common.
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "common"))
import tool_options  # noqa: E402

HEADER = '// Generated at build time by tools/gen_builtin_tables.py from {sources}.\n// Edit the data files, not this file.\n\n'

CATALOGUES = [
    ('kDengenRows', 'catalogue-dengen.tsv'),
    ('kKNoRows', 'catalogue-kno.tsv'),
    ('kProtectionRows', 'catalogue-protection.tsv'),
    ('kPipeRows', 'catalogue-pipe.tsv'),
    ('kWorkFormRows', 'catalogue-workform.tsv'),
    ('kCableRows', 'catalogue-cable.tsv'),
]


class Fail(Exception):
    pass


class Table:
    """The rows of one data file as lists of field texts."""

    def __init__(self, folder, name, columns):
        self.name = name
        path = Path(folder) / name
        try:
            text = path.read_bytes().decode('utf-8')
        except (OSError, UnicodeDecodeError) as e:
            raise Fail(f'{path}: {e}')
        lines = text.split('\n')
        if lines and lines[-1] == '':
            lines.pop()
        if not lines or lines[0].rstrip('\r').split('\t') != columns:
            raise Fail(f'{path}:1: the first row must be the columns ' + ' '.join(columns))
        self.rows = []  # (line number, fields)
        for number, line in enumerate(lines[1:], start=2):
            fields = [unquote(f) for f in line.rstrip('\r').split('\t')]
            if len(fields) != len(columns):
                raise Fail(f'{path}:{number}: {len(fields)} fields, {len(columns)} expected')
            self.rows.append((number, fields))
        self.path = path

    def fail(self, line, what):
        raise Fail(f'{self.path}:{line}: {what}')

    def number(self, line, text, limit):
        if not text.isdigit() or int(text) > limit:
            self.fail(line, f'"{text}" is no number from 0 to {limit}')
        return int(text)

    def numbers(self, line, text, limit):
        return [self.number(line, t, limit) for t in text.split()]


def unquote(field):
    if len(field) >= 2 and field[0] == '"' and field[-1] == '"':
        return field[1:-1]
    return field


def literal(text):
    """A C++ string literal of UTF-8 text."""
    out = ['"']
    for ch in text:
        if ch in '"\\':
            out.append('\\' + ch)
        elif ord(ch) < 0x20 or ord(ch) == 0x7F:
            raise Fail(f'control character in "{text}"')
        else:
            out.append(ch)
    out.append('"')
    return ''.join(out)


def sources(names):
    return ', '.join('src/resources/tables/' + n for n in names)


def catalogue(folder):
    columns = ['number', 'group', 'name', 'colour', 'width', 'links']
    out = [HEADER.format(sources=sources(['catalogue-*.tsv'])),
           '#include "catalog/BuiltinTables.h"\n\nnamespace catalog::builtin {\n']
    links = []
    for array, name in CATALOGUES:
        table = Table(folder, name, columns)
        out.append(f'\nconst BuiltinCatalogueRow {array}[] = {{\n')
        for line, (number, group, text, colour, width, link_text) in table.rows:
            row_links = table.numbers(line, link_text, 0xFFFF)
            if len(row_links) > 0xFF:
                table.fail(line, 'more than 255 links')
            offset = len(links) if row_links else 0
            links += row_links
            if offset + len(row_links) > 0xFFFF:
                table.fail(line, 'more than 65535 links in all catalogues')
            out.append('    {%d, %d, %s, %d, %d, %d, %d},\n' % (
                table.number(line, number, 0xFFFF), table.number(line, group, 0xFF), literal(text),
                table.number(line, colour, 0xFFFF), table.number(line, width, 0xFFFF), offset, len(row_links)))
        out.append(f'}};\nconst std::size_t {array}Count = {len(table.rows)};\n')
    out.append('\nconst std::uint16_t kCatalogueLinks[] = {\n')
    for i in range(0, len(links), 10):
        out.append('    ' + ', '.join(str(n) for n in links[i:i + 10]) + ',\n')
    if not links:
        out.append('    0,\n')
    out.append(f'}};\nconst std::size_t kCatalogueLinksCount = {len(links)};\n\n}}  // namespace catalog::builtin\n')
    return ''.join(out)


def code_and_name(folder, array, name, columns):
    table = Table(folder, name, columns)
    out = [f'\nconst {"RefrigerantPair" if array == "kRefrigerantPairs" else "CodeAndName"} {array}[] = {{\n']
    for _, fields in table.rows:
        out.append('    {%s, %s},\n' % (literal(fields[0]), literal(fields[1])))
    out.append(f'}};\nconst std::size_t {array}Count = {len(table.rows)};\n')
    return ''.join(out)


def pens(folder):
    table = Table(folder, 'pens.tsv', ['number', 'name', 'width', 'colour', 'links'])
    out = [HEADER.format(sources=sources(['pens.tsv', 'refrigerant-pairs.tsv'])),
           '#include "catalog/BuiltinTables.h"\n\nnamespace catalog::builtin {\n\nconst BuiltinPenRow kPenRows[] = {\n']
    for line, (number, name, width, colour, link_text) in table.rows:
        links = table.numbers(line, link_text, 0xFFFF)
        if len(links) > 2:
            table.fail(line, 'more than two links')
        padded = links + [0] * (2 - len(links))
        out.append('    {%du, %s, %d, %d, %d, {%d, %d}},\n' % (
            table.number(line, number, 0xFFFFFFFF), literal(name), table.number(line, width, 0xFFFF),
            table.number(line, colour, 0xFFFF), len(links), padded[0], padded[1]))
    out.append(f'}};\nconst std::size_t kPenRowsCount = {len(table.rows)};\n')
    out.append(code_and_name(folder, 'kRefrigerantPairs', 'refrigerant-pairs.tsv', ['liquid', 'gas']))
    out.append('\n}  // namespace catalog::builtin\n')
    return ''.join(out)


def saimoku(folder):
    out = [HEADER.format(sources=sources(['saimoku-places.tsv', 'saimoku-items.tsv'])),
           '#include "catalog/BuiltinTables.h"\n\nnamespace catalog::builtin {\n']
    out.append(code_and_name(folder, 'kSaimokuPlaces', 'saimoku-places.tsv', ['code', 'name']))
    out.append(code_and_name(folder, 'kSaimokuItems', 'saimoku-items.tsv', ['code', 'name']))
    out.append('\n}  // namespace catalog::builtin\n')
    return ''.join(out)


def palette(folder):
    table = Table(folder, 'palette.tsv', ['index', 'name', 'rgb'])
    out = [HEADER.format(sources=sources(['palette.tsv'])),
           '#include "geometry/palette/PaletteBuiltin.h"\n\n',
           f'static_assert(kBuiltinPaletteCount == {len(table.rows)}, '
           '"palette.tsv and kBuiltinPaletteCount disagree");\n\n',
           'const BuiltinPaletteEntry kBuiltinPalette[kBuiltinPaletteCount] = {\n']
    for expected, (line, (index, name, rgb)) in enumerate(table.rows):
        if table.number(line, index, 0xFFFF) != expected:
            table.fail(line, f'index {index}, {expected} expected')
        if len(rgb) != 6 or any(c not in '0123456789ABCDEFabcdef' for c in rgb):
            table.fail(line, f'"{rgb}" is no colour RRGGBB')
        value = int(rgb, 16)
        colorref = ((value & 0xFF) << 16) | (value & 0xFF00) | (value >> 16)
        out.append('    {%s, 0x%06X},  // %d\n' % (literal(name), colorref, expected))
    out.append('};\n')
    return ''.join(out)


def main(argv):
    makers = {'catalogue': catalogue, 'pens': pens, 'saimoku': saimoku, 'palette': palette}
    status = tool_options.handled(argv, __doc__)
    if status is not None:
        return status
    if len(argv) != 4 or argv[1] not in makers:
        return tool_options.refuse(__doc__)
    try:
        text = makers[argv[1]](argv[2])
    except Fail as e:
        print(f'gen_builtin_tables.py: {e}', file=sys.stderr)
        return 1
    out = Path(argv[3])
    # Left alone when unchanged, so that nothing is recompiled.
    if not out.exists() or out.read_text(encoding='utf-8') != text:
        out.write_text(text, encoding='utf-8')
    return 0


if __name__ == '__main__':
    sys.exit(main(sys.argv))
