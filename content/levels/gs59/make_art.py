#!/usr/bin/env python3
# Generates the pictures of the fire helicopter level (written beside this script).
import os, sys

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
from art_kit import *  # noqa: F401,F403  the palette
from art_kit import writer

write = writer(__file__)

write("bg", 1040, 1460, "Farmland: sky, two soft hills and a grass strip along the bottom, 1040 x 1460; the ground starts 80 above the bottom.", f"""
  <rect x="0" y="0" width="1040" height="1460" rx="56" fill="{PAPER}"/>
  <circle cx="180" cy="380" r="70" fill="{SUN}" opacity="0.55"/>
  <path d="M0,1100 Q260,900 560,1080 Q800,960 1040,1060 V1400 H0 Z" fill="{TEAL}" opacity="0.35"/>
  <path d="M0,1220 Q380,1080 1040,1200 V1400 H0 Z" fill="{TEAL}" opacity="0.55"/>
  <path d="M0,1380 H1040 V1404 A56,56 0 0 1 984,1460 H56 A56,56 0 0 1 0,1404 Z" fill="{TEAL_LIP}"/>
  <rect x="0" y="1372" width="1040" height="16" fill="{INK}" opacity="0.18"/>
""")

write("lake", 420, 120, "A small lake set into the grass, 420 x 120.", f"""
  <ellipse cx="210" cy="64" rx="206" ry="54" fill="{TEAL_LIP}"/>
  <ellipse cx="210" cy="60" rx="190" ry="44" fill="{SKY}"/>
  <path d="M90,56 Q130,46 170,56 M240,70 Q280,60 320,70" fill="none" stroke="{CARD}" stroke-width="8" stroke-linecap="round" opacity="0.7"/>
""")

write("heli", 300, 500, "A fire helicopter, 300 x 500: the craft in the top 200, an empty hook on a rope below it.", f"""
  <rect x="20" y="10" width="260" height="14" rx="7" fill="{INK}"/>
  <rect x="142" y="18" width="16" height="40" rx="6" fill="{INK}"/>
  <path d="M170,110 H282 L290,92" fill="none" stroke="{BERRY_LIP}" stroke-width="18" stroke-linecap="round"/>
  <ellipse cx="120" cy="116" rx="100" ry="62" fill="{BERRY}"/>
  <path d="M46,100 Q60,70 100,66 H130 V120 H52 Z" fill="{SKY}"/>
  <path d="M60,186 H190 M80,174 V186 M170,174 V186" stroke="{INK}" stroke-width="10" stroke-linecap="round"/>
  <rect x="108" y="150" width="24" height="14" rx="4" fill="{BERRY_LIP}"/>
  <path d="M120,164 V488" stroke="{INK}" stroke-width="5"/>
  <path d="M120,480 V490 Q120,498 110,495" fill="none" stroke="{INK}" stroke-width="8" stroke-linecap="round"/>
""")

write("bucket", 140, 140, "A full fire bucket hanging from its bail, 140 x 140, water brimming over.", f"""
  <path d="M30,40 Q70,-34 110,40" fill="none" stroke="{INK}" stroke-width="7"/>
  <path d="M20,44 H120 L106,136 H34 Z" fill="{ORANGE}"/>
  <rect x="14" y="36" width="112" height="16" rx="8" fill="{ORANGE_LIP}"/>
  <ellipse cx="70" cy="42" rx="52" ry="8" fill="{SKY}"/>
  <path d="M110,50 Q118,70 112,84" fill="none" stroke="{SKY}" stroke-width="8" stroke-linecap="round"/>
""")

write("barn", 300, 340, "A red barn with a white cross on its door, 300 x 340.", f"""
  <ellipse cx="150" cy="334" rx="146" ry="6" fill="{INK}" opacity="0.18"/>
  <path d="M10,140 L150,20 L290,140 V334 H10 Z" fill="{BERRY}"/>
  <path d="M0,150 L150,20 L300,150" fill="none" stroke="{BERRY_LIP}" stroke-width="22" stroke-linejoin="round" stroke-linecap="round"/>
  <rect x="95" y="200" width="110" height="134" rx="8" fill="{CARD}"/>
  <path d="M103,208 L197,326 M197,208 L103,326" stroke="{BERRY}" stroke-width="12" stroke-linecap="round"/>
  <rect x="125" y="100" width="50" height="50" rx="8" fill="{SUN}"/>
""")

write("fire", 240, 170, "Flames licking over the barn's roof, 240 x 170.", f"""
  <path d="M20,170 Q0,100 50,60 Q50,100 70,110 Q60,40 120,0 Q110,60 150,90 Q160,50 190,40 Q180,90 220,120 Q240,150 220,170 Z" fill="{ORANGE}"/>
  <path d="M60,170 Q50,130 80,110 Q84,136 100,140 Q100,96 130,70 Q130,120 160,130 Q170,150 160,170 Z" fill="{SUN}"/>
""")

write("path", 40, 40, "A small dot of the helicopter's route for the hint picture, 40 x 40.", f"""
  <circle cx="20" cy="20" r="14" fill="{INK}" opacity="0.5"/>
""")

write("steam", 280, 220, "A puff of white steam rising where the fire was put out, 280 x 220.", f"""
  <circle cx="90" cy="160" r="52" fill="{CARD}" stroke="{MIST}" stroke-width="6"/>
  <circle cx="190" cy="156" r="56" fill="{CARD}" stroke="{MIST}" stroke-width="6"/>
  <circle cx="140" cy="104" r="62" fill="{CARD}" stroke="{MIST}" stroke-width="6"/>
  <circle cx="110" cy="50" r="34" fill="{CARD}" stroke="{MIST}" stroke-width="6" opacity="0.8"/>
  <circle cx="186" cy="40" r="26" fill="{CARD}" stroke="{MIST}" stroke-width="6" opacity="0.6"/>
  <path d="M96,150 Q140,176 190,150" fill="none" stroke="{MIST}" stroke-width="8" stroke-linecap="round" opacity="0.7"/>
""")
