#!/usr/bin/env python3
"""Renders the sample scenes and compares them with their expected pictures:

    check_pictures.py BUILD_DIR EXPECTED_DIR [SCENE ...]

Writes the scenes with make_scenes.py into a scratch folder, renders each one with
BUILD_DIR/bench/render-bench under an empty WIN.INI, and compares the result with
EXPECTED_DIR/SCENE.expected.png (or .bmp) through compare_images.py. Prints the bench's phase
times, the wall time and the peak memory of each render. Exits 1 when a render fails or a
picture does not agree.
"""
import os
import subprocess
import sys
import tempfile
import time
from pathlib import Path

HERE = Path(__file__).resolve().parent
SCENES = ["stillleben", "kugeln", "gelaende", "stadion"]


def run(command, env):
    """Runs a program; returns its exit status, output, wall seconds and peak memory in KB."""
    start = time.monotonic()
    child = subprocess.Popen(command, env=env, stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)
    output = child.stdout.read()
    _, status, usage = os.wait4(child.pid, 0)
    child.returncode = os.waitstatus_to_exitcode(status)
    return child.returncode, output, time.monotonic() - start, usage.ru_maxrss


def main():
    if len(sys.argv) < 3:
        sys.exit(__doc__)
    build, expected = Path(sys.argv[1]), Path(sys.argv[2])
    names = sys.argv[3:] or SCENES
    bench = build / "bench" / "render-bench"
    failed = False
    with tempfile.TemporaryDirectory() as scratch:
        scratch = Path(scratch)
        subprocess.run([sys.executable, HERE / "make_scenes.py", scratch, *names], check=True)
        env = dict(os.environ, XDG_CONFIG_HOME=str(scratch / "config"))
        for name in names:
            picture = scratch / f"{name}.bmp"
            status, output, seconds, memory = run([str(bench), str(scratch / f"{name}.szn"), str(picture)], env)
            print(output.strip())
            print(f"{name}: {seconds:.2f} s, {memory / 1024:.0f} MB")
            if status != 0:
                failed = True
                continue
            reference = next((p for p in (expected / f"{name}.expected.png", expected / f"{name}.expected.bmp")
                              if p.exists()), None)
            if reference is None:
                print(f"{name}: no expected picture")
                continue
            agree = subprocess.run([sys.executable, HERE / "compare_images.py", picture, reference])
            failed = failed or agree.returncode != 0
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
