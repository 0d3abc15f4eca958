#!/usr/bin/env python3
"""Generates the built-in tables of the catalogue library from the design text.

    gen_catalog_tables.py <design-document.md> <output folder>

The design document describes the fixed tables of the takeoff catalogues in
Markdown: the power sources, circuit numbers, installation places, conduits
and work forms, the 850 wires and cables with their component links, the
built-in pen numbers, the short refrigerant names and the sub-items.  Many of
its rows are written compactly ("IE" + 1.2, 1.6 + "mm", "L01" to "L60",
"D" and 100 to 1000 in steps of 50); this script expands them, checks every
count the document states, and writes:

    BuiltinCatalogueData.cpp   catalogues and cables
    BuiltinPenData.cpp         pen numbers and refrigerant names
    BuiltinSaimokuData.cpp     sub-item places and items

The data is kept exactly as described, odd entries included (a repeated
cable number, links that do not match their names, names with typing
slips): drawings and files already written rely on these numbers.
"""
import re
import sys
from pathlib import Path

QUOTED = re.compile(r'"([^"]*)"')


class Fail(Exception):
    pass


def check(cond, what):
    if not cond:
        raise Fail(what)


# --- document structure ------------------------------------------------------

def chapters(text):
    """Maps chapter titles ("Built-in catalogues") to their lines."""
    out = {}
    title = None
    for line in text.splitlines():
        m = re.match(r'^# [^:]+: (.+)$', line)
        if m:
            title = m.group(1).strip()
            out[title] = []
        elif line.startswith('# '):
            title = None
        elif title:
            out[title].append(line)
    return out


def cells(line):
    """Cells of a Markdown table row."""
    parts = line.strip().split('|')
    return [p.strip() for p in parts[1:-1]]


def table_after(lines, header_prefix, start_marker=None):
    """Rows (as cell lists) of the first table whose header starts with
    `header_prefix`, after the line containing `start_marker` if given."""
    i = 0
    if start_marker is not None:
        while i < len(lines) and start_marker not in lines[i]:
            i += 1
        check(i < len(lines), 'marker not found: ' + start_marker)
    while i < len(lines) and not lines[i].startswith('| ' + header_prefix):
        i += 1
    check(i < len(lines), 'table not found: ' + header_prefix)
    i += 2  # header and rule
    rows = []
    while i < len(lines) and lines[i].startswith('|'):
        rows.append(cells(lines[i]))
        i += 1
    return rows


def paragraph_with(lines, needle):
    for line in lines:
        if needle in line:
            return line
    raise Fail('paragraph not found: ' + needle)


def number_range(text):
    """"20101 to 20104", "1001..1026" or "20100" -> (first, last)."""
    m = re.fullmatch(r'(\d+)\s*(?:to|\.\.)\s*(\d+)', text)
    if m:
        return int(m.group(1)), int(m.group(2))
    m = re.fullmatch(r'(\d+)', text)
    check(m, 'not a number range: ' + text)
    return int(m.group(1)), int(m.group(1))


def quoted(text):
    return QUOTED.findall(text)


def expand_run(text):
    """'"L01" to "L60"' -> L01 .. L60, keeping the digit width."""
    m = re.fullmatch(r'"([^"\d]*)(\d+)" to "([^"\d]*)(\d+)".*', text)
    check(m and m.group(1) == m.group(3), 'not a run: ' + text)
    prefix, a, b = m.group(1), m.group(2), m.group(4)
    width = len(a)
    return ['%s%0*d' % (prefix, width, k) for k in range(int(a), int(b) + 1)]


def expand_prefixed(text):
    """'"IE" + 1.2, 1.6 + "mm"' or a list of quoted names."""
    text = text.strip()
    m = re.fullmatch(r'"([^"]*)" \+ (.+?)(?: \+ "([^"]*)")?', text)
    if m and not m.group(2).startswith('"'):
        items = [s.strip() for s in m.group(2).split(', ')]
        return [m.group(1) + item + (m.group(3) or '') for item in items]
    names = quoted(text)
    check(names, 'no names in: ' + text)
    return names


# --- catalogues ----------------------------------------------------------------

def catalogues(ch):
    lines = ch['Built-in catalogues']
    out = {}

    rows = table_after(lines, 'number | name | colour number', '**Power sources')
    dengen = []
    for r in rows:
        no = int(r[0])
        dengen.append((no, no, quoted(r[1])[0], int(r[2]), 15, []))
    check(len(dengen) == 16, 'power sources')
    out['Dengen'] = dengen

    rows = table_after(lines, 'rows | names', '**Circuit numbers')
    names = []
    for r in rows:
        first, last = number_range(r[0])
        if ' to ' in r[1]:
            part = expand_run(r[1])
        else:
            part = quoted(r[1])
        check(len(part) == last - first + 1, 'circuit rows ' + r[0])
        check(len(names) == first, 'circuit order ' + r[0])
        names += part
    check(len(names) == 256, 'circuit count')
    out['KNo'] = [(k, k, names[k], 210 + k, 15, []) for k in range(256)]

    rows = table_after(lines, 'number | group code | name | colour number', '**Installation places')
    places = []
    for r in rows:
        places.append((int(r[0]), int(r[1]), quoted(r[2])[0], int(r[3]), 15, []))
    check(len(places) == 11, 'places')
    out['Protection'] = places

    blocks = table_after(lines, 'numbers | group code | colour number | line width', '**Conduits')
    sub = table_after(lines, 'numbers | names', 'runs past 10400')
    pipes = []
    for r in blocks:
        first, last = number_range(r[0])
        if 'places' in r[4]:
            check(first == 10000 and last == 10010, 'place block')
            pipes += places
            continue
        group, colour = int(r[1]), int(r[2])
        width = int(re.match(r'\d+', r[3]).group(0))
        if 'names below' in r[4]:
            names = conduit_names(sub)
        else:
            names = quoted(r[4])
        check(len(names) == last - first + 1, 'conduit block ' + r[0])
        pipes += [(first + k, group, n, colour, width, []) for k, n in enumerate(names)]
    check(len(pipes) == 190, 'conduit count %d' % len(pipes))
    out['Pipe'] = pipes

    rows = table_after(lines, 'number | group code | name | colour number', '**Work forms')
    forms = [(int(r[0]), int(r[1]), quoted(r[2])[0], int(r[3]), 15, []) for r in rows]
    check(len(forms) == 10, 'work forms')
    out['WorkForm'] = forms
    return out


def conduit_names(rows):
    names = []
    f2 = None
    for r in rows:
        first, last = number_range(r[0])
        text = r[1]
        m = re.match(r'the (?:same )?nine (?:"F2-" )?sizes with "([^"]+)" appended', text)
        if m:
            check(f2, 'F2 sizes before suffix')
            part = [n + m.group(1) for n in f2]
        elif 'in steps of' in text:
            m = re.search(r'"(\w+)" and (\d+) to (\d+) in steps of (\d+)', text)
            check(m, 'step rule')
            part = ['%s%d' % (m.group(1), k)
                    for k in range(int(m.group(2)), int(m.group(3)) + 1, int(m.group(4)))]
        else:
            part = quoted(text)
            if part and part[0].startswith('F2-') and f2 is None:
                f2 = part
        check(len(part) == last - first + 1, 'conduit names ' + r[0])
        names += part
    check(len(names) == 128, 'conduit names count')
    return names


# --- cables --------------------------------------------------------------------

def cables(ch):
    lines = ch['Built-in cable catalogue']
    rows = table_after(lines, 'numbers | group code | colour number | names')
    entries = []  # [number, group, name, colour]
    for r in rows:
        first, last = number_range(r[0])
        group, colour = int(r[1]), int(r[2])
        text = r[3]
        if '; then ' in text:
            head, tail = text.split('; then ', 1)
            names = expand_prefixed(head) + quoted(tail)
        else:
            names = expand_prefixed(text)
        check(len(names) == last - first + 1, 'cable run %s: %d names' % (r[0], len(names)))
        for k, n in enumerate(names):
            entries.append([first + k, group, n, colour])

    # The repeated number, placed right after the row it repeats.
    para = paragraph_with(lines, 'a second row with the same number')
    m = re.search(r'right after (\d+) "([^"]+)", a second row with the same number (\d+), named "([^"]+)", '
                  r'group code (\d+), colour number (\d+), links ([\d, ]+\d)', para)
    check(m, 'repeated row')
    after, extra_no = int(m.group(1)), int(m.group(3))
    check(after == extra_no, 'repeated number')
    extra_links = [int(x) for x in m.group(7).split(', ')]
    pos = next(i for i, e in enumerate(entries) if e[0] == after and e[2] == m.group(2))
    entries.insert(pos + 1, [extra_no, int(m.group(5)), m.group(4), int(m.group(6))])
    check(len(entries) == 850, 'cable count %d' % len(entries))

    links = cable_links(lines, entries)
    links[pos + 1] = extra_links

    # Rows whose links were built differently from their names.
    para = paragraph_with(lines, 'Six rows carry links')
    found = re.findall(r'(\d{5}) "([^"]+)" with (\d+(?:, \d+)*)', para)
    check(len(found) == 6, 'six as-built rows')
    for no, name, ls in found:
        idx = next(i for i, e in enumerate(entries) if e[0] == int(no))
        check(entries[idx][2] == name, 'as-built name ' + no)
        links[idx] = [int(x) for x in ls.split(', ')]

    telling_rows(lines, entries, links)
    linked = sum(1 for ls in links if ls)
    check(linked == 297, 'linked cables %d' % linked)
    by_no = {}
    for e, ls in zip(entries, links):
        by_no.setdefault(e[0], ls)
    for e, ls in zip(entries, links):
        for l in ls:
            check(l in by_no and not by_no[l], 'link %d of %d names a plain cable' % (l, e[0]))
    return [(e[0], e[1], e[2], e[3], 15, ls) for e, ls in zip(entries, links)]


def cable_links(lines, entries):
    """Links from the names, by the composition rules of the document."""
    para = paragraph_with(lines, 'After CE cables the earth is')
    ie_iv = re.search(r'"E1\.6mm" links (\d+) in the IE family and (\d+) in the IV family, '
                      r'"E2\.0mm" links (\d+) and (\d+)', para)
    check(ie_iv, 'IE/IV earth rule')
    family_earth = {
        'IE': {'E1.6mm': int(ie_iv.group(1)), 'E2.0mm': int(ie_iv.group(3))},
        'IV': {'E1.6mm': int(ie_iv.group(2)), 'E2.0mm': int(ie_iv.group(4))},
    }
    ce_part = para.split('After CE cables the earth is', 1)[1]
    ce_earth = {}
    for a, b, no in re.findall(r'"(E[^"]+)"(?: and "(E[^"]+)")? (\d+)', ce_part):
        ce_earth[a] = int(no)
        if b:
            ce_earth[b] = int(no)
    check(len(ce_earth) == 9, 'CE earth rule')

    by_name = {}
    for e in entries:
        by_name.setdefault(e[2], e[0])

    def lookup(name):
        candidates = [name,
                      re.sub(r'(\d)q$', r'\1sq', name),               # "CE100q" is CE100sq
                      re.sub(r'^(IE|IV)(\d+)sq$', r'\1\2.0sq', name)]  # "IV2sq" is IV2.0sq
        for c in candidates:
            if c in by_name:
                return by_name[c]
        raise Fail('no component named ' + name)

    out = []
    for no, _group, name, _colour in entries:
        body, earth, earth_count = name, None, 0
        m = re.fullmatch(r'(.+) (E[\d.,]+(?:sq|mm))(?:×(\d+))?', name)
        if m:
            body, earth, earth_count = m.group(1), m.group(2), int(m.group(3) or 1)
        parts = body.split('＋')
        if len(parts) == 1 and '×' not in body and earth is None:
            out.append([])
            continue
        ls = []
        for part in parts:
            m = re.fullmatch(r'(.+)×(\d+)', part)
            if m:
                ls += [lookup(m.group(1))] * int(m.group(2))
            else:
                ls.append(lookup(part))
        if earth:
            family = 'IE' if 20100 <= no < 20300 else 'IV' if 28100 <= no < 28300 else None
            if family:
                ls += [family_earth[family][earth]] * earth_count
            else:
                check(earth in ce_earth, 'earth %s of %d' % (earth, no))
                ls += [ce_earth[earth]] * earth_count
        out.append(ls)
    return out


def telling_rows(lines, entries, links):
    rows = table_after(lines, 'number | group code | name | colour number | links')
    check(len(rows) >= 10, 'telling rows')
    for r in rows:
        no = int(r[0])
        idx = next(i for i, e in enumerate(entries) if e[0] == no)
        e = entries[idx]
        check(e[1] == int(r[1]) and e[2] == quoted(r[2])[0] and e[3] == int(r[3]), 'telling row %d' % no)
        text = r[4]
        if text == 'none':
            want = []
        else:
            m = re.fullmatch(r'(\d+) (\w+) times', text)
            if m:
                want = [int(m.group(1))] * {'seven': 7}[m.group(2)]
            else:
                want = [int(x) for x in text.split(', ')]
        check(links[idx] == want, 'telling row links %d: %r' % (no, links[idx]))


# --- pen numbers ------------------------------------------------------------------

def size_mm(size):
    return int(re.fullmatch(r'(\d+)A', size).group(1))


def pens(ch):
    lines = ch['Built-in pen numbers']
    text = '\n'.join(lines)
    blocks = table_after(lines, 'numbers | block | entries')
    expected = {}
    for r in blocks:
        first, last = number_range(r[0])
        expected[first] = int(r[2])
    total = sum(expected.values())

    entries = {}  # number -> (name, width, colour, links)

    def add(no, name, width, colour, links=()):
        check(no not in entries, 'pen %d twice' % no)
        entries[no] = (name, width, colour, list(links))

    for r in table_after(lines, 'number | name | width | colour number', 'Pipe nominal sizes'):
        add(int(r[0]), quoted(r[1])[0], int(r[2]), int(r[3]))

    para = paragraph_with(lines, 'Round sizes 2001..2011')
    names = quoted(para.split('colour numbers')[0])
    c1, c2 = map(int, re.search(r'colour numbers (\d+)\.\.(\d+)', para).groups())
    widths_text = re.search(r'widths ([\d, then]+?) for', para).group(1)
    widths = [int(x) for x in re.findall(r'\d+', widths_text)]
    check(len(names) == 11 and len(widths) == 11 and c2 - c1 == 10, 'round sizes')
    for k in range(11):
        add(2001 + k, names[k], widths[k], c1 + k)

    para = paragraph_with(lines, 'the entry with index k has width')
    m = re.search(r'width (\d+) \+ (\d+)k and colour number (\d+) \+ k', para)
    w0, wk, c0 = map(int, m.groups())
    for m2 in re.finditer(r'"(\w)01" … "\w\d+" \((\d+)\.\.(\d+)\)', para):
        letter, first, last = m2.group(1), int(m2.group(2)), int(m2.group(3))
        for k in range(1, last - first + 2):
            add(first + k - 1, '%s%02d' % (letter, k), w0 + wk * k, c0 + k)

    for r in table_after(lines, 'numbers | names in order | widths in order'):
        first, last = number_range(r[0])
        names = quoted(r[1])
        widths = [int(x) for x in r[2].split(', ')]
        m = re.fullmatch(r'(\d+)\.\.(\d+)', r[3])
        colours = list(range(int(m.group(1)), int(m.group(2)) + 1)) if m else [int(x) for x in r[3].split(', ')]
        check(len(names) == len(widths) == len(colours) == last - first + 1, 'pipe sizes ' + r[0])
        for k in range(len(names)):
            add(first + k, names[k], widths[k], colours[k])

    for r in table_after(lines, 'number | name | width | colour number | linked numbers'):
        add(int(r[0]), quoted(r[1])[0], int(r[2]), int(r[3]), [int(x) for x in r[4].split(', ')])

    for r in blocks:
        m = re.search(r'"(-+)" \(\w+ hyphens\), width (\d+), colour number (\d+)', r[1])
        if m:
            add(number_range(r[0])[0], m.group(1), int(m.group(2)), int(m.group(3)))

    valves(lines, add)

    rows = table_after(lines, 'number | name | colour number', 'Duct kinds, air terminals and chambers')
    width = int(re.search(r'width (\d+) throughout', paragraph_with(lines, 'Duct kinds, air terminals')).group(1))
    for r in rows:
        add(int(r[0]), quoted(r[1])[0], width, int(r[2]))

    for first, count in expected.items():
        got = sum(1 for no in entries if first <= no <= block_end(blocks, first))
        check(got == count, 'pen block %d: %d, expected %d' % (first, got, count))
    check(len(entries) == total, 'pen count %d, expected %d' % (len(entries), total))
    for no, (_n, _w, _c, links) in entries.items():
        for l in links:
            check(l in entries, 'pen link %d of %d' % (l, no))
    return [(no,) + entries[no] for no in sorted(entries)], refrigerant_pairs(ch)


def block_end(blocks, first):
    for r in blocks:
        a, b = number_range(r[0])
        if a == first:
            return b
    raise Fail('block')


def valves(lines, add):
    para = paragraph_with(lines, 'its colour number follows its size')
    colour_text = para.split('follows its size:', 1)[1].split('(', 1)[0]
    by_size = {s: int(c) for s, c in re.findall(r'(\d+A) (\d+)', colour_text)}
    check(len(by_size) == 20, 'valve colours')
    overrides = {}
    exc = para.split('Exceptions:', 1)[1].split('Three items', 1)[0]
    for clause in exc.split(';'):
        names = quoted(clause)
        w = re.search(r'width (\d+)', clause)
        c = re.search(r'colour number (\d+)', clause)
        for n in names:
            o = overrides.setdefault(n, {})
            if w:
                o['width'] = int(w.group(1))
            if c:
                o['colour'] = int(c.group(1))
    check(len(overrides) == 12, 'valve exceptions')
    rows = table_after(lines, 'numbers | first entry (width 0, colour number 0)')
    used = set()
    for r in rows:
        first, last = number_range(r[0])
        add(first, quoted(r[1])[0], 0, 0)
        prefixes = [p.strip() for p in r[2].split(', then ')]
        if len(prefixes) == 1:
            groups = [(prefixes[0], r[3])]
        else:
            groups = []
            for part in r[3].split('; '):
                p, items = part.split(': ', 1)
                check(p in prefixes, 'valve prefix ' + p)
                groups.append((p, items))
        for prefix, items in groups:
            for no, size in re.findall(r'(\d+) (\d+A)', items):
                name = '%s-%s' % (prefix, size)
                o = overrides.get(name, {})
                if o:
                    used.add(name)
                no = int(no)
                check(first < no <= last, 'valve %s number' % name)
                add(no, name, o.get('width', size_mm(size)), o.get('colour', by_size[size]))
    check(used == set(overrides), 'every valve exception used')


def refrigerant_pairs(ch):
    lines = ch['Pen-number table']
    para = paragraph_with(lines, 'The 34 pairs (liquid size: gas sizes) are')
    body = para.split('are', 1)[1].split('. The pairs', 1)[0]
    pairs = []
    for liquid, gases in re.findall(r'(\d+\.\d): ([\d., ]+?)(?:;|$)', body.strip()):
        for g in gases.split(', '):
            pairs.append((liquid, g.strip()))
    check(len(pairs) == 34, 'refrigerant pairs %d' % len(pairs))
    return pairs


# --- sub-items ------------------------------------------------------------------

def saimoku(ch):
    lines = ch['Sub-item table']
    places = [(quoted(r[1])[0], quoted(r[2])[0]) for r in
              table_after(lines, 'index | place code | place name | colour numbers')]
    items = [(quoted(r[1])[0], quoted(r[2])[0]) for r in
             table_after(lines, 'index | item code | item name')]
    check(len(places) == 8 and len(items) == 45, 'sub-items')
    return places, items


# --- output -------------------------------------------------------------------------

HEADER = ('// Generated by tools/gen_catalog_tables.py from the design text of the\n'
          '// built-in tables.  Do not edit: change the generator or its input.\n')


def c_string(s):
    out = '"'
    for ch in s:
        if ch in '"\\':
            out += '\\' + ch
        elif ord(ch) < 0x20:
            out += '\\x%02x' % ord(ch)
        else:
            out += ch
    return out + '"'


def write_catalogue_rows(out, var, rows, links_var):
    out.append('const BuiltinCatalogueRow %s[] = {' % var)
    for no, group, name, colour, width, links in rows:
        off = links_var[1]
        if links:
            links_var[0] += links
            links_var[1] += len(links)
        out.append('    {%d, %d, %s, %d, %d, %d, %d},' % (no, group, c_string(name), colour, width,
                                                      off if links else 0, len(links)))
    out.append('};')
    out.append('const std::size_t %sCount = %d;' % (var, len(rows)))
    out.append('')


def emit_catalogues(cats, cable_rows):
    out = [HEADER, '#include "catalog/BuiltinTables.h"', '', 'namespace catalog::builtin {', '']
    links = [[], 0]
    for key, var in (('Dengen', 'kDengenRows'), ('KNo', 'kKNoRows'), ('Protection', 'kProtectionRows'),
                     ('Pipe', 'kPipeRows'), ('WorkForm', 'kWorkFormRows')):
        write_catalogue_rows(out, var, cats[key], links)
    write_catalogue_rows(out, 'kCableRows', cable_rows, links)
    out.append('const std::uint16_t kCatalogueLinks[] = {')
    flat = links[0]
    for i in range(0, len(flat), 10):
        out.append('    ' + ', '.join(str(x) for x in flat[i:i + 10]) + ',')
    out.append('};')
    out.append('const std::size_t kCatalogueLinksCount = %d;' % len(flat))
    out += ['', '}  // namespace catalog::builtin', '']
    return '\n'.join(out)


def emit_pens(pen_rows, pairs):
    out = [HEADER, '#include "catalog/BuiltinTables.h"', '', 'namespace catalog::builtin {', '']
    out.append('const BuiltinPenRow kPenRows[] = {')
    for no, name, width, colour, links in pen_rows:
        l = links + [0, 0]
        out.append('    {%du, %s, %d, %d, %d, {%d, %d}},' % (no, c_string(name), width, colour, len(links),
                                                          l[0], l[1]))
    out.append('};')
    out.append('const std::size_t kPenRowsCount = %d;' % len(pen_rows))
    out.append('')
    out.append('const RefrigerantPair kRefrigerantPairs[] = {')
    for liquid, gas in pairs:
        out.append('    {"%s", "%s"},' % (liquid, gas))
    out.append('};')
    out.append('const std::size_t kRefrigerantPairsCount = %d;' % len(pairs))
    out += ['', '}  // namespace catalog::builtin', '']
    return '\n'.join(out)


def emit_saimoku(places, items):
    out = [HEADER, '#include "catalog/BuiltinTables.h"', '', 'namespace catalog::builtin {', '']
    out.append('const CodeAndName kSaimokuPlaces[] = {')
    for code, name in places:
        out.append('    {%s, %s},' % (c_string(code), c_string(name)))
    out.append('};')
    out.append('const std::size_t kSaimokuPlacesCount = %d;' % len(places))
    out.append('')
    out.append('const CodeAndName kSaimokuItems[] = {')
    for code, name in items:
        out.append('    {%s, %s},' % (c_string(code), c_string(name)))
    out.append('};')
    out.append('const std::size_t kSaimokuItemsCount = %d;' % len(items))
    out += ['', '}  // namespace catalog::builtin', '']
    return '\n'.join(out)


def main(argv):
    if len(argv) != 3:
        print(__doc__)
        return 2
    text = Path(argv[1]).read_text(encoding='utf-8')
    ch = chapters(text)
    try:
        cats = catalogues(ch)
        cable_rows = cables(ch)
        pen_rows, pairs = pens(ch)
        places, items = saimoku(ch)
    except Fail as e:
        print('gen_catalog_tables: ' + str(e), file=sys.stderr)
        return 1
    outdir = Path(argv[2])
    (outdir / 'BuiltinCatalogueData.cpp').write_text(emit_catalogues(cats, cable_rows), encoding='utf-8')
    (outdir / 'BuiltinPenData.cpp').write_text(emit_pens(pen_rows, pairs), encoding='utf-8')
    (outdir / 'BuiltinSaimokuData.cpp').write_text(emit_saimoku(places, items), encoding='utf-8')
    print('catalogues %s, cables %d, pens %d, refrigerant names %d, sub-items %d x %d' % (
        ', '.join('%s %d' % (k, len(v)) for k, v in cats.items()), len(cable_rows), len(pen_rows),
        len(pairs), len(places), len(items)))
    return 0


if __name__ == '__main__':
    sys.exit(main(sys.argv))
