#!/usr/bin/env python3
"""The whole program against KStars (when installed), measured the same way on a private Xvfb
display with Mesa's software renderer, each with a fresh configuration folder:

  start      exec until a visible window of the process is mapped
  cpu12      CPU-seconds (utime + stime, with the helper programs it waited for) in the first 12 s
             at the default size, and at 1280x960
  pss30      PSS (smaps_rollup) at 30 s
  idle       CPU share from 20 s to 30 s at the default size, left alone
  idle_sky   the same with this program's SKY tab shown (Ctrl+Tab from the 3D tab at 14 s), on a
             data folder of a first start before, so that the first-start dialog stays away
  drag       cores and, for this program, frames a second during a 5 s drag at 1280x960

Runs interleave the programs; medians are printed with the ratio this program / KStars.
Usage: bench/side_by_side.py [--runs N] [--program build/bin/velkaro] [--kstars kstars]
"""
import argparse
import contextlib
import os
import random
import shutil
import statistics
import subprocess
import tempfile
import threading
import time

TICK = os.sysconf("SC_CLK_TCK")


def cpu_seconds(pid):
    with open(f"/proc/{pid}/stat") as f:
        fields = f.read().rsplit(")", 1)[1].split()
    # utime, stime, and cutime, cstime: the helper programs it ran and waited for
    return sum(int(f) for f in fields[11:15]) / TICK


def pss_mib(pid):
    with open(f"/proc/{pid}/smaps_rollup") as f:
        for line in f:
            if line.startswith("Pss:"):
                return int(line.split()[1]) / 1024
    return float("nan")


def free_display():
    while True:
        n = random.randint(200, 900)
        if not os.path.exists(f"/tmp/.X{n}-lock") and not os.path.exists(f"/tmp/.X11-unix/X{n}"):
            return n


class Display:
    def __enter__(self):
        self.number = free_display()
        self.server = subprocess.Popen(
            ["Xvfb", f":{self.number}", "-screen", "0", "1920x1200x24", "-nolisten", "tcp"],
            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        for _ in range(100):
            if os.path.exists(f"/tmp/.X11-unix/X{self.number}"):
                break
            time.sleep(0.05)
        self.env = dict(os.environ, DISPLAY=f":{self.number}", LIBGL_ALWAYS_SOFTWARE="1",
                        QT_QPA_PLATFORM="xcb")
        return self

    def __exit__(self, *_):
        self.server.terminate()
        self.server.wait()


def xdotool(env, *args):
    return subprocess.run(["xdotool", *args], env=env, capture_output=True, text=True).stdout


def window_of(env, pid, timeout=30):
    end = time.monotonic() + timeout
    while time.monotonic() < end:
        out = xdotool(env, "search", "--onlyvisible", "--pid", str(pid))
        ids = out.split()
        if ids:
            return ids[-1]
        time.sleep(0.01)
    return None


class Program:
    def __init__(self, name, argv, frames):
        self.name, self.argv, self.frames = name, argv, frames

    def start(self, env, home):
        env = dict(env, HOME=home, XDG_CONFIG_HOME=f"{home}/.config",
                   XDG_DATA_HOME=f"{home}/.local/share", XDG_CACHE_HOME=f"{home}/.cache",
                   VELKARO_FORECAST_ENDPOINT="http://127.0.0.1:9/",
                   VELKARO_ENCYCLOPEDIA_BASE="http://127.0.0.1:9/",
                   VELKARO_WEATHER_MAP_BASE="http://127.0.0.1:9/",
                   VELKARO_REVERSE_GEOCODING_BASE="http://127.0.0.1:9/")
        argv = [a.replace("{home}", home) for a in self.argv]
        process = subprocess.Popen(argv, env=env, stdout=subprocess.PIPE,
                                   stderr=subprocess.DEVNULL, text=True)
        frames = []

        def read():
            for line in process.stdout:
                if line.startswith("frame "):
                    frames.append(float(line.split()[1]))
        threading.Thread(target=read, daemon=True).start()
        return process, frames


def sleep_until(t0, seconds):
    time.sleep(max(0.0, t0 + seconds - time.monotonic()))


def drag(env, window, seconds):
    """Circles with the left button held around the window's centre, 100 moves a second."""
    import math
    cx, cy, r = 640, 480, 200
    steps = int(seconds * 100)
    args = ["mousemove", "--window", window, str(cx + r), str(cy), "mousedown", "1"]
    for i in range(1, steps + 1):
        a = 2 * math.pi * i / 100
        args += ["mousemove", "--window", window, str(int(cx + r * math.cos(a))),
                 str(int(cy + r * math.sin(a))), "sleep", "0.01"]
    args += ["mouseup", "1"]
    xdotool(env, *args)


@contextlib.contextmanager
def fresh_home():
    """A fresh configuration folder, removed afterwards."""
    home = tempfile.mkdtemp(prefix="side-by-side-")
    try:
        yield home
    finally:
        shutil.rmtree(home, ignore_errors=True)


def run_default(program, env):
    """One run at the default size: start, cpu12, idle, pss30, then the drag at 1280x960."""
    with fresh_home() as home:
        t0 = time.monotonic()
        process, frames = program.start(env, home)
        window = window_of(env, process.pid)
        result = {"start": time.monotonic() - t0 if window else float("nan")}
        sleep_until(t0, 12)
        result["cpu12"] = cpu_seconds(process.pid)
        sleep_until(t0, 20)
        before = cpu_seconds(process.pid)
        sleep_until(t0, 30)
        result["idle"] = 100 * (cpu_seconds(process.pid) - before) / 10
        result["pss30"] = pss_mib(process.pid)
        if window:
            xdotool(env, "windowsize", window, "1280", "960")
            time.sleep(3)
            cpu_before, frames_before, t_before = cpu_seconds(process.pid), len(frames), time.monotonic()
            drag(env, window, 5)
            elapsed = time.monotonic() - t_before
            result["drag_cores"] = (cpu_seconds(process.pid) - cpu_before) / elapsed
            if program.frames:
                result["drag_fps"] = (len(frames) - frames_before) / elapsed
        process.kill()
        process.wait()
        return result


def run_large(program, env):
    """CPU-seconds in the first 12 s with the window made 1280x960 as soon as it shows."""
    with fresh_home() as home:
        t0 = time.monotonic()
        process, _ = program.start(env, home)
        window = window_of(env, process.pid)
        if window:
            xdotool(env, "windowsize", window, "1280", "960")
        sleep_until(t0, 12)
        result = {"cpu12_1280": cpu_seconds(process.pid)}
        process.kill()
        process.wait()
        return result


def run_sky(program, env):
    """This program's idle share with the SKY tab shown."""
    with fresh_home() as home:
        subprocess.run([program.argv[0], "--data-folder", f"{home}/data", "--exit-after", "3"],
                       env=dict(env, HOME=home), capture_output=True)
        t0 = time.monotonic()
        process, _ = program.start(env, home)
        window = window_of(env, process.pid)
        result = {}
        if window:
            sleep_until(t0, 14)
            xdotool(env, "key", "--window", window, "ctrl+Tab")
            sleep_until(t0, 20)
            before = cpu_seconds(process.pid)
            sleep_until(t0, 30)
            result["idle_sky"] = 100 * (cpu_seconds(process.pid) - before) / 10
        process.kill()
        process.wait()
        return result


def first_frame(binary, env):
    """This program's own start-up hook: exec until the 3D view's first frame, second start."""
    with fresh_home() as home:
        argv = [binary, "--data-folder", f"{home}/data", "--exit-after-first-frame"]
        subprocess.run(argv, env=env, capture_output=True)
        t0 = time.monotonic()
        subprocess.run(argv, env=env, capture_output=True)
        return time.monotonic() - t0


def load():
    with open("/proc/loadavg") as f:
        return f.read().split()[0]


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    parser = argparse.ArgumentParser()
    parser.add_argument("--runs", type=int, default=5)
    parser.add_argument("--program", default=os.path.join(here, "..", "build", "bin", "velkaro"))
    parser.add_argument("--kstars", default=shutil.which("kstars"))
    args = parser.parse_args()

    programs = [Program("velkaro", [args.program, "--data-folder", "{home}/data", "--print-frames"],
                        frames=True)]
    if args.kstars:
        programs.append(Program("kstars", [args.kstars], frames=False))
    else:
        print("kstars is not installed: this program alone")
    results = {p.name: [] for p in programs}
    firsts = []
    with Display() as display:
        loads = [load()]
        for run in range(args.runs):
            for program in programs:
                r = run_default(program, display.env)
                r.update(run_large(program, display.env))
                if program.frames:
                    r.update(run_sky(program, display.env))
                results[program.name].append(r)
                print(f"run {run + 1} {program.name}: " +
                      ", ".join(f"{k} {v:.3f}" for k, v in r.items()), flush=True)
            firsts.append(first_frame(args.program, display.env))
            loads.append(load())
    print(f"load average during the runs: {', '.join(loads)} on {os.cpu_count()} CPUs")
    print(f"velkaro first frame (own hook, median of {len(firsts)}): {statistics.median(firsts):.3f} s")
    keys = ["start", "cpu12", "cpu12_1280", "pss30", "idle", "idle_sky", "drag_cores", "drag_fps"]
    units = {"start": "s", "cpu12": "CPU-s", "cpu12_1280": "CPU-s", "pss30": "MiB", "idle": "%",
             "idle_sky": "%", "drag_cores": "cores", "drag_fps": "fps"}
    header = f"{'median':<20}" + "".join(f"{p.name:>12}" for p in programs)
    print(header + ("      ratio" if len(programs) == 2 else ""))
    for key in keys:
        values = []
        for p in programs:
            column = [r[key] for r in results[p.name] if key in r]
            values.append(statistics.median(column) if column else None)
        cells = "".join(f"{v:>12.3f}" if v is not None else f"{'-':>12}" for v in values)
        ratio = ""
        if len(values) == 2 and values[0] is not None and values[1]:
            ratio = f"{values[0] / values[1]:>11.2f}"
        print(f"{key + ' (' + units[key] + ')':<20}{cells}{ratio}")


if __name__ == "__main__":
    main()
