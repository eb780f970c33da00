#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# Holds the source tree to the chain of modules (cmake/module_chain.cmake, written out by
# CMake as module_chain.txt): every #include under src/ reaches only its own module or one
# the table lets it see, no relative include climbs out of its module, every module is
# linked exactly as the table says, and ARCHITECTURE.md's drawing of the chain is the
# table's. Prints each refusal and exits 1; --write-architecture rewrites the drawing.
#
# Usage: check_module_chain.py CHAIN_FILE SOURCE_ROOT [--write-architecture]
#   CHAIN_FILE   lines "chain NAME: LINKS" (the table) and "built NAME: LINKS" (the build)
#   SOURCE_ROOT  the folder holding src/ and, when it is checked, ARCHITECTURE.md
import os
import re
import sys
from dataclasses import dataclass, field

SOURCE_SUFFIXES = (".h", ".hpp", ".cpp", ".cc", ".inc")
INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]')
DRAWING_START = "<!-- chain: written from cmake/module_chain.cmake by tests/walls/check_module_chain.py; do not edit -->"
DRAWING_END = "<!-- end of the chain -->"


@dataclass
class Chain:
    order: list = field(default_factory=list)  # the modules, bottom first
    links: dict = field(default_factory=dict)  # module -> the modules it links (the table)
    built: dict = field(default_factory=dict)  # module -> the modules the build links it to

    def sees(self, module):
        """Every module that `module` reaches through its links, itself left out."""
        seen, todo = set(), list(self.links.get(module, []))
        while todo:
            other = todo.pop()
            if other not in seen:
                seen.add(other)
                todo.extend(self.links.get(other, []))
        return seen


def read_chain(path):
    chain = Chain()
    with open(path, encoding="utf-8") as lines:
        for number, line in enumerate(lines, 1):
            if not line.strip():
                continue
            match = re.fullmatch(r"(chain|built) ([a-z_]+):((?: [a-z_]+)*) *\n?", line)
            if not match:
                sys.exit(f"{path}:{number}: not a line of the chain: {line.rstrip()}")
            kind, module, links = match.group(1), match.group(2), match.group(3).split()
            if kind == "chain":
                chain.order.append(module)
                chain.links[module] = links
            else:
                chain.built[module] = links
    return chain


def source_files(module_dir):
    for folder, _, names in sorted(os.walk(module_dir)):
        for name in sorted(names):
            if name.endswith(SOURCE_SUFFIXES):
                yield os.path.join(folder, name)


def inside(path, folder):
    return os.path.commonpath([os.path.abspath(path), os.path.abspath(folder)]) == os.path.abspath(
        folder)


def include_refusal(chain, module, module_dir, source, quote, target):
    """Why the include of `target` from `source` (in `module`) is refused, or None."""
    parts = target.split("/")
    if ".." in parts or os.path.isabs(target):
        resolved = os.path.normpath(os.path.join(os.path.dirname(source), target))
        if not os.path.isabs(target) and inside(resolved, module_dir) and os.path.exists(resolved):
            return None
        return f'relative include "{target}" leaves module {module}'
    if quote == '"' and os.path.exists(os.path.join(os.path.dirname(source), target)):
        return None  # beside the including file, in its own module
    if len(parts) > 1 and parts[0] in chain.links:
        other = parts[0]
        if other == module or other in chain.sees(module):
            return None
        return f"module {module} includes {target}, but the chain does not let it see {other}"
    return None  # a system or library header


def refusals(chain, root):
    found = []
    src = os.path.join(root, "src")
    folders = sorted(name for name in os.listdir(src) if os.path.isdir(os.path.join(src, name)))
    for place, module in enumerate(chain.order):
        for other in chain.links[module]:
            if other not in chain.order[:place]:
                found.append(f"module {module} links {other}, which is not a module below it in the chain")
    for folder in folders:
        if folder not in chain.links:
            found.append(f"src/{folder} is not a module of the chain")
    for module in chain.order:
        if module not in folders:
            found.append(f"the chain names module {module}, which has no folder under src/")
        built = chain.built.get(module)
        if built is not None and sorted(built) != sorted(chain.links[module]):
            extra = sorted(set(built) - set(chain.links[module]))
            missing = sorted(set(chain.links[module]) - set(built))
            what = []
            if extra:
                what.append("links " + ", ".join(extra) + " outside the chain")
            if missing:
                what.append("does not link " + ", ".join(missing))
            found.append(f"module {module} " + " and ".join(what))
    for module in chain.order:
        module_dir = os.path.join(src, module)
        if not os.path.isdir(module_dir):
            continue
        for source in source_files(module_dir):
            with open(source, encoding="utf-8", errors="replace") as lines:
                for number, line in enumerate(lines, 1):
                    match = INCLUDE.match(line)
                    if not match:
                        continue
                    why = include_refusal(chain, module, module_dir, source, *match.groups())
                    if why:
                        found.append(f"{os.path.relpath(source, root)}:{number}: {why}")
    return found


def drawing(chain):
    """The chain as ARCHITECTURE.md shows it: each module, its links and what they bring."""
    rows = [("module", "links", "and so also sees")]
    for module in reversed(chain.order):
        links = chain.links[module]
        beyond = [other for other in chain.order if other in chain.sees(module) and other not in links]
        rows.append((module, ", ".join(links) or "-", ", ".join(beyond) or "-"))
    widths = [max(len(row[i]) for row in rows) for i in range(2)]
    lines = [f"{row[0]:<{widths[0]}}  {row[1]:<{widths[1]}}  {row[2]}".rstrip() for row in rows]
    return "```\n" + "\n".join(lines) + "\n```\n"


def architecture_refusal(chain, root, write):
    path = os.path.join(root, "ARCHITECTURE.md")
    with open(path, encoding="utf-8") as page:
        text = page.read()
    start, end = text.find(DRAWING_START + "\n"), text.find(DRAWING_END)
    if start < 0 or end < start:
        return "ARCHITECTURE.md lacks the markers of the chain's drawing"
    start += len(DRAWING_START) + 1
    wanted = drawing(chain)
    if text[start:end] == wanted:
        return None
    if write:
        with open(path, "w", encoding="utf-8") as page:
            page.write(text[:start] + wanted + text[end:])
        return None
    return ("ARCHITECTURE.md draws another chain than cmake/module_chain.cmake "
            "(tests/walls/check_module_chain.py CHAIN_FILE . --write-architecture redraws it)")


def main(argv):
    if len(argv) not in (3, 4) or (len(argv) == 4 and argv[3] != "--write-architecture"):
        sys.exit("usage: check_module_chain.py CHAIN_FILE SOURCE_ROOT [--write-architecture]")
    chain = read_chain(argv[1])
    root = argv[2]
    found = refusals(chain, root)
    if os.path.exists(os.path.join(root, "ARCHITECTURE.md")):
        why = architecture_refusal(chain, root, len(argv) == 4)
        if why:
            found.append(why)
    for why in found:
        print(why)
    if found:
        return 1
    print(f"the chain holds: {len(chain.order)} modules")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
