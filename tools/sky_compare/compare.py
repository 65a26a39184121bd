#!/usr/bin/python3
"""The SKY view beside a planetarium's fish-eye view of the same place and moment.

For each case writes OUT/<name>-ours.png (tools/sky_compare/sky_snapshot, the program's own
drawing) and OUT/<name>-stellarium.png (Debian's `stellarium` under Xvfb, driven by a
startup script: fish-eye projection looking at the zenith with north up, no atmosphere, no
landscape, constellation lines). Both show the sky as seen from below: north up, east left.
Screenshots of the planetarium stay out of the repository.

Run:  tools/sky_compare/compare.py build/bin/sky_snapshot OUT
"""
import os
import shutil
import subprocess
import sys
import tempfile

CASES = [("berlin", 52.52, 13.405, "2026-02-01T18:00:00"),
         ("hobart", -42.88, 147.33, "2026-06-21T12:00:00")]
SIZE = 900

SCRIPT = """\
core.setTimeRate(0);
core.setObserverLocation({lon}, {lat}, 0, 0, "{name}", "Earth");
core.setDate("{utc}", "utc");
core.setProjectionMode("ProjectionFisheye");
LandscapeMgr.setFlagLandscape(false);
LandscapeMgr.setFlagAtmosphere(false);
LandscapeMgr.setFlagFog(false);
LandscapeMgr.setFlagCardinalPoints(true);
ConstellationMgr.setFlagLines(true);
ConstellationMgr.setFlagLabels(true);
GridLinesMgr.setFlagHorizonLine(true);
core.setGuiVisible(false);
StelMovementMgr.setFlagTracking(false);
StelMovementMgr.setEquatorialMount(false);
core.moveToAltAzi(89.999, 180, 0);
StelMovementMgr.zoomTo(184, 0);
core.wait(3);
core.screenshot("{name}-stellarium", false, "{out}/", true);
core.wait(2);
"""

CONFIG = """\
[video]
fullscreen = false
screen_w = {size}
screen_h = {size}
[main]
check_requirements = false
[Exoplanets]
updates_enabled = false
[Novae]
updates_enabled = false
[Quasars]
updates_enabled = false
[Pulsars]
updates_enabled = false
"""


def stellarium(name, lat, lon, utc, out):
    user = tempfile.mkdtemp(prefix="sky_compare_")
    try:
        os.makedirs(os.path.join(user, "scripts"))
        with open(os.path.join(user, "config.ini"), "w") as f:
            f.write(CONFIG.format(size=SIZE))
        with open(os.path.join(user, "scripts", "view.ssc"), "w") as f:
            f.write(SCRIPT.format(lat=lat, lon=lon, name=name, utc=utc, out=out))
        shot = os.path.join(out, name + "-stellarium.png")
        proc = subprocess.Popen(
            ["xvfb-run", "-a", "-s", "-screen 0 %dx%dx24" % (SIZE, SIZE), "stellarium",
             "--user-dir", user, "--startup-script", "view.ssc", "--full-screen", "no"],
            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, start_new_session=True)
        try:
            # The script has no way to quit: stop the program once the picture is written.
            size = -1
            for _ in range(240):
                try:
                    proc.wait(timeout=1)
                    break
                except subprocess.TimeoutExpired:
                    pass
                now = os.path.getsize(shot) if os.path.exists(shot) else -1
                if now > 0 and now == size:
                    break
                size = now
        finally:
            if proc.poll() is None:
                os.killpg(proc.pid, 15)
                proc.wait()
    finally:
        shutil.rmtree(user, ignore_errors=True)


def main():
    snapshot, out = sys.argv[1], os.path.abspath(sys.argv[2])
    os.makedirs(out, exist_ok=True)
    for name, lat, lon, utc in CASES:
        subprocess.run([snapshot, str(lat), str(lon), utc + "Z",
                        os.path.join(out, name + "-ours.png")], check=True)
        stellarium(name, lat, lon, utc, out)
        print(name, "done")


if __name__ == "__main__":
    main()
