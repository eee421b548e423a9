#!/usr/bin/env python3
"""The programs' texts and their catalogues.

  po/catalogues.py update   extract the texts and merge them into every
                            catalogue po/LINGUAS names (a new one is made)
  po/catalogues.py check    change nothing; fail when a catalogue lacks a
                            text or a translation, fails msgfmt --check, or
                            a Japanese text of the sources is not marked for
                            translation

The Japanese texts are the keys: Translate("...") calls in the sources, and
the texts of the window descriptions (resources/*.layout), where text=,
line.N= and the descriptions of filter= are shown.
"""
import pathlib
import re
import subprocess
import sys
import tempfile

ROOT = pathlib.Path(__file__).resolve().parent.parent
PO = ROOT / "po"
SOURCE_FOLDERS = ["framework", "components", "roster", "app", "editor", "shell", "cli"]
# Japanese literals that are not texts to translate: face names, the line
# breaking rules' characters, and captions a user may type as an argument.
NOT_SHOWN = re.compile(r"ＭＳ|^.$")

LITERAL = re.compile(r'"((?:[^"\\\n]|\\.)*)"')
LAYOUT_VALUE = re.compile(r'\b(text|line\.\d+|filter)="((?:[^"\\]|\\.)*)"')


def sources():
    for folder in SOURCE_FOLDERS:
        yield from sorted(p for p in (ROOT / folder).rglob("*") if p.suffix in (".cpp", ".h"))


def languages():
    return [l.strip() for l in (PO / "LINGUAS").read_text().splitlines() if l.strip() and not l.startswith("#")]


def quote(text):
    return '"' + text.replace("\\", "\\\\").replace('"', '\\"') + '"'


def layout_texts():
    """The shown texts of the window descriptions as a .pot's entries."""
    entries = []
    for layout in sorted((ROOT / "resources").glob("*.layout")):
        for number, line in enumerate(layout.read_text(encoding="utf-8").splitlines(), 1):
            for key, value in LAYOUT_VALUE.findall(line):
                texts = value.split("|")[0::2] if key == "filter" else [value]
                for text in texts:
                    if not text.isascii():
                        entries.append(f"#: {layout.relative_to(ROOT)}:{number}\nmsgid {quote(text)}\nmsgstr \"\"\n")
    header = 'msgid ""\nmsgstr ""\n"Content-Type: text/plain; charset=UTF-8\\n"\n\n'
    return header + "\n".join(entries)


def run(*command):
    subprocess.run(command, check=True)


def extract(pot):
    with tempfile.TemporaryDirectory() as folder:
        code, layouts = pathlib.Path(folder, "code.pot"), pathlib.Path(folder, "layouts.pot")
        run("xgettext", "--language=C++", "--from-code=UTF-8", "--keyword=Translate", "--add-comments=TRANSLATORS:",
            "--package-name=vokta", "--msgid-bugs-address=vokta developers", "--sort-by-file",
            "--directory", str(ROOT), "--output", str(code), *[str(p.relative_to(ROOT)) for p in sources()])
        layouts.write_text(layout_texts(), encoding="utf-8")
        run("msgcat", "--use-first", "--output-file", str(pot), str(code), str(layouts))


def msgids(pot):
    return set(subprocess.run(["msgexec", "-i", str(pot), "sh", "-c", 'printf "%s\\0" "$MSGEXEC_MSGID"'],
                              check=True, capture_output=True)
               .stdout.decode("utf-8").split("\0")) - {""}


def unmarked_texts(known):
    """Japanese literals of the sources that are no key of the catalogues."""
    found = []
    for path in sources():
        for number, line in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
            code = line.split("//")[0] if not line.lstrip().startswith("#include") else ""
            for text in LITERAL.findall(code):
                text = text.replace("\\n", "\n").replace('\\"', '"')
                # A piece of a key written as adjacent literals is a part of it.
                if not text.isascii() and not any(text in key for key in known) and not NOT_SHOWN.search(text):
                    found.append(f"{path.relative_to(ROOT)}:{number}: {text}")
    return found


def untranslated(po):
    """The entries of po that are untranslated or fuzzy, as msgattrib shows them."""
    shown = ""
    for only in ("--untranslated", "--only-fuzzy"):
        shown += subprocess.run(["msgattrib", only, "--no-obsolete", str(po)], check=True,
                                capture_output=True).stdout.decode("utf-8")
    return shown.strip()


def check():
    faults = []
    with tempfile.TemporaryDirectory() as folder:
        pot = pathlib.Path(folder, "vokta.pot")
        extract(pot)
        known = msgids(pot)
        faults += [f"not marked for translation: {t}" for t in unmarked_texts(known)]
        for language in languages():
            po = PO / f"{language}.po"
            if subprocess.run(["msgfmt", "--check", "--output-file=/dev/null", str(po)]).returncode:
                faults.append(f"{po.name}: msgfmt --check fails")
            if subprocess.run(["msgcmp", str(po), str(pot)], capture_output=True).returncode:
                faults.append(f"{po.name}: lacks texts of the sources (po/catalogues.py update)")
            if untranslated(po):
                faults.append(f"{po.name}: untranslated or fuzzy texts:\n{untranslated(po)}")
    for fault in faults:
        print(fault, file=sys.stderr)
    return 1 if faults else 0


def update():
    with tempfile.TemporaryDirectory() as folder:
        pot = pathlib.Path(folder, "vokta.pot")
        extract(pot)
        for language in languages():
            po = PO / f"{language}.po"
            if po.exists():
                run("msgmerge", "--quiet", "--update", "--backup=off", "--no-fuzzy-matching", str(po), str(pot))
            else:
                run("msginit", "--no-translator", "--locale", language, "--input", str(pot), "--output-file", str(po))
    return 0


if __name__ == "__main__":
    sys.exit({"update": update, "check": check}[sys.argv[1]]() if len(sys.argv) == 2 else 2)
