#!/usr/bin/env python3
"""Checks every relative link of README.md and docs/*.md: doc_links.py ROOT

A link must lead to a file or folder that is there and, with `#anchor`, to a
heading of that file, by GitHub's rule for anchors; every `](` outside code
must open a link of a form this check reads. Prints one line per broken or
unread link, with file and line, and fails when there is one."""
import re
import sys
from pathlib import Path
from urllib.parse import unquote

FENCE = re.compile(r"^ {0,3}(```|~~~).*?^ {0,3}\1[^\n]*$", re.M | re.S)
CODE_SPAN = re.compile(r"(`+).+?\1", re.S)
LINK = re.compile(r"!?\[(?:[^\[\]]|\[[^\[\]]*\])*\]\(\s*<?([^()\s>]+)>?(?:\s+\"[^\"]*\")?\s*\)")
# Where a link's target opens, with what follows it on its line up to a ")".
OPENING = re.compile(r"\]\([^)\n]*\)?")
HEADING = re.compile(r"^ {0,3}#{1,6}[ \t]+(.*?)(?:[ \t]+#+)?[ \t]*$", re.M)
SCHEME = re.compile(r"^([a-z][a-z0-9+.-]*:|//)", re.I)


def blanked(match):
    # Keeps every offset, so that a line number still holds.
    return re.sub(r"[^\n]", " ", match.group(0))


def prose(text):
    """The text with code blocks and code spans blanked out: no link there."""
    return CODE_SPAN.sub(blanked, FENCE.sub(blanked, text))


def anchor(heading):
    """GitHub's anchor of a heading: its text in lower case, punctuation
    dropped, each blank a hyphen."""
    text = re.sub(r"!?\[([^\]]*)\]\([^)]*\)", r"\1", heading).lower()
    return "".join(c for c in text if c.isalnum() or c in "_- ").replace(" ", "-")


def anchors(file):
    found, seen = set(), {}
    for heading in HEADING.findall(FENCE.sub(blanked, file.read_text(encoding="utf-8"))):
        slug = anchor(heading)
        # GitHub numbers a repeated heading: "tabs", "tabs-1", ...
        found.add(f"{slug}-{seen[slug]}" if slug in seen else slug)
        seen[slug] = seen.get(slug, 0) + 1
    return found


def problems(page, text):
    """The offset and report of each broken or unread link in the prose of the page."""
    links = list(LINK.finditer(text))
    for opening in OPENING.finditer(text):
        if not any(link.start() < opening.start() < link.end() for link in links):
            yield opening.start(), f"{opening.group(0)}: a link of a form this check cannot read"
    for link in links:
        target = link.group(1)
        if SCHEME.match(target):
            continue
        path, _, name = unquote(target).partition("#")
        file = page.parent / path if path else page
        if not file.exists():
            yield link.start(), f"{target}: no file {path} there"
        elif name and file.suffix == ".md" and name not in anchors(file):
            yield link.start(), f"{target}: no heading of {file.name} has the anchor #{name}"


def reports(root, page):
    """The lines of the page's problems, in the order of the page."""
    text = prose(page.read_text(encoding="utf-8"))
    for offset, what in sorted(problems(page, text)):
        yield f"{page.relative_to(root)}:{text.count(chr(10), 0, offset) + 1}: {what}"


def main():
    root = Path(sys.argv[1]).resolve()
    pages = [root / "README.md", *sorted((root / "docs").glob("*.md"))]
    broken = [line for page in pages for line in reports(root, page)]
    for line in broken:
        print(line)
    print(f"{len(pages)} pages read, {len(broken)} links broken or unread")
    return 1 if broken else 0


if __name__ == "__main__":
    sys.exit(main())
