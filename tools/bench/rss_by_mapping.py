#!/usr/bin/env python3
"""Where a live process's resident memory sits: /proc/<pid>/smaps summed by what each mapping is (a
library or file by name, the heap, thread stacks and arenas, the GL driver's anonymous memory cannot be
told from other anonymous memory), largest first. Two pids print side by side with the difference.

    python3 tools/bench/rss_by_mapping.py <pid> [<other pid>] [--top N]
"""
import collections
import os
import sys


def by_mapping(pid):
    sizes = collections.Counter()
    name = None
    with open(f"/proc/{pid}/smaps") as smaps:
        for line in smaps:
            fields = line.split()
            if not fields:
                continue
            if "-" in fields[0] and len(fields) >= 5 and not fields[0].endswith(":"):
                path = fields[5] if len(fields) > 5 else ""
                if path.startswith("/"):
                    name = os.path.basename(path)
                elif path:
                    name = path  # [heap], [stack], [vvar]...
                else:
                    name = "[anonymous]"
            elif fields[0] == "Rss:" and name is not None:
                sizes[name] += int(fields[1])
    return sizes


def main():
    arguments = [a for a in sys.argv[1:] if not a.startswith("--")]
    top = 40
    if "--top" in sys.argv:
        top = int(sys.argv[sys.argv.index("--top") + 1])
        arguments.remove(str(top))
    if not 1 <= len(arguments) <= 2:
        print(__doc__, file=sys.stderr)
        return 2
    first = by_mapping(arguments[0])
    second = by_mapping(arguments[1]) if len(arguments) == 2 else collections.Counter()
    names = sorted(set(first) | set(second), key=lambda n: first[n] - second[n], reverse=True)
    print(f"{'mapping':48} {'first MB':>9} {'second MB':>9} {'diff MB':>8}")
    for n in names[:top]:
        print(f"{n[:48]:48} {first[n] / 1024:9.1f} {second[n] / 1024:9.1f} {(first[n] - second[n]) / 1024:8.1f}")
    libs = lambda c: sum(v for k, v in c.items() if ".so" in k)
    anon = lambda c: sum(v for k, v in c.items() if k in ("[anonymous]", "[heap]"))
    print(f"{'all file-backed .so':48} {libs(first) / 1024:9.1f} {libs(second) / 1024:9.1f} "
          f"{(libs(first) - libs(second)) / 1024:8.1f}")
    print(f"{'heap and anonymous':48} {anon(first) / 1024:9.1f} {anon(second) / 1024:9.1f} "
          f"{(anon(first) - anon(second)) / 1024:8.1f}")
    total = lambda c: sum(c.values())
    print(f"{'total':48} {total(first) / 1024:9.1f} {total(second) / 1024:9.1f} "
          f"{(total(first) - total(second)) / 1024:8.1f}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
