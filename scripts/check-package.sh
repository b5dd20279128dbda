#!/usr/bin/env bash
# Tries the Debian package on a fresh Debian 12: a minimal system made for the check with
# debootstrap (nothing but its base packages) in a folder of its own, the package installed there
# with apt as a user would, then the programs run inside it: the versions, the manual pages found,
# the desktop program started offscreen with a sample file. Prints every command and its output.
# Needs root and the Debian mirror, and takes a minute or more, so it is not part of the test run.
# Usage: scripts/check-package.sh [DEB]   (default: the zq4m_*_amd64.deb at the top)
#        ZQ4M_DEBIAN_MIRROR=URL for another mirror; KEEP=1 leaves the system in place.
set -euo pipefail
top="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
deb="${1:-$(ls "$top"/zq4m_*_amd64.deb 2>/dev/null | tail -1)}"
[ -f "$deb" ] || { echo "no package: run scripts/package.sh first, or name the .deb" >&2; exit 1; }
[ "$(id -u)" -eq 0 ] || { echo "check-package: needs root (debootstrap, chroot)" >&2; exit 1; }
mirror="${ZQ4M_DEBIAN_MIRROR:-http://deb.debian.org/debian}"
command -v debootstrap >/dev/null || ZQ4M_EXTRA_PACKAGES=debootstrap "$top/scripts/setup.sh" >/dev/null

root=$(mktemp -d /var/tmp/zq4m-debian12.XXXXXX)
chmod 755 "$root"  # the new system's "/": its own users (apt's _apt) must get in
log="$root.log"
cleanup() {
  umount -R "$root/dev" 2>/dev/null || true
  umount "$root/proc" 2>/dev/null || true
  rm -f "$log"
  if [ "${KEEP:-0}" = 1 ]; then echo "left in place: $root"; else rm -rf "$root"; fi
}
trap cleanup EXIT
inside() {  # runs a shell line inside the fresh system, shown as a user would type it
  echo "# $*"
  chroot "$root" /usr/bin/env -i HOME=/root PATH=/usr/sbin:/usr/bin:/sbin:/bin LANG=C.UTF-8 \
    DEBIAN_FRONTEND=noninteractive /bin/bash -c "cd /root && $*"
}
timed() {  # LABEL COMMAND...: runs it and prints how long it took
  local label="$1" start=$SECONDS
  shift
  "$@"
  echo "== $label: $((SECONDS - start)) s"
}

echo "# debootstrap --variant=minbase bookworm $root $mirror"
timed "debootstrap" debootstrap --variant=minbase bookworm "$root" "$mirror" >"$log" 2>&1 ||
  { cat "$log" >&2; exit 1; }
tail -1 "$log"
mount -t proc proc "$root/proc"
mount --rbind /dev "$root/dev"
mount --make-rslave "$root/dev"
cp "$deb" "$root/root/"
name=$(basename "$deb")

inside "cat /etc/debian_version; dpkg-query -W -f='\${binary:Package}\n' | wc -l"
inside "dpkg-query -W zq4m 2>&1 || true"
timed "apt update" inside "apt-get update -qq"
timed "apt install" inside "apt install -y ./$name >apt.log 2>&1; echo \"apt exited with \$?\";
  grep -E '^(Need to get|[0-9]+ upgraded|Setting up zq4m|E:)' apt.log; dpkg-query -W zq4m"
inside "zq4m-cli --version; zq4m --version; zq4m-radio-sim --version"
timed "apt install man-db (not in a minimal system)" \
  inside "apt-get install -y -qq man-db >/dev/null 2>&1; man -w zq4m-cli; man -w zq4m zq4m-radio-sim"
inside "man zq4m-cli 2>/dev/null | col -bx | head -9"
inside "ls /usr/share/zq4m; ls /usr/share/applications /usr/share/metainfo /usr/share/mime/packages"
inside "zq4m-cli new -o sample.rdf && zq4m-cli report sample.rdf | head -1"
inside "mkdir -p cfg && printf '[ZQ-4M Programmer]\nDataDir=/root\nTemplateFile=/root/cfg/none.tpl\nUseDontAskDefaults=1\n' >cfg/Orvik.ini"
inside "QT_QPA_PLATFORM=offscreen ZQ4M_QUIT_WHEN_SHOWN=1 ZQ4M_CONFIG_DIR=/root/cfg timeout 60 zq4m /root/sample.rdf; echo \"zq4m exited with \$?\"" |
  tee "$log"
[ "$(tail -1 "$log")" = "zq4m exited with 0" ] ||
  { echo "FAIL: zq4m did not start on the fresh system" >&2; exit 1; }
echo "check-package: $name installs and runs on a fresh Debian $(cat "$root/etc/debian_version")"
