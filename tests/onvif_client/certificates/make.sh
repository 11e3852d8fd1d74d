#!/usr/bin/env bash
# Makes the certificates of the https tests into folder $1 with the openssl command, on the
# build machine, so the Windows tests under Wine read the same set: two self-signed ones as
# cameras show them (camera-a, camera-b), a test authority, and one it vouches for, for
# 127.0.0.1. Each NAME has NAME.pem, NAME.key and NAME.sha256, its fingerprint as openssl
# prints it.
set -euo pipefail
dir=${1:?usage: make.sh <folder>}
rm -rf "$dir"
mkdir -p "$dir"
new_ec_key=(-newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes -days 2)

make() {
  local name=$1
  shift
  openssl req -x509 -subj "/CN=$name" -keyout "$dir/$name.key" -out "$dir/$name.pem" \
    "${new_ec_key[@]}" "$@" 2>/dev/null
  openssl x509 -in "$dir/$name.pem" -noout -fingerprint -sha256 >"$dir/$name.sha256"
}

make camera-a
make camera-b
make authority
make 127.0.0.1 -CA "$dir/authority.pem" -CAkey "$dir/authority.key" \
  -addext subjectAltName=IP:127.0.0.1 -addext basicConstraints=CA:FALSE
