#!/usr/bin/env bash
# Tries the README's two commands as a newcomer would: in a fresh clone of this repository's committed HEAD, inside a
# minimal Debian 12 root where nothing has been installed. Needs root, and installs debootstrap; test.sh does not run it.
#
#     sudo tools/fresh_clone.sh [all] [mirror]
#
# "all" runs `./test.sh all` after `./run.sh`, instead of `./test.sh`. The mirror is taken from the machine's apt sources
# unless given. The root is left in /tmp for a look afterwards; its path is printed.
set -euo pipefail
repository=$(cd "$(dirname "$0")/.." && pwd)
# shellcheck source=tools/packages.sh
source "$repository/tools/packages.sh"
install_missing debootstrap

checks=""
[[ ${1:-} == all ]] && checks=all && shift
mirror=${1:-$(cat /etc/apt/sources.list /etc/apt/sources.list.d/* 2>/dev/null |
    grep -oE 'https?://[^ ]+/debian/?( |$)' | head -n 1 | tr -d ' ' || true)}
[[ -n $mirror ]] || { echo "No Debian mirror among the apt sources: give one." >&2 && exit 2; }

root=$(mktemp -d /tmp/tessaron-fresh.XXXXXX)
echo "Debian 12 root in $root, from $mirror"
debootstrap --variant=minbase bookworm "$root" "$mirror" >"$root.debootstrap.log"
git clone --quiet "$repository" "$root/tmp/tessaron"

# The root's /dev is a slave of the machine's, so that unmounting it here leaves the machine's alone.
unmount() { umount --recursive --lazy "$root/dev" "$root/sys" "$root/proc" 2>/dev/null || true; }
trap unmount EXIT
mount -t proc proc "$root/proc"
mount -t sysfs sys "$root/sys"
mount --rbind /dev "$root/dev"
mount --make-rslave "$root/dev"

# No locale is set, as on a minimal system.
chroot "$root" /usr/bin/env -i HOME=/root PATH=/usr/sbin:/usr/bin:/sbin:/bin \
    /bin/bash -c "cd /tmp/tessaron && ./run.sh && ./test.sh $checks"
