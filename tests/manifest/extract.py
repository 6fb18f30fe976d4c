#!/usr/bin/env python3
"""Write bindings.manifest from the binding tables (markdown).

    extract.py CONTAINER_TABLES.md MODEL_OBJECT_TABLES.md [overrides.manifest] > bindings.manifest

The first file holds the bag, name/value-pair, string-set and owning-set tables, the
second the tables of the typed arrays, fragments, float grids, bit array and every
model-object class.  Only the classes of the library (Strova3/) are taken: the
sections of the validator's rules and classifier are skipped.

What is read from the tables:
  * per class, the table under a line "`Class`: N native methods ..." with the
    columns No. | Native method | Arguments after the handle | Result | Library call;
    a row may carry several numbers ("12-25", "2, 4, 6") and as many native methods;
  * the family tables that tell one table for many classes: the 18 bags, the 53 owning
    sets, the typed arrays and fragments (one column or row per class), the four stub
    kinds, and the four vertex objects that only have a destructor.
The library member is written as the table writes it: name and argument types; where
a row says only "the same-named member" (or gives the name without arguments), the
argument types are mapped back from the JNI arguments (jint -> int, jlong (`C`) -> C*,
jstring -> char*, jboolean -> STROVABOOL, jfloatArray -> float*, ...).  Constructors
are written "constructor(...)" ("constructor" when they take nothing), destructors
"destructor".

Hand-fixes live in overrides.manifest (same columns as the output).  A line there
replaces the line of the same class and number, or adds it when the tables give none:
that is how the numbers without a native method, which the tables tell in prose, and
the few rows whose argument list reads "the arguments of 0, with ..." get their line.
The script stops with an error when a class is left with a gap in its numbers or a
member whose argument types it could not map.

The output is committed data; nothing reads this script at build time.
"""

import re
import sys
from collections import OrderedDict

ACCEPT_RULE = "Accept member, keeps the caller's array"

SKIPPED_SECTIONS = ("Validator rule bindings", "Classifier bindings")

# ---------------------------------------------------------------------------
# reading the markdown


def sections(path):
    """Yield (title, lines) for every top-level heading of the file."""
    title, lines = None, []
    with open(path, encoding="utf-8") as f:
        for raw in f:
            line = raw.rstrip("\n")
            m = re.match(r"^# (?:[^:]*: )?(.*)$", line)
            if m:
                if title is not None:
                    yield title, lines
                title, lines = m.group(1).strip(), []
            else:
                lines.append(line)
    if title is not None:
        yield title, lines


def binding_sections(path):
    for title, lines in sections(path):
        if " bindings" not in title or title in SKIPPED_SECTIONS:
            continue
        yield title, lines


def split_row(line):
    """Cells of a markdown table row, splitting on | outside backticks."""
    cells, cur, tick = [], "", False
    for ch in line.strip()[1:]:
        if ch == "`":
            tick = not tick
        if ch == "|" and not tick:
            cells.append(cur.strip())
            cur = ""
        else:
            cur += ch
    return cells


def tables(lines):
    """Yield (index of the line before the table, header cells, rows)."""
    i = 0
    while i < len(lines):
        if lines[i].startswith("|") and i + 1 < len(lines) and re.match(r"^\|[-| ]+\|$", lines[i + 1]):
            header = split_row(lines[i])
            rows = []
            j = i + 2
            while j < len(lines) and lines[j].startswith("|"):
                rows.append(split_row(lines[j]))
                j += 1
            yield i - 1, header, rows
            i = j
        else:
            i += 1


def ticks(text):
    return re.findall(r"`([^`]+)`", text)


# ---------------------------------------------------------------------------
# types


JNI_TYPES = {
    "jint": "int", "jfloat": "float", "jdouble": "double", "jboolean": "STROVABOOL",
    "jchar": "unsigned short", "jbyte": "unsigned char", "jstring": "char*",
    "jfloatArray": "float*", "jintArray": "int*", "jdoubleArray": "double*",
    "jcharArray": "unsigned short*", "jbyteArray": "unsigned char*",
}

# Enumerations crossing as jint, by JNI parameter name.
ENUM_PARAMS = {
    "thisTypeInt": "_StrovaObjectType",
    "orientationInt": "StrovaCoordinateSystem::Orientation",
    "displayOrientationInInt": "StrovaCoordinateSystem::Orientation",
    "ndxInt": "StrovaGridAxis::GridNdx",
    "typeInt": "StrovaSurface::SurfaceType",
    "typeInInt": "StrovaSurface::SurfaceType",
    "onOffLapInInt": "StrovaGeometry::StrovaLapType",
    "gridTypeInt": "StrovaGeometry::StrovaLGRGridType",
    "newStatusInt": "StrovaGeometry::StrovaCellStatus",
    "sideInt": "StrovaSurfaceCell::SurfaceSide",
    "roleInt": "StrovaGeobodySurface::Role",
    "howAttachedInt": "StrovaProperty::AttachmentPoint",
    "whichInt": "StrovaSOctTreeNode::OctTreeBranches",
    "directionInInt": "_StrovaLineDirection",
    "layerTypeInt": "StrovaLayerType",
}


def norm_type(t):
    t = re.sub(r"\s+", " ", t.strip())
    t = re.sub(r"\s*([*&])", r"\1", t)
    return t


def norm_sig(sig):
    """'Name(a, b) const' with the argument types normalised."""
    sig = sig.strip()
    sig = re.sub(r"^(static|virtual)\s+", "", sig)
    m = re.match(r"^([~\w:]+|operator\S+?)\s*\((.*)\)\s*(const)?$", sig)
    if not m:
        return None
    name, args, const = m.group(1), m.group(2), m.group(3)
    name = name.split("::")[-1] if not name.startswith("operator") else name
    args = [norm_type(a) for a in split_args(args)] if args.strip() else []
    # drop parameter names ("int maxIin" -> "int")
    out = []
    for a in args:
        mm = re.match(r"^(.*?[\w*&>])\s+\w+$", a)
        if mm and not re.match(r"^(unsigned|const)\s+\w+$", a) and mm.group(1) not in ("unsigned", "const"):
            a = mm.group(1)
        out.append(norm_type(a))
    return name, out, bool(const)


def split_args(s):
    out, depth, cur = [], 0, ""
    for ch in s:
        if ch in "(<":
            depth += 1
        elif ch in ")>":
            depth -= 1
        if ch == "," and depth == 0:
            out.append(cur)
            cur = ""
        else:
            cur += ch
    out.append(cur)
    return [a.strip() for a in out if a.strip()]


def fmt(name, args, const=False):
    s = "%s(%s)" % (name, ", ".join(args))
    if name == "constructor" and not args:
        s = "constructor"
    return s + (" const" if const else "")


def jni_args(text, cls):
    """Library argument types mapped back from the JNI argument column."""
    if re.match(r"^\s*(none|\(`?jlong objNdx`? only\)|\(the handle)", text) or text.strip() == "":
        return []
    text = text.replace("the three texts", "`jstring a`, `jstring b`, `jstring c`")
    items = []
    # `jtype name` optionally followed by a class in parentheses
    pat = re.compile(r"`(j\w+)\s+(\w+)`(\s*\((?:of |elements of the Java class |a stub of the same kind|an object of the kind's class|a [\w-]+ handle|)`?([\w\[\]]*)`?[^)]*\))?")
    pending = []
    for m in pat.finditer(text):
        jt, name, cl = m.group(1), m.group(2), m.group(4)
        items.append([jt, name, cl])
        if jt in ("jlong", "jobject", "jobjectArray"):
            pending.append(len(items) - 1)
        if cl:
            for k in pending:
                if not items[k][2]:
                    items[k][2] = cl
            pending = []
    out = []
    for jt, name, cl in items:
        if jt == "jlong":
            out.append((cl or "?") + "*")
        elif jt == "jobject":
            out.append(cl or "?")
        elif jt == "jobjectArray":
            if cl.endswith("[][]"):
                out.append(cl[:-4] + "**")
            else:
                out.append((cl.rstrip("[]") or "?") + "*")
        elif jt == "jint" and name in ENUM_PARAMS:
            out.append(ENUM_PARAMS[name])
        else:
            out.append(JNI_TYPES.get(jt, "?" + jt))
    return out


# ---------------------------------------------------------------------------
# the manifest being built

manifest = OrderedDict()   # class -> {number: (member, native, rule)}


def put(cls, num, member, native, rule=""):
    d = manifest.setdefault(cls, {})
    if num in d and d[num] != (member, native, rule):
        raise SystemExit("%s %d given twice: %r and %r" % (cls, num, d[num], (member, native, rule)))
    d[num] = (member, native, rule)


def expand_numbers(text):
    nums = []
    for part in re.split(r",\s*", text.strip()):
        m = re.match(r"^(\d+)\s*-\s*(\d+)$", part)
        if m:
            nums.extend(range(int(m.group(1)), int(m.group(2)) + 1))
        elif re.match(r"^\d+$", part):
            nums.append(int(part))
        else:
            return None
    return nums


CTOR = "#constructor"


def member_for(cls, base, lib_sigs, argtext, nmeth, idx):
    """Library member of one native method of a table row."""
    # signatures written in the row, matched by name
    want = cls if base == CTOR else base
    for k, s in enumerate(lib_sigs):
        if s is None:
            continue
        name, args, const = s
        if name == want:
            lib_sigs[k] = None
            if base == CTOR:
                return fmt("constructor", args)
            return fmt(name, args, const)
    # mapped back from the JNI arguments
    parts = split_args(argtext)
    if nmeth > 1 and (re.search(r"one each|respectively|one argument", argtext) or "none" in parts):
        if "none" in parts and len(parts) == nmeth:
            args = jni_args(parts[idx], cls)
        else:
            args = jni_args(argtext, cls)
            args = [args[idx]] if idx < len(args) else []
    else:
        args = jni_args(argtext, cls)
    if not args and argtext.startswith("`jlong` handle of the element") and base.startswith("Drop"):
        args = [base[len("Drop"):] + "*"]          # "DropStrovaUnit42 (`unitToDropNdx`)"
    if base == CTOR:
        return fmt("constructor", args)
    return fmt(base, args)


def add_row(cls, nums, natives, argtext, libtext):
    if nums is None or len(nums) != len(natives):
        raise SystemExit("%s: row %r has numbers %r for methods %r" % (cls, libtext[:40], nums, natives))
    lib_sigs = [norm_sig(s) for s in ticks(libtext)]
    for idx, (n, nat) in enumerate(zip(nums, natives)):
        if nat.startswith("Delete_1"):
            put(cls, n, "destructor", nat)
            continue
        if nat.startswith("Create_1"):
            if nat != "Create_1%s%d" % (cls, n):
                raise SystemExit("%s: %s does not carry number %d" % (cls, nat, n))
            put(cls, n, member_for(cls, CTOR, lib_sigs, argtext, len(natives), idx), nat)
            continue
        if not nat.endswith(str(n)):
            raise SystemExit("%s: %s does not carry number %d" % (cls, nat, n))
        base = nat[: -len(str(n))]
        lib = base
        if base == "AddTo":
            lib = "operator+="
        elif base == "RemoveFrom":
            lib = "operator-="
        put(cls, n, member_for(cls, lib, lib_sigs, argtext, len(natives), idx), nat)


CLASS_LINE = re.compile(r"^`(\w+)`(?:, `\w+`)*: .*native method")


def read_class_tables(lines):
    """The per-class tables: a line naming the class, then its table."""
    cls = None
    for before, header, rows in tables(lines):
        # the nearest class line above the table
        k = before
        while k >= 0 and not lines[k].startswith("|"):
            m = CLASS_LINE.match(lines[k])
            if m:
                cls = m.group(1)
                break
            k -= 1
        else:
            continue                                # no class line right above: not a member table
        if header[:2] != ["No.", "Native method"]:
            continue
        ncol = header.index("Arguments after the handle") if "Arguments after the handle" in header else 2
        libcol = len(header) - 1
        for r in rows:
            natives = ticks(re.sub(r"\(`\w+`\)", "", r[1]))   # drop "(`paramNdx`)" after a name
            if r[0] == "0" and len(natives) > 1 and all(n.startswith("Delete_1") for n in natives):
                for nat in natives:                 # one destructor row for several classes
                    add_row(nat[len("Delete_1"):], [0], [nat], r[ncol], r[libcol])
                continue
            if r[0] == "-":                         # destructor without a number
                pending_destructors.append((cls, natives[0]))
                continue
            add_row(cls, expand_numbers(r[0]), natives, r[ncol], r[libcol])


pending_destructors = []

DESTRUCTOR_PHRASE = re.compile(r"number (\d+), the destructor,(?: which [^,]*,)? is bound as `(Delete_1\w+)`")


def class_line_destructors(lines):
    """"number 5, the destructor, is bound as `Delete_1X`" in the line that names a class:
    the table need not repeat that row."""
    for line in lines:
        m = CLASS_LINE.match(line)
        if m:
            d = DESTRUCTOR_PHRASE.search(line)
            if d:
                put(m.group(1), int(d.group(1)), "destructor", d.group(2))


# ---------------------------------------------------------------------------
# family tables


def bag_family(lines):
    for before, header, rows in tables(lines):
        if header[:2] == ["Class", "Element"] and "Java class of the element handles" in header:
            for r in rows:
                cls = ticks(r[0])[0]
                el = ticks(r[1])[0] if ticks(r[1]) else "int"
                t = el if el == "int" else el + "*"
                put(cls, 0, "constructor", "Create_1%s0" % cls)
                put(cls, 1, "destructor", "Delete_1%s" % cls)
                put(cls, 2, "operator+=(%s)" % t, "AddTo2")
                put(cls, 3, "operator-=(%s)" % t, "RemoveFrom3")
                put(cls, 4, "NthObject(int)", "NthObject4")
                put(cls, 5, "Count()", "Count5")
                if cls == "cBagInt":
                    put(cls, 6, "Contains(int)", "Contains6")


FAMILY = {   # member of the set family -> argument list ("T" is the element class)
    "ObjectNamed": ["char*"], "ObjectIdentifiedBy": ["int"], "GeometryIdentifiedBy": ["int"],
    "Count": [], "EmptySelf": [], "Relink": ["StrovaObject*"], "AnyFileTruncated": [],
    "Dispose": [], "RelinkWireframeData": ["StrovaObject*"], "DropWireframeMemory": [],
    "Relinquish": ["T*"], "RelinquishAll": [], "IndexOf": ["T*"],
    "PolyLineBetween": ["StrovaTrimVertex*", "StrovaTrimVertex*"],
    "TrimVertexLocatedBy": ["float", "float", "float"],
    "UnloadWireframe": [], "CopyWireframeData": ["char*"], "UpdateWireframeData": [],
}


def element_arg(a, t):
    return {"T": t, "T*": t + "*"}.get(a, a)


def set_member(cls, el, name, n):
    args = [element_arg(a, el) for a in FAMILY[name]]
    put(cls, n, fmt(name, args), "%s%d" % (name, n))


def set_head(cls, el):
    if cls == "cSetStrovaPolyLineNode":
        put(cls, 0, "constructor(StrovaPolyLine*)", "Create_1%s0" % cls)
    else:
        put(cls, 0, "constructor", "Create_1%s0" % cls)
    put(cls, 1, "destructor", "Delete_1%s" % cls)
    put(cls, 2, "operator+=(%s*)" % el, "AddTo2")
    put(cls, 3, "operator-=(%s*)" % el, "RemoveFrom3")
    put(cls, 4, "operator-=(int)", "RemoveFrom4")
    put(cls, 5, "NthObject(int)", "NthObject5")


def archive_pair(cls, nums):
    archive = ["StrovaContext*", "FILE*"]
    unarchive = ["StrovaContext*", "FILE*"]
    if cls == "cSetStrovaEventDescr":
        archive = ["StrovaModel*"] + archive
    if cls == "cSetStrovaSOctTreeNode":
        unarchive = unarchive + ["StrovaTriangulatedSurface*"]
    put(cls, nums[0], fmt("Archive", archive), "none", "FILE argument")
    put(cls, nums[1], fmt("UnArchive", unarchive), "none", "FILE argument")


def further(cls, el, text):
    """`Name12`, `Name13` of a "further members" or "beyond the family" cell."""
    for t in ticks(text):
        m = re.match(r"^([A-Za-z]+?)(\d+)$", t)
        if m and m.group(1) in FAMILY:
            set_member(cls, el, m.group(1), int(m.group(2)))


def set_families(lines):
    for before, header, rows in tables(lines):
        if header[:2] == ["Set class", "Element class"]:
            # structure sets: ObjectNamed | ObjectIdentifiedBy | GeometryIdentifiedBy | Count | EmptySelf | skipped | Relink | further
            for r in rows:
                cls, el = ticks(r[0])[0], ticks(r[1])[0]
                set_head(cls, el)
                for col, name in ((2, "ObjectNamed"), (3, "ObjectIdentifiedBy"), (4, "GeometryIdentifiedBy"),
                                  (5, "Count"), (6, "EmptySelf"), (8, "Relink")):
                    if r[col] != "-":
                        set_member(cls, el, name, int(r[col]))
                skipped = [int(x) for x in re.split(r",\s*", r[7])]
                archive_pair(cls, skipped[:2])
                for n in skipped[2:]:
                    wireframe_skip(cls, n)
                further(cls, el, r[9])
        elif header[:2] == ["Class", "ObjectNamed"]:
            # geometry/property and surface/wireframe sets
            for r in rows:
                cls = ticks(r[0])[0]
                el = "Strova" + cls[len("cSetStrova"):]
                set_head(cls, el)
                for col, name in ((1, "ObjectNamed"), (2, "ObjectIdentifiedBy"), (3, "Count"), (4, "EmptySelf"),
                                  (6, "Relink"), (7, "AnyFileTruncated")):
                    if r[col] != "-":
                        set_member(cls, el, name, int(r[col]))
                if r[5] != "-":
                    archive_pair(cls, [int(x) for x in re.split(r",\s*", r[5])])
                further(cls, el, r[8])


def wireframe_skip(cls, n):
    """The wireframe-data archive members that the structure-set table lists as skipped."""
    if cls == "cSetStrovaFaultIntersection" and n == 14:
        put(cls, n, "ArchiveWireframeData(StrovaContext*, FILE*)", "none", "FILE argument")
    elif cls == "cSetStrovaGeobodyPart" and n == 15:
        put(cls, n, "UnArchiveWireframeData(StrovaModel*, FILE*)", "none", "FILE argument")
    elif cls == "cSetStrovaGeobodyPart" and n == 17:
        put(cls, n, "ArchiveWireframeData(FILE*)", "none", "FILE argument")
    else:
        raise SystemExit("%s: skipped number %d not known" % (cls, n))


def string_containers(lines):
    """cNameValuePair and cSetString: tables under "`cX`:" lines (no count in the line)."""
    for before, header, rows in tables(lines):
        k = before
        while k >= 0 and lines[k] == "":
            k -= 1
        m = re.match(r"^`(c\w+)`:$", lines[k]) if k >= 0 else None
        if not m or header[:2] != ["No.", "Library member"]:
            continue
        cls = m.group(1)
        for r in rows:
            n = int(r[0])
            nat = ticks(r[2])[0]
            lib = r[1].strip("`")
            if lib in ("constructor", "destructor"):
                put(cls, n, lib, nat)
            else:
                s = norm_sig(lib)
                put(cls, n, fmt(*s), nat)


def shown_tables(lines):
    """The tables that show a family on one class (a bag, cBagInt, cSetStrovaBlock):
    read like the others, so that put() checks the family expansion against them."""
    for before, header, rows in tables(lines):
        if header[:3] != ["No.", "Library member", "Native method"]:
            continue
        k = before
        while k >= 0 and lines[k] == "":
            k -= 1
        m = re.search(r"(?:shown on|numbers they have in) `(c\w+)`|^`(c\w+)` \(export names", lines[k])
        if not m:
            continue
        cls = m.group(1) or m.group(2)
        for r in rows:
            n = int(r[0])
            nat = ticks(r[2])
            lib = r[1].strip("`")
            member = lib if lib in ("constructor", "destructor") else fmt(*norm_sig(lib))
            if nat:
                nat = nat[0]
                if nat.startswith("Create_1") and nat != "Create_1%s%d" % (cls, n):
                    raise SystemExit("%s: %s does not carry number %d" % (cls, nat, n))
                put(cls, n, member, nat)
            else:
                put(cls, n, member, "none", "FILE argument")


# ---------------------------------------------------------------------------
# typed arrays and fragments: one column (or row) per class

ELEMENT = {
    "Float": "float", "Int": "int", "Short": "unsigned short", "Byte": "unsigned char",
    "Double": "double", "2dVector": "Strova2dVector", "3dVector": "Strova3dVector",
}

TYPED_ARRAY_MEMBERS = {   # member -> argument list, "T" the element
    "NullValue": [], "LookupTable": [], "ValueLength": [], "Value": [],
    "AllValues": ["T*", "int", "int"], "SetValue": ["T", "T*"],
    "SetNullValue": ["T"], "IsLoaded": [], "Load4": ["int"] * 4, "Load6": ["int"] * 6,
    "Create4": ["int"] * 4, "Create6": ["int"] * 6, "IsOfType": ["_StrovaObjectType"],
}


def typed_arrays(lines):
    for before, header, rows in tables(lines):
        if header[0] == "Member" and len(header) > 2 and header[1] == "`StrovaArrayFloat`":
            classes = [ticks(h)[0] for h in header[1:]]
            for r in rows:
                member = r[0]
                key = member.strip("`")
                if member.startswith("`Load`") or member.startswith("`Create`"):
                    key = key.split("`")[0] + ("4" if "four" in member else "6")
                for cls, cell in zip(classes, r[1:]):
                    nat = ticks(cell)
                    if not nat:
                        continue                        # "none": the class has no such member
                    nat = nat[0]
                    if key == "destructor":
                        put(cls, 0, "destructor", nat)
                        continue
                    n = int(re.search(r"(\d+)$", nat).group(1))
                    t = ELEMENT[cls[len("StrovaArray"):]]
                    args = [element_arg(a, t) for a in TYPED_ARRAY_MEMBERS[key]]
                    if key == "SetNullValue" and cls == "StrovaArrayByte":
                        args = ["char"]              # the table writes SetNullValue(char)
                    put(cls, n, fmt(re.sub(r"\d$", "", key), args), nat)
            # the number after SetValue stands for AcceptValue, which keeps the caller's array
            for cls in classes:
                t = ELEMENT[cls[len("StrovaArray"):]]
                n = [k for k, v in manifest[cls].items() if v[0].startswith("SetValue(")][0] + 1
                put(cls, n, fmt("AcceptValue", [t, t + "*"]), "none", ACCEPT_RULE)
        if header[0] == "Class" and len(header) > 2 and header[1] == "`Value`" and header[2] == "`ValueLength`":
            for r in rows:
                cls = ticks(r[0])[0]
                t = ELEMENT[cls[len("StrovaArrayFragment"):]]
                put(cls, 0, "destructor", "Delete_1" + cls)
                for cell, name, args in ((r[1], "Value", []), (r[2], "ValueLength", []),
                                         (r[3], "AllValues", [t + "*", "int", "int"]),
                                         (r[4], "SetValue", [t + "*"])):
                    nat = ticks(cell)
                    if nat:
                        n = int(re.search(r"(\d+)$", nat[0]).group(1))
                        put(cls, n, fmt(name, args), nat[0])
                put(cls, int(r[5]), fmt("AcceptValue", [t + "*"]), "none", ACCEPT_RULE)


def stub_kinds(lines):
    for before, header, rows in tables(lines):
        if header[:2] == ["Class", "Destructor binding"]:
            for r in rows:
                cls = ticks(r[0])[0]
                put(cls, 0, "destructor", ticks(r[1])[0])
                put(cls, 1, "Equals(%s*)" % ticks(r[2])[0], "Equals1")
                put(cls, 2, "Equals(%s*)" % ticks(r[3])[0], "Equals2")
                resolver, sig = ticks(r[4])[:2]
                name, args, const = norm_sig(sig)
                put(cls, 3, fmt(name, args, const), resolver)
                put(cls, 4, "IsOfType(_StrovaObjectType)", "IsOfType4")


# ---------------------------------------------------------------------------


def read_overrides(path):
    out = []
    with open(path, encoding="utf-8") as f:
        for line in f:
            line = line.rstrip("\n")
            if not line or line.startswith("#"):
                continue
            cells = line.split("\t")
            if len(cells) != 5:
                raise SystemExit("override line without five columns: %r" % line)
            out.append(cells)
    return out


def main(argv):
    if len(argv) not in (3, 4):
        raise SystemExit(__doc__)
    for title, lines in binding_sections(argv[1]):
        bag_family(lines)
        string_containers(lines)
        set_families(lines)
        shown_tables(lines)
    for title, lines in binding_sections(argv[2]):
        read_class_tables(lines)
        class_line_destructors(lines)
        typed_arrays(lines)
        stub_kinds(lines)
    overrides = read_overrides(argv[3]) if len(argv) == 4 else []
    for cls, num, member, native, rule in overrides:
        manifest.setdefault(cls, {})[int(num)] = (member, native, rule)
    for cls, nat in pending_destructors:
        if not any(v[1] == nat for v in manifest.get(cls, {}).values()):
            raise SystemExit("%s: destructor %s has no number (give it in the overrides)" % (cls, nat))

    # every position from 0 to the last must be there
    gaps = []
    for cls, d in manifest.items():
        missing = [n for n in range(max(d) + 1) if n not in d]
        if missing:
            gaps.append("%s: no line for %s" % (cls, missing))
        gaps += ["%s %d: argument types not found: %s" % (cls, n, v[0]) for n, v in d.items() if "?" in v[0]]
    if gaps:
        raise SystemExit("\n".join(gaps))

    classes = sorted(manifest, key=lambda c: c.lower())
    ndecl = sum(len(manifest[c]) for c in classes)
    nnative = sum(1 for c in classes for v in manifest[c].values() if v[1] != "none")
    w = sys.stdout.write
    w("# Numbered declarations of the Java-bound classes of the library (Strova3/).\n")
    w("#\n")
    w("# A Java native method is named after the member and its position among the public\n")
    w("# declarations of the class's first public section, counted from 0, constructors and\n")
    w("# the destructor included; a member without a native method keeps its number.\n")
    w("#\n")
    w("# Columns (tab-separated): class, number, library member (name and argument types;\n")
    w("# \"constructor\", \"constructor(...)\", \"destructor\"), exported native method name after\n")
    w("# Java_org_Strova_sjni_<class>_ (or \"none\"), and for \"none\" the rule that gives the\n")
    w("# member no native method.\n")
    w("#\n")
    w("# Types are written as the tables write them: enumerations sometimes unqualified\n")
    w("# (Orientation, Role, AppliesToSurface, AttachmentPoint, StrovaLayerType), short for a\n")
    w("# yes/no value where the tables say short (STROVABOOL is that type).\n")
    w("#\n")
    w("# Declarations that take no number and so are not listed: those between a \"//<--\"\n")
    w("# line and a \"//-->\" line, those after a protected: or private: section, and the\n")
    w("# shapes that the generator's header parser drops (a reference result such as\n")
    w("# float &Ndx(int i, int j), a return type of two words other than unsigned ..., an\n")
    w("# operator whose result is the class itself by value, data members, friends).\n")
    w("#\n")
    w("# Produced by extract.py from the binding tables, with overrides.manifest.\n")
    w("#\n")
    w("# classes: %d\n" % len(classes))
    w("# numbered declarations: %d\n" % ndecl)
    w("# native methods: %d\n" % nnative)
    w("# numbers without a native method: %d\n" % (ndecl - nnative))
    w("#\n")
    w("# The validator's 33 Java classes (113 native methods; headers in classifier/) are not\n")
    w("# listed; with them the Java layer has 214 classes and 2374 native methods.\n")
    for cls in classes:
        d = manifest[cls]
        for n in sorted(d):
            member, native, rule = d[n]
            w("%s\t%d\t%s\t%s\t%s\n" % (cls, n, member, native, rule))


if __name__ == "__main__":
    main(sys.argv)
