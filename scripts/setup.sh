#!/usr/bin/env bash
# Installs what Corvalen needs to build on Debian 12, and with --test what its
# tests need too. Asks apt only for packages that are missing, so a second run
# downloads nothing.
set -euo pipefail

packages=(
  build-essential cmake pkg-config
  qt6-base-dev qt6-base-dev-tools libqt6svg6 libgl-dev
  ninja-build ccache lld
  fonts-dejavu-core fontconfig libfontconfig-dev libcups2-dev libqpdf-dev
  librsvg2-bin file
  libnova-dev
)
if [ "${1:-}" = "--test" ]; then
  packages+=(
    libgtest-dev
    desktop-file-utils appstream
    xvfb xdotool openbox x11-utils x11-apps xclip
    poppler-utils lintian shared-mime-info libglib2.0-bin libxml2-utils
    at-spi2-core python3-pyatspi dbus-daemon
    clang clang-tidy libclang-rt-14-dev
  )
fi

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  echo "setup: all packages present"
  exit 0
fi

sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then
  sudo_cmd=(sudo)
fi

echo "setup: installing ${missing[*]}"
"${sudo_cmd[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
