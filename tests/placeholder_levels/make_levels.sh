#!/usr/bin/env bash
# Writes the stand-in level and question templates that the game's tests load in place of
# the real levels (run by hand; its output is committed): each level shows its number and
# two buttons, "Win" and "Lose".
set -euo pipefail
cd "$(dirname "$0")"
mkdir -p Prefabs
for n in $(seq 1 62); do
  cat > "Prefabs/GS$n.json" <<JSON
{
  "name": "GS$n",
  "rect": {"size": [1040, 1460]},
  "components": [{"type": "Image", "color": "#FFFFFF"}, {"type": "PlaceholderLevel"}],
  "children": [
    {"name": "Label", "rect": {"pos": [0, 200], "size": [900, 120]},
     "components": [{"type": "Text", "text": "Test level $n", "font": "fonts/bold", "size": 72, "color": "#2E3A59"}]},
    {"name": "Win", "rect": {"pos": [-220, -200], "size": [360, 160]},
     "components": [{"type": "Image", "color": "#2BB3A0", "receptive": true}],
     "events": {"click": [{"target": ".", "component": "PlaceholderLevel", "handler": "btnWin"}]},
     "children": [{"name": "Text", "rect": {"stretch": true},
       "components": [{"type": "Text", "text": "Win", "font": "fonts/bold", "size": 56, "color": "#FFFFFF"}]}]},
    {"name": "Lose", "rect": {"pos": [220, -200], "size": [360, 160]},
     "components": [{"type": "Image", "color": "#E9476A", "receptive": true}],
     "events": {"click": [{"target": ".", "component": "PlaceholderLevel", "handler": "btnLose"}]},
     "children": [{"name": "Text", "rect": {"stretch": true},
       "components": [{"type": "Text", "text": "Lose", "font": "fonts/bold", "size": 56, "color": "#FFFFFF"}]}]}
  ]
}
JSON
  cat > "Prefabs/GQ$n.json" <<JSON
{
  "name": "GQ$n",
  "rect": {"size": [980, 200]},
  "components": [{"type": "Image", "color": "#FFF6E9"}, {"type": "GameQuestion", "mPosBegin": [0, 610]}],
  "children": [
    {"name": "Text", "rect": {"stretch": true},
     "components": [{"type": "Text", "text": "Placeholder question $n", "size": 48, "color": "#2E3A59"}]}
  ]
}
JSON
done
