# SPDX-License-Identifier: MIT
# Shared by the scripts that drive the real program on a virtual X display
# (tools/locale-check, tools/leak-check, tools/screenshots). Source it inside
# the shell that tools/lib/xvfb-session starts:
#
#   source tools/lib/x-session.sh
#   x_start "$program" "$log"     starts it, waits for the window, puts it at (0, 0)
#   x_click Button8 [seconds]     clicks the middle of a control (then waits the
#                                 seconds given, or X_CLICK_WAIT, default none)
#   x_keys Home Right Right       keys to the focused control
#   x_field Edit5                 prints what a text field shows, read through
#                                 the clipboard as a user would copy it
#   x_wait_for command [args]     runs the command until it succeeds (at most
#                                 X_TIMEOUT seconds, default 120: a safety
#                                 far beyond a loaded machine's wait)
#   x_end                         "Ende", and waits for the program's exit status
#
# Nothing here waits a fixed time for the program: the X server hands the
# program its events in the order xdotool sends them, and the program handles
# them in that order, so a click or a key needs no pause before the next one.
# What the scripts read back waits for its condition instead: x_field for the
# program to have taken the clipboard with the field's text, which it can only
# do once it has handled every click and key sent before. (tools/screenshots,
# which photographs the screen, sets X_CLICK_WAIT to give the program time to
# paint.)
#
# There is no window manager on the virtual display, so the window's client
# area starts at the top-left of the screen and the points below are screen
# points.

# The middle of every control the scripts use, by designer name, in the
# window's client area (the control's place in its panel plus the panel's).
declare -A X_POINTS=(
  [Button1]="720 180"   # "Zeichnen"
  [Button2]="720 660"   # "Ende"
  [Button3]="500 639"   # "Abstand = Radius"
  [Button4]="720 216"   # "Hinweis"
  [Button6]="720 612"   # "Info"
  [Button7]="720 556"   # "Graphik in die Zwischenablage"
  [Button8]="312 656"   # "Information schließen"
  [CheckBox1]="664 264"    # "Graustufen"
  [RadioButton4]="648 56"  # "Feldlinienverlauf"
  [RadioButton5]="648 88"  # "Feldstärke"
  [RadioButton6]="664 464" # "weiss"
  [RadioButton7]="664 488" # "schwarz"
  [ScrollBar1]="300 638"   # coil distance
  [ScrollBar2]="585 308"   # probe line
  [ScrollBar3]="692 198"   # radius
  [ScrollBar4]="692 246"   # turns
  [ScrollBar5]="692 294"   # current
  [Edit1]="586 169"        # probe label
  [Edit2]="796 195"        # radius in cm
  [Edit3]="796 243"        # turns
  [Edit4]="796 291"        # current in A
  [Edit5]="676 379"        # flux density in mT
  [PaintBox1]="300 300"    # the drawing area
  # The Extras panel: the pages' titles at its top.
  [ExportPageTitle]="924 24"    # "Bild und Messwerte"
  [MeasuringPageTitle]="924 52" # "Messhilfen"
  [DisplayPageTitle]="924 80"   # "Darstellung"
  [CoilsPageTitle]="924 108"    # "Spulen"
  [LabPageTitle]="924 136"      # "Messreihe"
  [TubePageTitle]="924 164"     # "Fadenstrahlrohr"
)

# The open page of the Extras panel begins below all the pages' titles (the
# panel's top at 8, then 4, a title every 28 pixels, and 4): its controls'
# points count from there.
X_EXTRAS_PAGES=6
X_PAGE_TOP=$((16 + 28 * X_EXTRAS_PAGES))
declare -A X_PAGE_POINTS=(
  [SavePictureButton]="923 20"  # "Bild speichern …"
  [CopyValuesButton]="923 84"   # "Messwerte kopieren"
  [SaveValuesButton]="923 116"  # "Messwerte speichern …"
  [SaveVideoButton]="923 148"   # "Video speichern …"
  [SaveSettingsButton]="923 180" # "Einstellungen speichern …"
  [OpenSettingsButton]="923 212" # "Einstellungen öffnen …"
  [FieldMeter]="880 16"         # "Feldmesser"
  [HomogeneityRegion]="880 154" # "Homogenitätsbereich"
  [AxisLabels]="880 16"         # "Achsen beschriften"
  [FixedScale]="896 38"         # "feste Skala"
  [ThickLines]="880 60"         # "dicke Linien"
  [LiveRedraw]="880 82"         # "sofort neu zeichnen"
  [SlowDrawing]="880 104"       # "langsam zeichnen"
  [Presentation]="923 234"      # "Präsentation (F11)"
  [DirectionArrows]="880 16"    # "Richtungspfeile"
  [SameSense]="896 66"          # "gleichsinnig"
  [OppositeSense]="896 88"      # "gegensinnig"
  [MostUniformDistance]="923 122" # "Abstand = √3 · Radius"
  [TubeShown]="880 16"          # "Fadenstrahlrohr zeigen"
  [VoltageSlider]="923 74"      # the accelerating voltage U
  [MeasuredDiameter]="968 285"  # the measured diameter in cm
  [MeasurementTableButton]="923 20" # "Messwerttabelle …"
  [Components]="880 88"             # "Komponenten"
  [CompareDistances]="880 110"      # "Abstände vergleichen"
  [ComparedDistance1]="936 136"     # the compared distances in radii
  [ComparedDistance2]="936 164"
  [ComparedDistance3]="936 192"
)

x_point() {
  local point=${X_POINTS[$1]:-}
  if [ -z "$point" ] && [ -n "${X_PAGE_POINTS[$1]:-}" ]; then
    local x y
    read -r x y <<<"${X_PAGE_POINTS[$1]}"
    point="$x $((y + X_PAGE_TOP))"
  fi
  if [ -z "$point" ]; then
    echo "x-session: no point named $1" >&2
    return 1
  fi
  echo "$point"
}

x_start() {
  unset QT_QPA_PLATFORM WAYLAND_DISPLAY
  export QT_XCB_GL_INTEGRATION=none
  "$1" 2>"${2:-/dev/null}" &
  X_PROGRAM=$!
  trap 'kill $X_PROGRAM 2>/dev/null || true' EXIT
  X_WINDOW=$(xdotool search --sync --onlyvisible --name '^Koaxring$' | head -n 1)
  xdotool windowmove --sync "$X_WINDOW" 0 0
}

x_wait_for() {
  local bound=${X_TIMEOUT:-120}
  local deadline=$((SECONDS + bound))
  until "$@"; do
    if [ "$SECONDS" -ge "$deadline" ]; then
      echo "x-session: gave up waiting for: $* (past its safety bound of $bound s on the wall clock, X_TIMEOUT)" >&2
      return 1
    fi
    sleep 0.05
  done
}

x_click() {
  local point
  point=$(x_point "$1")
  # shellcheck disable=SC2086
  xdotool mousemove --window "$X_WINDOW" $point click 1
  sleep "${2:-${X_CLICK_WAIT:-0}}"
}

# A right click: the control's context menu.
x_menu() {
  local point
  point=$(x_point "$1")
  # shellcheck disable=SC2086
  xdotool mousemove --window "$X_WINDOW" $point click 3
  sleep "${2:-${X_CLICK_WAIT:-0}}"
}

x_keys() {
  xdotool key --window "$X_WINDOW" --delay 20 "$@"
  sleep "${X_KEYS_WAIT:-0}"
}

# True once the clipboard holds something other than X_PLACEHOLDER, which is
# then in X_CLIPBOARD.
x_clipboard_taken() {
  X_CLIPBOARD=$(xclip -selection clipboard -o 2>/dev/null) || return 1
  [ "$X_CLIPBOARD" != "$X_PLACEHOLDER" ]
}

x_field() {
  local point
  point=$(x_point "$1")
  # xclip holds a text of its own on the clipboard until the program takes it
  # with the field's text.
  X_PLACEHOLDER="x-session placeholder $RANDOM$RANDOM"
  printf '%s' "$X_PLACEHOLDER" | xclip -selection clipboard
  # shellcheck disable=SC2086
  xdotool mousemove --window "$X_WINDOW" $point click 1 key --window "$X_WINDOW" ctrl+a ctrl+c
  x_wait_for x_clipboard_taken
  printf '%s\n' "$X_CLIPBOARD"
}

x_end() {
  x_click Button2 0
  local status=0
  wait "$X_PROGRAM" || status=$?
  trap - EXIT
  return "$status"
}
