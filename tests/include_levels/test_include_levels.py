#!/usr/bin/env python3
# test_include_levels.py CHECKER CORE_DIR WORK_DIR: the include-level check
# run on copies of the core, each with one change planted: it must pass
# where the rooms still include downwards and fail, naming the file, where
# they do not.
import os
import shutil
import subprocess
import sys

checker, core, work = sys.argv[1:4]


def append(path, text):
    def plant(copy):
        with open(os.path.join(copy, path), "a", encoding="utf-8") as f:
            f.write(text)
    return plant


def replace(path, old, new):
    def plant(copy):
        full = os.path.join(copy, path)
        with open(full, encoding="utf-8") as f:
            text = f.read()
        assert old in text, f"{path} no longer holds {old!r}"
        with open(full, "w", encoding="utf-8") as f:
            f.write(text.replace(old, new))
    return plant


def new_file(path, text):
    def plant(copy):
        os.makedirs(os.path.dirname(os.path.join(copy, path)), exist_ok=True)
        with open(os.path.join(copy, path), "w", encoding="utf-8") as f:
            f.write(text)
    return plant


# (what, the change, passes, a text the report must hold)
CASES = [
    ("the core as it is", lambda copy: None, True, ""),
    ("a downward include", append("sim/tick.cpp", '#include "core/base/random.h"\n'), True, ""),
    ("an include of a peer", append("view/view_state.cpp", '#include "core/text/text.h"\n'), True, ""),
    ("an upward include", append("base/random.cpp", '#include "core/sim/tick.h"\n'), False,
     "core/base/random.cpp:"),
    ("an upward include from a model room", append("world/land.cpp", '#include "core/files/quick_save.h"\n'),
     False, "core/world/land.cpp:"),
    ("an include of the drawing core", append("world/map.cpp", '#include "draw/sprite.h"\n'), False,
     "includes draw/sprite.h, which lies above the core"),
    ("a listed include from another file of its room",
     append("base/random.cpp", '#include "core/park/finance.h"\n'), False, "core/base/random.cpp:"),
    ("a room missing from the table", new_file("extra/thing.cpp", "int g_iThing;\n"), False,
     "the room extra/ is not in the table"),
    ("a listed include that is gone",
     replace("base/game_command.cpp", '#include "core/park/finance.h"\n', ""), False,
     "an upward include that no longer exists"),
]

failures = 0
for what, plant, passes, expected in CASES:
    copy = os.path.join(work, "core")
    shutil.rmtree(copy, ignore_errors=True)
    shutil.copytree(core, copy, ignore=shutil.ignore_patterns("CMakeLists.txt"))
    plant(copy)
    run = subprocess.run([sys.executable, checker, copy], capture_output=True, text=True)
    if (run.returncode == 0) != passes or expected not in run.stdout:
        failures += 1
        print(f"FAILED: {what}: exit {run.returncode}, expected {'a pass' if passes else 'a failure'}"
              f"{' naming ' + repr(expected) if expected else ''}; the report:\n{run.stdout}{run.stderr}")
    else:
        print(f"ok: {what}")
shutil.rmtree(os.path.join(work, "core"), ignore_errors=True)
sys.exit(1 if failures else 0)
