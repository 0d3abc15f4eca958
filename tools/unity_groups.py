#!/usr/bin/env python3
"""usage: unity_groups.py plan SIZE REQUEST    REQUEST has "plan|source" lines;
                                            writes each plan's
                                            "group|source" lines
       unity_groups.py check STAMP PLAN...  fails when a grouped file now
                                            clashes; touches STAMP otherwise
       unity_groups.py selftest             runs the cases below

Groups the sources of one target for a unity build, and checks the groups.

In a unity build several .cpp files are compiled as one, so a name a file
keeps to itself becomes visible to the files after it: anything declared in
an unnamed namespace or `static` at namespace scope, a namespace alias, a
using-declaration, a macro, and a free function that no header declares.
Two such functions of the same name would quietly become overloads of each
other; a `using namespace` would change what later names find.  So a file
shares a group only with files that never spell one of its own names, and a
file with a using-directive at global scope or in an unnamed namespace there
is compiled on its own.  A using-directive inside a named namespace reaches
only code in that namespace, which a file can enter only by spelling its
name: the names of the namespaces around it count as the file's own.
"""
import os
import re
import sys
from pathlib import Path

# The helpers the scripts share live in tools/common.
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "common"))
import tool_options  # noqa: E402

KEYWORDS = set("""
alignas alignof and asm auto bool break case catch char char8_t char16_t char32_t class
const consteval constexpr constinit const_cast continue co_await co_return co_yield
decltype default delete do double dynamic_cast else enum explicit export extern false float
for friend goto if inline int long mutable namespace new noexcept not nullptr operator or
private protected public register reinterpret_cast requires return short signed sizeof
static static_assert static_cast struct switch template this thread_local throw true try
typedef typeid typename union unsigned using virtual void volatile wchar_t while final
override std
""".split())

TOKEN = re.compile(r"""
    (?P<raw>(?:u8|u|U|L)?R"(?P<delim>[^()\\\s]{0,16})\()
  | (?P<str>(?:u8|u|U|L)?"(?:\\.|[^"\\\n])*")
  | (?P<chr>(?:u8|u|U|L)?'(?:\\.|[^'\\\n])*')
  | (?P<linecomment>//[^\n]*)
  | (?P<blockcomment>/\*.*?\*/)
  | (?P<pp>^[ \t]*\#(?:\\\n|[^\n])*)
  | (?P<num>\.?[0-9](?:[0-9a-zA-Z_.']|[eEpP][+-])*)
  | (?P<id>[A-Za-z_][A-Za-z_0-9]*)
  | (?P<scope>::)
  | (?P<arrow>->)
  | (?P<sym>[{}()\[\];=<>,.:&*~!])
  | (?P<other>\S)
""", re.VERBOSE | re.DOTALL | re.MULTILINE)


def tokens(text):
    pos = 0
    out = []
    while True:
        m = TOKEN.search(text, pos)
        if not m:
            return out
        kind = m.lastgroup
        if kind == "raw":
            end = text.find(")" + m.group("delim") + '"', m.end())
            pos = len(text) if end < 0 else end + len(m.group("delim")) + 2
            out.append(("str", '""'))
            continue
        pos = m.end()
        if kind == "delim":
            kind = "raw"
        if kind in ("linecomment", "blockcomment"):
            continue
        out.append((kind, m.group(0)))


class Scan:
    """The names a file keeps to itself, the names it spells, and whether
    it has a using-directive at namespace scope."""

    def __init__(self, path, declared_in_headers=frozenset()):
        toks = tokens(Path(path).read_text(encoding="utf-8", errors="replace"))
        self.own = set()
        # Names declared inside a named namespace, with the outermost such
        # namespace: only code that spells that namespace reaches them.
        self.own_in = set()
        # Own names that only stand for another name (a using-declaration,
        # a namespace or type alias), with what they stand for: two files
        # that declare one the same way mean the same by it.
        self.alias = {}
        self._scope = []
        self.directive = False
        self.used = set()
        self.public = declared_in_headers
        macros = set()
        for kind, text in toks:
            if kind == "pp":
                m = re.match(r"\s*#\s*(define|undef)\s+(\w+)", text)
                if m and m.group(1) == "define":
                    macros.add(m.group(2))
                elif m:
                    macros.discard(m.group(2))
        self.own |= macros
        toks = [t for t in toks if t[0] != "pp"]
        for i, (kind, text) in enumerate(toks):
            if kind != "id":
                continue
            prev = toks[i - 1][1] if i > 0 else ""
            if prev in (".", "->"):
                continue
            if prev == "::" and i > 1 and (toks[i - 2][0] == "id" or toks[i - 2][1] == ">"):
                continue
            self.used.add(text)
        self._walk(toks)

    def _own(self, name, meaning=None):
        enclosing = [n for level in self._scope for n in level]
        if enclosing:
            self.own_in.add((name, enclosing[0]))
            return
        if name in self.own and self.alias.get(name) != meaning:
            meaning = None
        self.own.add(name)
        self.alias[name] = meaning

    def _walk(self, toks):
        # A stack of what each open brace is: "anon", "ns" or "other", and
        # the names of the named namespaces open.
        stack = []
        names = self._scope
        statement = []
        paren = 0
        i = 0
        n = len(toks)
        while i < n:
            kind, text = toks[i]
            at_ns = all(s != "other" for s in stack)
            internal = "anon" in stack
            if text == "namespace" and at_ns and paren == 0:
                j = i + 1
                name = []
                while j < n and (toks[j][0] == "id" or toks[j][1] == "::"):
                    name.append(toks[j][1])
                    j += 1
                if j < n and toks[j][1] == "{":
                    stack.append("anon" if not name else "ns")
                    # An inline namespace is entered from around it
                    # without its name being spelt.
                    inline = i > 0 and toks[i - 1][1] == "inline"
                    names.append([] if inline else [t for t in name if t != "::"])
                    statement = []
                    i = j + 1
                    continue
                if j < n and toks[j][1] == "=" and name:   # namespace alias
                    start = j + 1
                    while j < n and toks[j][1] != ";":
                        j += 1
                    self._own(name[0], "namespace " + " ".join(t for _, t in toks[start:j]))
                    statement = []
                    i = j + 1
                    continue
            if text == "(":
                paren += 1
            elif text == ")":
                paren = max(0, paren - 1)
            if text == "{":
                if at_ns and paren == 0:
                    self._declare(statement, internal, names, body=True)
                statement = []
                stack.append("other")
                names.append([])
            elif text == "}":
                if stack:
                    stack.pop()
                    names.pop()
                statement = []
            elif text == ";" and paren == 0:
                if at_ns:
                    self._declare(statement, internal, names, body=False)
                statement = []
            elif at_ns:
                statement.append((kind, text))
            i += 1

    def _declare(self, st, internal, names, body):
        if not st:
            return
        words = [t for k, t in st if k == "id"]
        if not words:
            return
        if words[0] == "using":
            if len(words) > 1 and words[1] == "namespace":
                enclosing = [n for level in names for n in level]
                if enclosing:
                    self.own |= set(enclosing)
                else:
                    self.directive = True
                return
            # using X = ...; or using a::b;  (both visible to later files)
            ids = [t for k, t in st[1:] if k == "id"]
            texts = [t for _, t in st]
            if "=" in texts:
                self._own(words[1], "= " + " ".join(texts[texts.index("=") + 1:]))
            elif ids:
                self._own(ids[-1], " ".join(texts[1:]))
            return
        is_static = "static" in words[:3]
        # Outside an unnamed namespace only a free function that no header
        # declares can meet another file's function as an overload; classes
        # and variables of the same name fail to compile.
        external = not (internal or is_static)
        if words[0] in ("template",):
            # drop the template parameter list
            depth = 0
            rest = []
            for k, t in st[1:]:
                if t == "<":
                    depth += 1
                elif t == ">":
                    depth -= 1
                elif depth == 0:
                    rest.append((k, t))
            st = rest
            words = [t for k, t in st if k == "id"]
        for key in ("struct", "class", "union", "enum"):
            if key in words[:2]:
                if external:
                    return
                after = [w for w in words[words.index(key) + 1:] if w not in ("class", "struct")]
                if after:
                    self._own(after[0])
                return
        if words[0] == "typedef":
            if not external:
                self._own(words[-1])
            return
        # A function: the last name before the first "(" at the top level;
        # a variable: the name before "=", "{", "[" or the end, for each
        # declarator separated by commas at the top level.
        depth = 0
        last = None
        qualified = False
        previous = ""
        for k, t in st:
            if t == "<":
                depth += 1
            elif t == ">":
                depth = max(0, depth - 1)
            elif t == "(" and depth == 0:
                # A statement that starts with a name and "(" calls a macro
                # (TEST and the like); what it declares clashes at compile
                # time.  A qualified name defines what a header declared.
                macro = st[0][1] == last and len(st) > 1 and st[1][1] == "("
                if last and last != "operator" and not macro and not (
                        external and (qualified or last in self.public or "extern" in words)):
                    self._own(last)
                return
            elif external:
                if k == "id" and t not in KEYWORDS:
                    last, qualified = t, previous == "::"
                previous = t
                continue
            elif t in ("=", "[") and depth == 0:
                if last:
                    self._own(last)
                last = None
                if t == "=":
                    return
            elif t == "," and depth == 0:
                if last:
                    self._own(last)
                last = None
            elif k == "id" and t not in KEYWORDS:
                last = t
        if last and not external:
            self._own(last)


def header_names(root):
    """Every name spelt in the project's headers."""
    names = set()
    for folder in ("src", "tests", "tools"):
        for h in (Path(root) / folder).rglob("*.h"):
            names |= {t for k, t in tokens(h.read_text(encoding="utf-8", errors="replace")) if k == "id"}
    return frozenset(names)


ROOT = Path(__file__).resolve().parent.parent


def clashes(a, b):
    """Names of file a that file b spells, or of b that a spells."""
    def reached(x, y):
        names = {n for n in x.own & y.used if x.alias.get(n) is None or x.alias.get(n) != y.alias.get(n)}
        return names | {n for n, ns in x.own_in if n in y.used and ns in y.used}
    return sorted(reached(a, b) | reached(b, a))


def plan_all(size, request):
    public = header_names(ROOT)
    targets = {}
    for line in Path(request).read_text().splitlines():
        out, source = line.split("|", 1)
        targets.setdefault(out, []).append(source)
    for out, sources in targets.items():
        plan(size, out, sources, public)


def plan(size, out, sources, public=None):
    if public is None:
        public = header_names(ROOT)
    scans = {s: Scan(s, public) for s in sources}
    groups = []
    lines = []
    for s in sources:
        if scans[s].directive:
            continue
        for g in groups:
            if len(g) < size and all(not clashes(scans[s], scans[o]) for o in g):
                g.append(s)
                break
        else:
            groups.append([s])
    for n, g in enumerate(groups):
        if len(g) > 1:
            lines += [f"unity_{n}|{s}" for s in g]
    Path(out).parent.mkdir(parents=True, exist_ok=True)
    Path(out).write_text("".join(line + "\n" for line in lines))


def check(stamp, plan_files):
    """Checks the groups of every plan whose plan or sources changed since
    STAMP was last touched (all of them when it is missing), in one run: a
    Python process per target would cost more than the checks."""
    try:
        since = os.stat(stamp).st_mtime_ns
    except FileNotFoundError:
        since = None
    groups = {}
    for plan_file in plan_files:
        lines = Path(plan_file).read_text().splitlines()
        files = [line.split("|", 1)[1] for line in lines]
        if since is not None and all(os.stat(f).st_mtime_ns < since for f in [plan_file] + files):
            continue
        for line in lines:
            g, s = line.split("|", 1)
            groups.setdefault((plan_file, g), []).append(s)
    failed = False
    public = header_names(ROOT) if groups else frozenset()
    for g, files in groups.items():
        scans = [(f, Scan(f, public)) for f in files]
        for i, (fa, a) in enumerate(scans):
            if a.directive:
                print(f"unity build: {fa} now has a using-directive at namespace scope; "
                      f"re-run cmake so it is compiled on its own", file=sys.stderr)
                failed = True
            for fb, b in scans[i + 1:]:
                names = clashes(a, b)
                if names:
                    print(f"unity build: {fa} and {fb} are compiled together and share "
                          f"the names {', '.join(names)} that one of them keeps to itself; "
                          f"rename, or re-run cmake to group them apart", file=sys.stderr)
                    failed = True
    if failed:
        sys.exit(1)
    Path(stamp).touch()


# Pairs of files, and whether compiling them together could change or break
# what a name means.
SELFTEST = [
    ("overloads in unnamed namespaces",
     "namespace {\nint Length(int v) { return v; }\n}\nint A() { return Length(1); }\n",
     "namespace {\nint Length(double v) { return int(v); }\n}\nint B() { return Length(2); }\n", True),
    ("a static function meets a call",
     "static int Twice(int v) { return 2 * v; }\n",
     "int B() { return Twice(2); }\n", True),
    ("a free function no header declares",
     "int Helper(long v) { return int(v); }\n",
     "namespace {\nint Helper(int v) { return v; }\n}\nint B() { return Helper(1); }\n", True),
    ("a macro", "#define kLimit 3\n", "int B() { return kLimit; }\n", True),
    ("a using-declaration", "using std::swap;\n", "void B(int& a, int& b) { swap(a, b); }\n", True),
    ("a one-letter helper", "namespace {\nQString Q(const std::string& t);\n}\n",
     "namespace {\nQString Q(const std::string& t);\n}\n", True),
    ("members, qualified definitions and other names",
     "namespace {\nconstexpr int kOne = 1;\nstruct Row { int n; };\n}\nint CDoc::Count() const { return kOne; }\n",
     "TEST(Doc, Counts) { EXPECT_EQ(doc.kOne, row->Row); }\nint CDoc::Size() const { return 0; }\n", False),
    ("a using-directive in a named namespace meets a file that enters it",
     "namespace arc_test {\nusing namespace shapes;\nnamespace {\nint A() { return Radius(); }\n}\n}\n",
     "namespace arc_test {\nint B() { return 1; }\n}\n", True),
    ("a using-directive in a named namespace and a file that stays out of it",
     "namespace arc_test {\nnamespace {\nusing namespace shapes;\n}\nint A() { return Radius(); }\n}\n",
     "namespace line_test {\nusing namespace shapes;\nint B() { return Radius(); }\n}\n", False),
    ("the same helper in two files' own namespaces",
     "namespace arc_test {\nnamespace {\nstruct Sink {};\nint Count() { return 1; }\n}\n}\n",
     "namespace line_test {\nstruct Sink {};\nint Count() { return 2; }\n}\n", False),
    ("a helper in a named namespace meets a file that enters it",
     "namespace draw {\nstatic int Count() { return 1; }\n}\n",
     "namespace draw {\nint Total() { return Count(); }\n}\n", True),
    ("a helper in a named namespace meets a global one",
     "namespace draw {\nstatic int Count() { return 1; }\n}\nint Total() { return draw::Total(); }\n",
     "namespace {\nint Count() { return 2; }\n}\nint Sum() { return Count(); }\n", True),
    ("the same using-declarations and aliases",
     "namespace fs = std::filesystem;\nusing testsupport::TempDir;\nnamespace {\nusing Row = std::vector<int>;\n}\n"
     "TempDir A(fs::path p, Row r);\n",
     "namespace fs = std::filesystem;\nusing testsupport::TempDir;\nnamespace {\nusing Row = std::vector<int>;\n}\n"
     "TempDir B(fs::path p, Row r);\n", False),
    ("a using-declaration of another name",
     "using testsupport::TempDir;\nTempDir A();\n",
     "using platform::TempDir;\nTempDir B();\n", True),
    ("a using-declaration meets a file that spells the name without it",
     "using testsupport::TempDir;\nTempDir A();\n",
     "void B() { TempDir t; }\n", True),
    ("an alias that is also a function of its file",
     "namespace fs = std::filesystem;\nstatic int fs(int);\n",
     "namespace fs = std::filesystem;\nint B(fs::path p);\n", True),
    ("names in strings and comments",
     "namespace {\nint Parse(int v) { return v; }\n}\n",
     "// Parse\nconst char* k = \"Parse(\";\nconst char* r = R\"x(Parse)x\";\n", False),
]


def selftest():
    import contextlib
    import io
    import tempfile
    failures = 0
    with tempfile.TemporaryDirectory() as folder:
        for name, first, second, clash in SELFTEST:
            a, b = Path(folder) / "A.cpp", Path(folder) / "B.cpp"
            a.write_text(first)
            b.write_text(second)
            found = bool(clashes(Scan(a), Scan(b)))
            if found != clash:
                print(f"FAIL {name}: clash {found}, expected {clash}", file=sys.stderr)
                failures += 1
        for text in ("using namespace std;\n", "namespace {\nusing namespace std;\n}\n",
                     "inline namespace v1 {\nusing namespace std;\n}\n"):
            a.write_text(text)
            if not Scan(a).directive:
                print(f"FAIL a using-directive is not seen: {text!r}", file=sys.stderr)
                failures += 1
        # A plan keeps clashing files apart; the check fails once a grouped
        # file has come to clash after the plan was made.
        a.write_text(SELFTEST[0][1])
        b.write_text(SELFTEST[0][2])
        c = Path(folder) / "C.cpp"
        c.write_text("int C() { return 3; }\n")
        plan_file = Path(folder) / "plan.txt"
        plan(8, plan_file, [str(a), str(b), str(c)])
        groups = [line.split("|")[0] for line in plan_file.read_text().splitlines()]
        if len(groups) != 2 or len(set(groups)) != 1:
            print(f"FAIL plan: {plan_file.read_text()}", file=sys.stderr)
            failures += 1
        # A check that passed leaves its stamp; the file edited after it is
        # still checked.
        stamp = Path(folder) / "stamp"
        try:
            check(stamp, [plan_file])
        except SystemExit:
            print("FAIL check failed a plan without a clash", file=sys.stderr)
            failures += 1
        c.write_text("int C() { return Length(3); }\n")
        try:
            with contextlib.redirect_stderr(io.StringIO()):
                check(stamp, [plan_file])
            print("FAIL check passed a clash", file=sys.stderr)
            failures += 1
        except SystemExit:
            pass
    sys.exit(1 if failures else 0)


def main(argv):
    status = tool_options.handled(argv, __doc__)
    if status is not None:
        return status
    if len(argv) == 2 and argv[1] == "selftest":
        selftest()
    elif len(argv) == 4 and argv[1] == "plan" and argv[2].isdigit():
        plan_all(int(argv[2]), argv[3])
    elif len(argv) >= 3 and argv[1] == "check":
        check(argv[2], argv[3:])
    else:
        return tool_options.refuse(__doc__)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
