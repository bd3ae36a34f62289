#!/usr/bin/env python3
# Generates the pictures of the stuck fuse level (written beside this script).
import os, sys

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
from art_kit import *  # noqa: F401,F403  the palette
from art_kit import writer

write = writer(__file__)

write("quarry", 1000, 1160, "A quarry: pale sky over pale sandy ground with a few pebbles, 1000 x 1160.", f"""
  <rect x="0" y="0" width="1000" height="1160" rx="56" fill="{PAPER}"/>
  <path d="M0,56 A56,56 0 0 1 56,0 H944 A56,56 0 0 1 1000,56 V300 Q760,250 500,290 Q240,330 0,280 Z" fill="{SKY}"/>
  <path d="M0,280 Q240,330 500,290 Q760,250 1000,300 V330 Q760,285 500,322 Q240,360 0,312 Z" fill="{SUN}" opacity="0.6"/>
  {''.join(f'<ellipse cx="{x}" cy="{y}" rx="{r}" ry="{r * 0.6:.0f}" fill="{MIST}"/>' for x, y, r in [(120, 520, 26), (840, 640, 20), (180, 980, 30), (620, 1060, 18), (900, 960, 24), (470, 760, 14)])}
""")

write("rock", 360, 300, "A big grey boulder blocking the way, 360 x 300.", f"""
  <ellipse cx="180" cy="288" rx="170" ry="12" fill="{INK}" opacity="0.18"/>
  <path d="M20,280 Q0,160 80,90 Q150,20 240,40 Q340,70 350,180 Q356,250 330,280 Z" fill="{MIST_LIP}"/>
  <path d="M60,200 Q70,120 130,90 M230,80 Q290,100 300,160" fill="none" stroke="{MIST}" stroke-width="14" stroke-linecap="round"/>
  <path d="M160,280 Q170,220 220,200" fill="none" stroke="{INK}" stroke-width="6" stroke-linecap="round" opacity="0.3"/>
""")

write("bomb", 160, 160, "A round ink bomb on the ground, its fuse leaving to the left, 160 x 160.", f"""
  <ellipse cx="84" cy="152" rx="60" ry="8" fill="{INK}" opacity="0.18"/>
  <circle cx="84" cy="90" r="62" fill="{INK}"/>
  <path d="M48,66 A44,44 0 0 1 82,40" fill="none" stroke="{CARD}" stroke-width="12" stroke-linecap="round" opacity="0.3"/>
  <rect x="2" y="76" width="30" height="28" rx="8" fill="{MIST_LIP}"/>
""")

write("cord", 100, 24, "A piece of unburnt fuse cord, stretched along its run.", f"""
  <rect x="0" y="4" width="100" height="16" rx="8" fill="{ORANGE}"/>
  <path d="M10,8 L22,16 M34,8 L46,16 M58,8 L70,16 M82,8 L94,16" stroke="{ORANGE_LIP}" stroke-width="4" stroke-linecap="round"/>
""")

write("burnt", 100, 24, "A piece of fuse burnt to ash, laid over the cord it replaces.", f"""
  <rect x="0" y="5" width="100" height="14" rx="7" fill="{INK}"/>
  <circle cx="30" cy="12" r="3" fill="{MIST}"/><circle cx="70" cy="10" r="3" fill="{MIST}"/>
""")

write("bellows", 260, 200, "A pair of bellows with its nozzle to the left, 260 x 200; each tap is a puff.", f"""
  <ellipse cx="140" cy="192" rx="110" ry="8" fill="{INK}" opacity="0.18"/>
  <path d="M10,100 L70,86 L70,114 Z" fill="{MIST_LIP}"/>
  <path d="M70,100 Q120,20 200,30 L250,60 L250,140 L200,170 Q120,180 70,100 Z" fill="{ORANGE_LIP}"/>
  <path d="M70,100 Q120,28 200,38 L244,64 L244,100 Z" fill="{ORANGE}"/>
  <path d="M100,100 H240 M110,120 Q170,150 236,124" fill="none" stroke="{SUN}" stroke-width="8" stroke-linecap="round"/>
  <rect x="232" y="40" width="24" height="120" rx="12" fill="{INK}"/>
""")

write("flame", 40, 40, "One tongue of flame, white so the emitter tints it, 40 x 40.", f"""
  <path d="M20,2 Q34,18 30,28 Q26,38 20,38 Q14,38 10,28 Q6,18 20,2 Z" fill="{CARD}"/>
""")

write("puff", 60, 60, "A puff of smoke, white so the emitter tints it, 60 x 60.", f"""
  <circle cx="30" cy="30" r="28" fill="{CARD}"/>
""")

write("shard", 40, 40, "A chip of rock flung by the blast, white so the emitter tints it, 40 x 40.", f"""
  <path d="M6,10 L30,2 L38,26 L16,38 Z" fill="{CARD}"/>
""")
