#!/usr/bin/env python3
"""How many sources rebuild with a header: the object files whose recorded deps (ninja -t deps)
hold it. usage: header_readers.py BUILD_DIR HEADER..."""
import subprocess, sys, os, collections
build = sys.argv[1]
src = os.path.realpath(os.path.join(build, "../.."))
out = subprocess.run(["ninja", "-C", build, "-t", "deps"], capture_output=True, text=True).stdout
seen = collections.defaultdict(set)
target = None
for line in out.splitlines():
    if not line.strip():
        continue
    if not line.startswith(" "):
        target = line.split(":")[0]
        continue
    p = line.strip()
    if not os.path.isabs(p):
        p = os.path.normpath(os.path.join(build, p))
    if p.startswith(src + "/"):
        p = p[len(src) + 1:]
    if target and target.endswith(".o"):
        seen[p].add(target)
for h in sys.argv[2:]:
    print(f"{len(seen.get(h, ())):5d} {h}")
