"""The kit's 16-colour palette by name, as the e2e tests and benchmarks compare screenshots
with it: read from the kit's own table (kit/core/colours.cpp) and the colour names of its API
(kit/include/kit/graphics.h), so that the numbers are written down in one place.
tests/kit/colours_test.cpp pins them."""

import os
import re

KIT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "kit")


def _braced(path, opening):
    """The text between `opening {` and the matching `}` in the kit's source at path."""
    with open(os.path.join(KIT, path), encoding="utf-8") as source:
        found = re.search(re.escape(opening) + r"\s*\{(.*?)\}", source.read(), re.S)
    if found is None:
        raise RuntimeError(f"kit/{path}: no {opening!r}")
    return found.group(1)


def _palette():
    names = re.findall(r"\w+", _braced("include/kit/graphics.h", "enum colors"))
    table = _braced("core/colours.cpp", "palette =")
    rgbs = [tuple(map(int, m)) for m in re.findall(r"rgb\((\d+),\s*(\d+),\s*(\d+)\)", table)]
    if len(names) != 16 or len(rgbs) != 16:
        raise RuntimeError(f"the kit's palette: {len(names)} names, {len(rgbs)} colours, not 16")
    return dict(zip(names, rgbs))


BGI = _palette()
