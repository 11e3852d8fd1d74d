# Writes CHANGELOG.md in the format of a Debian changelog, which a package without a Debian
# revision ships as its changelog.gz and which lintian and dpkg-parsechangelog read.
#   awk -v package=dravent -v maintainer="Name <address>" -f debian-changelog.awk CHANGELOG.md
# CHANGELOG.md: a heading "## VERSION (YYYY-MM-DD)" per version, newest first, then bullets
# ("- " and lines indented by two spaces that continue them) and blank lines. Anything else
# under a heading fails, so the two files cannot drift apart.

# "Wed, 16 Dec 2026 12:00:00 +0000" for 2026-12-16; the day of the week by Sakamoto's method.
function rfc2822(iso,    part, y, m, d, offsets, weekday) {
    if (split(iso, part, "-") != 3) fail("'" iso "' is not a date YYYY-MM-DD")
    y = part[1] + 0; m = part[2] + 0; d = part[3] + 0
    split("0 3 2 5 0 3 5 1 4 6 2 4", offsets, " ")
    if (m < 3) y--
    weekday = (y + int(y / 4) - int(y / 100) + int(y / 400) + offsets[m] + d) % 7
    return substr("SunMonTueWedThuFriSat", weekday * 3 + 1, 3) ", " part[3] " " \
           substr("JanFebMarAprMayJunJulAugSepOctNovDec", (m - 1) * 3 + 1, 3) " " \
           part[1] " 12:00:00 +0000"
}

function fail(message) {
    print "CHANGELOG.md:" NR ": " message > "/dev/stderr"
    failed = 1
    exit 1
}

function close_entry() {
    if (trailer != "") printf "\n%s\n", trailer
}

/^## [^ ]+ \([0-9-]+\)$/ {
    close_entry()
    if (trailer != "") print ""
    date = $3
    gsub(/[()]/, "", date)
    printf "%s (%s) unstable; urgency=medium\n\n", package, $2
    trailer = " -- " maintainer "  " rfc2822(date)
    next
}
trailer == "" { next }  # the title and the words before the first version
/^- / { print "  * " substr($0, 3); next }
/^  [^ ]/ { print "    " substr($0, 3); next }
/^$/ { next }
{ fail("neither a bullet nor its continuation: " $0) }

END {
    if (failed) exit 1
    if (trailer == "") fail("no '## VERSION (YYYY-MM-DD)' heading")
    close_entry()
}
