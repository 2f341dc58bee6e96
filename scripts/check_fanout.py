#!/usr/bin/env python3
"""How far a header's edit reaches: for the controllers' shared and part headers, the number of
object files whose recorded dependencies (`ninja -t deps`) hold the header, checked against
its ceiling. Fails, naming the header, its figure and its ceiling, when one is over.

usage: check_fanout.py SOURCE_ROOT BUILD_DIR [--deps FILE] [--print]
  --deps FILE  read the dependency log from FILE instead of asking ninja (for tests)
  --print      print every checked header's figure and ceiling
Exits 77 when the build has recorded no dependencies yet (not built, or not by ninja).

Ceilings: the forward headers 80; each part header of a feature (`process_button_*_part.h`,
`game_manager_*_part.h` outside game/ui/ and game/net/) and each settings part (the parts that
game/net/game_manager_settings_parts.h gathers, game_manager_settings_part.h among them) 25.
scripts/fanout_ceilings.txt lowers or raises one header's ceiling (`CEILING PATH`); a raised
one is debt, and a figure that has come down below it says so, so the line can follow it.
scripts/fanout_held.txt holds other headers that many sources read (the plain state structs
the parts derive from, the forwarding calls) at their figure (`CEILING PATH`), so that they
cannot grow unseen either: a change that adds a reader raises its line, and one that drops
readers is asked to lower it."""
import collections, os, re, subprocess, sys

GOAL_FWD, GOAL_PART = 80, 25
FWD = ("game/net/game_manager_fwd.h", "game/ui/process_button_fwd.h")
FEATURE_PART = re.compile(r"^game/(?!ui/|net/).*/(process_button|game_manager)_\w+_part\.h$")
SETTINGS_PARTS = "game/net/game_manager_settings_parts.h"
INCLUDE = re.compile(r'^\s*#\s*include\s+"(game/net/game_manager_\w+_part\.h)"', re.M)


def readers(deps_text, build, src):
    seen = collections.defaultdict(set)
    target = None
    for line in deps_text.splitlines():
        if not line.strip():
            continue
        if not line.startswith(" "):
            target = line.split(":")[0]
            continue
        if target is None or not target.endswith(".o"):
            continue
        p = line.strip()
        if not os.path.isabs(p):
            p = os.path.normpath(os.path.join(build, p))
        if p.startswith(src + "/"):
            seen[p[len(src) + 1:]].add(target)
    return seen


def listed(path):
    """The (line number, ceiling, header) lines of a ceilings file; none when it is absent."""
    if not os.path.exists(path):
        return
    with open(path) as f:
        for n, line in enumerate(f, 1):
            line = line.split("#")[0].strip()
            if line:
                ceiling, header = line.split()
                yield n, ceiling, header


def main(argv):
    args = [a for a in argv if not a.startswith("--")]
    if len(args) < 2:
        print(__doc__)
        return 2
    src, build = os.path.realpath(args[0]), os.path.realpath(args[1])
    if "--deps" in argv:
        with open(argv[argv.index("--deps") + 1]) as f:
            deps = f.read()
        args = [a for a in args if a != argv[argv.index("--deps") + 1]]
    else:
        deps = subprocess.run(["ninja", "-C", build, "-t", "deps"], capture_output=True, text=True).stdout
    seen = readers(deps, build, src)
    if not seen:
        print(f"check_fanout: no recorded dependencies in {build}; build it first")
        return 77
    checked = {}
    for root, _, files in os.walk(os.path.join(src, "game")):
        for name in files:
            path = os.path.relpath(os.path.join(root, name), src)
            if FEATURE_PART.match(path) or path == "game/net/game_manager_settings_part.h":
                checked[path] = GOAL_PART
    settings = os.path.join(src, SETTINGS_PARTS)
    if os.path.exists(settings):
        with open(settings) as f:
            for path in INCLUDE.findall(f.read()):
                checked[path] = GOAL_PART
    for path in FWD:
        checked[path] = GOAL_FWD
    status = 0
    held = set()
    for n, ceiling, path in listed(os.path.join(src, "scripts/fanout_held.txt")):
        if not os.path.exists(os.path.join(src, path)) or path in checked:
            print(f"fanout_held.txt:{n}: {path} is no header outside the checked ones")
            status = 1
            continue
        checked[path] = int(ceiling)
        held.add(path)
    for n, ceiling, path in listed(os.path.join(src, "scripts/fanout_ceilings.txt")):
        if path not in checked:
            print(f"fanout_ceilings.txt:{n}: {path} is no checked header")
            status = 1
            continue
        checked[path] = int(ceiling)
    for path, ceiling in sorted(checked.items()):
        figure = len(seen.get(path, ()))
        goal = GOAL_FWD if path in FWD else 0 if path in held else GOAL_PART
        if "--print" in argv:
            print(f"{figure:5d} / {ceiling:3d} {path}")
        if figure > ceiling:
            print(f"{path}: {figure} sources rebuild with it, ceiling {ceiling}")
            status = 1
        elif ceiling > goal and figure < ceiling:
            print(f"note: {path} is down to {figure} (ceiling {ceiling}, goal {goal}): lower its line")
    return status


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
