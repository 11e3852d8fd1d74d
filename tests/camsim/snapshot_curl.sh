#!/usr/bin/env bash
# curl as another client of the simulated camera's snapshot: the JPEG comes with Digest, never
# with Basic or without credentials.
set -euo pipefail
camsim=$1
command -v curl >/dev/null || { echo "curl is not installed"; exit 77; }
work=$(mktemp -d)
trap 'kill "$pid" 2>/dev/null || true; rm -rf "$work"' EXIT
"$camsim" --onvif --onvif-port 0 --onvif-discovery-port 0 --onvif-user viewer \
  --onvif-password 'pa ss' >"$work/log" 2>&1 &
pid=$!
for _ in $(seq 100); do
  base=$(sed -n 's|^onvif: \(http://[^/]*\)/.*|\1|p' "$work/log")
  [ -n "$base" ] && break
  sleep 0.05
done
[ -n "$base" ] || { cat "$work/log"; echo "the simulator did not start"; exit 1; }
url=$base/onvif/snapshot.jpg

code=$(curl -s --digest -u 'viewer:pa ss' -o "$work/snap.jpg" -w '%{http_code} %{content_type}' "$url")
[ "$code" = "200 image/jpeg" ] || { echo "digest: $code"; exit 1; }
[ "$(head -c 2 "$work/snap.jpg" | od -An -tx1 | tr -d ' ')" = "ffd8" ] || { echo "no JPEG"; exit 1; }

code=$(curl -s --basic -u 'viewer:pa ss' -o /dev/null -w '%{http_code}' "$url")
[ "$code" = 401 ] || { echo "basic: $code"; exit 1; }
challenge=$(curl -s -D - -o /dev/null "$url" | tr -d '\r' | sed -n 's/^WWW-Authenticate: //Ip')
case $challenge in Digest*) ;; *) echo "challenge: $challenge"; exit 1 ;; esac
code=$(curl -s --digest -u 'viewer:wrong' -o /dev/null -w '%{http_code}' "$url")
[ "$code" = 401 ] || { echo "wrong password: $code"; exit 1; }
echo "curl fetched the snapshot with Digest only"
