#!/usr/bin/env python3
# Writes lumafen-chain.script: the joystick steers the light onto each defect of the dark throat
# and the right tool works on it, one move a frame. Positions follow the scene's layout in the
# 320 x 480 window (page units scaled by 320/768 across and 480/1024 up).
import os

W, H = 320.0, 480.0
def rx(x): return W/768*x
def ry(y): return H/1024*y
rs = (W/768 + H/1024)/2
jc = (rx(595), ry(825))
light = [rx(300), ry(510)]
out = []
def p(s): out.append(s)
def f(v): return ("%.2f" % v).rstrip('0').rstrip('.')
def steer(tx, ty):
    # the knob held in a zone moves the light 5 points a frame
    global light
    dx, dy = tx - light[0], ty - light[1]
    sx = (dx > 0) - (dx < 0); sy = (dy > 0) - (dy < 0)
    nx, ny = int(abs(dx)//5), int(abs(dy)//5)
    p("down %s %s 1" % (f(jc[0]), f(jc[1])))
    diag = min(nx, ny)
    segs = []
    if diag: segs.append((sx, sy, diag))
    if nx > diag: segs.append((sx, 0, nx - diag))
    if ny > diag: segs.append((0, sy, ny - diag))
    for (a, b, n) in segs:
        p("move %s %s 1" % (f(jc[0] + 30*a), f(jc[1] + 30*b)))
        p("wait %s" % f(n/60.0))
        light[0] += 5*a*n; light[1] += 5*b*n
    p("up %s %s 1" % (f(jc[0]), f(jc[1])))
    p("wait 0.05")
buttons = {'laser': (540, 98), 'tube': (410, 100), 'drill': (670, 100), 'cotton': (280, 100)}
def finger(tool, x, y):
    # the working end of the picture on the defect: cotton head, nozzle, beam tip, bit
    if tool == 'laser': return (rx(x) - rx(100) - 53*rs, ry(y) - ry(115) - 53*rs)
    if tool == 'drill': return (rx(x), ry(y) - 84*rs)
    if tool == 'tube': return (rx(x), ry(y) - 90*rs)
    return (rx(x), ry(y) - 80*rs)
def work(tool, x, y, moves=30):
    bx, by = buttons[tool]
    p("down %s %s" % (f(rx(bx)), f(ry(by))))
    p("wait 0.1")
    fx, fy = finger(tool, x, y)
    for i in range(moves):
        p("move %s %s" % (f(fx + (i % 2)), f(fy)))
        p("wait 0.0167")
defects = [
 ('laser', 'pimple1', 350, 555), ('laser', 'pimple2', 207, 383), ('laser', 'pimple3', 605, 230),
 ('tube', 'injury1', 135, 535), ('tube', 'injury2', 680, 365),
 ('drill', 'germ1', 110, 812), ('drill', 'germ2', 575, 715), ('drill', 'germ3', 527, 496), ('drill', 'germ4', 100, 288),
 ('cotton', 'dust1', 349, 750), ('cotton', 'dust2', 695, 551), ('cotton', 'dust3', 365, 281)]
p("# The fourth treatment scene played through: from the title, the patient choice and the first")
p("# three scenes' next buttons to LumafenPhase5, where the joystick steers the light onto each of")
p("# the twelve defects and the right tool, its working end on the defect, removes it (30 moves;")
p("# 26 are needed), with a shot while it works (20 moves in)")
p("# and dumps to check. Coordinates are window points after the start.")
p("# Written by make-lumafen-chain.py next to it (python3 make-lumafen-chain.py); edit that instead.")
p("units ref")
p("wait 3.2")
p("tap 500 440")
p("wait 4.5")
p("down 545 528")
p("up 545 528")
p("wait 3.0")
p("# HelloWorld, Fase2 and Fase3 each left by their next button.")
p("tap 640 840")
p("wait 1.5")
p("tap 640 860")
p("wait 1.5")
p("tap 640 860")
p("# The cross-fade takes a second; the bag opens by itself a second after the scene starts.")
p("wait 3.0")
p("shot lf-00-start.png")
p("dump lf-00-start.json")
p("units points")
p("")
p("# A touch that begins elsewhere, and a finger that wanders onto the joystick, steer nothing.")
p("down 160 300")
p("move %s %s" % (f(jc[0] + 30), f(jc[1])))
p("wait 0.3")
p("up %s %s" % (f(jc[0] + 30), f(jc[1])))
p("dump lf-00-stray-touch.json")
n = 0
for tool, name, x, y in defects:
    n += 1
    p("")
    p("# %d. %s: the light steered onto it, then the %s." % (n, name, tool))
    steer(rx(x), ry(y))
    moves = 30
    work(tool, x, y, 20)
    p("shot lf-%02d-%s-%s.png" % (n, name, tool))
    work_rest = moves - 20
    fx, fy = finger(tool, x, y)
    for i in range(work_rest):
        p("move %s %s" % (f(fx + (i % 2)), f(fy)))
        p("wait 0.0167")
    p("up %s %s" % (f(fx), f(fy)))
    if name == 'germ1':
        p("# The germ is gone: its burst shows where it was.")
        p("wait 0.1")
        p("shot lf-06b-germ1-burst.png")
        p("wait 0.4")
    else:
        p("wait 0.5")
p("")
p("# All twelve gone; the light steered back to the middle.")
steer(rx(300), ry(510))
p("wait 0.5")
p("shot lf-13-all-done.png")
p("dump lf-13-all-done.json")
open(os.path.join(os.path.dirname(os.path.abspath(__file__)), 'lumafen-chain.script'), 'w').write("\n".join(out) + "\n")
