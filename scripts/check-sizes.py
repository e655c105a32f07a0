#!/usr/bin/env python3
"""Checks the sizes of the interpreter's and the built-ins' sources: no function over 60 lines
and no file over 500. The files still over 500 lines are listed below with the length they
may not pass; each leaves the list once it is split. Prints every offender and exits 1 when
there is one.
Usage: check-sizes.py [ROOT]"""
import pathlib
import re
import sys

FOLDERS = ("interpreter", "builtins")
MAX_FUNCTION = 60
MAX_FILE = 500
# Files over MAX_FILE until they are split, each with the most lines it may have meanwhile.
OVER_SIZE = {
    "interpreter/compiled_forms.cpp": 1465,
    "interpreter/form_evaluation.cpp": 840,
    "interpreter/typed_operators.cpp": 630,
    "interpreter/script_interpreter.h": 596,
}

CONTROL = re.compile(r"^\s*(\}\s*)?(if|for|while|switch|else|do|try|catch|return|namespace|"
                     r"class|struct|enum|union|case|default)\b")
LITERAL = re.compile(r'"(\\.|[^"\\])*"|\'(\\.|[^\'\\])*\'')


def code_of(line):
    """The line without its comment and the contents of its literals."""
    return LITERAL.sub('""', line).split("//")[0].rstrip()


def opens_function(code):
    """Whether a line ending in "{" opens a function body (its signature ends there)."""
    if not code.endswith("{") or CONTROL.match(code):
        return False
    head = code.split("(")[0]
    if "=" in head or re.search(r"\[[^\]]*\]\s*(\(|\{|mutable)", code):
        return False  # an initialiser or a lambda
    return ")" in code or code.lstrip().startswith(":")


def long_functions(lines):
    """(first line, length) of every function body over MAX_FUNCTION lines."""
    found = []
    codes = [code_of(line) for line in lines]
    for first, code in enumerate(codes):
        if not opens_function(code):
            continue
        depth = 0
        for last in range(first, len(codes)):
            depth += codes[last].count("{") - codes[last].count("}")
            if depth <= 0:
                break
        length = last - first + 1
        if length > MAX_FUNCTION:
            found.append((first + 1, length))
    return found


def main():
    root = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else pathlib.Path(__file__).parent.parent)
    problems = []
    for folder in FOLDERS:
        for path in sorted((root / folder).rglob("*")):
            if path.suffix not in (".h", ".cpp"):
                continue
            name = path.relative_to(root).as_posix()
            lines = path.read_text(encoding="utf-8").split("\n")
            count = len(lines) - (1 if lines and lines[-1] == "" else 0)
            limit = OVER_SIZE.get(name, MAX_FILE)
            if count > limit:
                problems.append(f"{name}: {count} lines (at most {limit})")
            for line, length in long_functions(lines):
                problems.append(f"{name}:{line}: a function of {length} lines "
                                f"(at most {MAX_FUNCTION})")
    for name in OVER_SIZE:
        if not (root / name).exists():
            problems.append(f"{name}: listed as over-size but absent; take it off the list")
    for problem in problems:
        print(problem)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
