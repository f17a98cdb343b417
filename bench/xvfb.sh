# Sourced by the window benchmarks: a work folder ($work) and an Xvfb display of their own
# ($display, software GL as a machine without a graphics card has), both gone at the exit.
work=$(mktemp -d)
trap 'kill "$xvfb" 2>/dev/null || true; rm -rf "$work"' EXIT
display=:$(( 90 + RANDOM % 800 ))
Xvfb "$display" -screen 0 1920x1080x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
for _ in $(seq 50); do
  [ -S "/tmp/.X11-unix/X${display#:}" ] && break
  sleep 0.1
done
