#!/usr/bin/env python3
# test_include_levels.py CHECKER SOURCE_DIR WORK_DIR: the include-level check
# run on copies of the core, the screens and the HUD, each with one change
# planted: it must pass where the rooms still include downwards (and outside
# their folder only what their room may) and fail, naming the file, where
# they do not.
import os
import shutil
import subprocess
import sys

checker, source, work = sys.argv[1:4]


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


# (the folder checked, what, the change, passes, a text the report must hold)
CASES = [
    ("core", "the core as it is", lambda copy: None, True, ""),
    ("core", "a downward include", append("sim/tick.cpp", '#include "core/base/random.h"\n'), True, ""),
    ("core", "an include of a peer", append("view/view_state.cpp", '#include "core/text/text.h"\n'), True, ""),
    ("core", "an upward include", append("base/random.cpp", '#include "core/sim/tick.h"\n'), False,
     "core/base/random.cpp:"),
    ("core", "an upward include from a model room",
     append("world/land.cpp", '#include "core/files/quick_save.h"\n'), False, "core/world/land.cpp:"),
    ("core", "an include of the drawing core", append("world/map.cpp", '#include "draw/sprite.h"\n'), False,
     "includes draw/sprite.h, which lies above the core"),
    ("core", "a listed include from another file of its room",
     append("base/random.cpp", '#include "core/park/finance.h"\n'), False, "core/base/random.cpp:"),
    ("core", "a room missing from the table", new_file("extra/thing.cpp", "int g_iThing;\n"), False,
     "the room extra/ is not in the table"),
    ("core", "a listed include that is gone",
     replace("base/game_command.cpp", '#include "core/park/finance.h"\n', ""), False,
     "an upward include that no longer exists"),
    ("screens", "the screens as they are", lambda copy: None, True, ""),
    ("screens", "a screen that includes the facade",
     append("front/LoLoadGame.cpp", '#include "hud/facade/GameManager.h"\n'), True, ""),
    ("screens", "a screen that includes a core header",
     append("front/LoLoadGame.cpp", '#include "core/files/park_file_info.h"\n'), False,
     "screens/front/LoLoadGame.cpp:"),
    ("screens", "a screen header that includes a core header",
     append("controls/LoMessage.h", '#include "core/park/news.h"\n'), False, "includes core/park/news.h"),
    ("screens", "a screen that includes the drawing core",
     append("info/LoMap.cpp", '#include "draw/park_map.h"\n'), False, "screens/info/LoMap.cpp:"),
    ("screens", "a shared piece that includes a room above it",
     append("common/ScreenParts.cpp", '#include "screens/editors/LoEditorSave.h"\n'), False,
     "screens/common/ScreenParts.cpp:"),
    ("screens", "a listed include that is gone",
     replace("common/ToolLinks.cpp", '#include "screens/construction/HudScenery.h"\n', ""), False,
     "an upward include that no longer exists"),
    ("hud", "the HUD as it is", lambda copy: None, True, ""),
    ("hud", "the facade including another core header",
     append("facade/GameManagerPark.cpp", '#include "core/park/finance.h"\n'), True, ""),
    ("hud", "a HUD that includes a core header",
     append("huds/HudGame.cpp", '#include "core/world/picking.h"\n'), False, "hud/huds/HudGame.cpp:"),
    ("hud", "the framework including the drawing core",
     append("framework/HudLayout.cpp", '#include "draw/sprite.h"\n'), False, "hud/framework/HudLayout.cpp:"),
    ("hud", "a room missing from the table", new_file("extra/Thing.cpp", "int g_iThing;\n"), False,
     "the room extra/ is not in the table"),
]

failures = 0
for tree, what, plant, passes, expected in CASES:
    copy = os.path.join(work, tree)
    shutil.rmtree(copy, ignore_errors=True)
    shutil.copytree(os.path.join(source, tree), copy, ignore=shutil.ignore_patterns("CMakeLists.txt"))
    plant(copy)
    run = subprocess.run([sys.executable, checker, copy], capture_output=True, text=True)
    if (run.returncode == 0) != passes or expected not in run.stdout:
        failures += 1
        print(f"FAILED: {tree}: {what}: exit {run.returncode}, expected {'a pass' if passes else 'a failure'}"
              f"{' naming ' + repr(expected) if expected else ''}; the report:\n{run.stdout}{run.stderr}")
    else:
        print(f"ok: {tree}: {what}")
    shutil.rmtree(copy, ignore_errors=True)
sys.exit(1 if failures else 0)
