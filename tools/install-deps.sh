#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need. Fast when they are all there.
set -euo pipefail

PACKAGES=(
  build-essential cmake ninja-build pkg-config
  libsdl2-dev libavformat-dev libavcodec-dev libswresample-dev libavutil-dev
  libcurl4-openssl-dev libfreetype-dev libfontconfig-dev fonts-dejavu-core
  libpng-dev libjpeg-dev zlib1g-dev libpugixml-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  libpixman-1-dev libcairo2-dev
  xvfb xauth default-jdk-headless
  libegl-dev libgles-dev libegl-mesa0 libgl1-mesa-dri
  clang libclang-rt-dev
  libcli11-dev nlohmann-json3-dev
)

missing=()
for package in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$package")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
SUDO=""
if [ "$(id -u)" -ne 0 ]; then
  SUDO="sudo"
fi
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -q
$SUDO apt-get install -y -q --no-install-recommends "${missing[@]}"
