#!/usr/bin/env python3
"""Fails when a source file includes across a layer wall the wrong way.

Each layer may include only the layers listed for it (and itself). The core layers hold no
operator text: a string with Cyrillic letters belongs in ui/, which decides what is shown.
System headers are checked too: POSIX headers only below links/linux/ (the Linux back-end),
joystick/arrivals/linux/, joystick/sdl/linux/ and in the Linux-only simulator, Windows headers
only below links/win/, joystick/arrivals/win/, joystick/sdl/win/ and ipcam/keychain/win/, Qt
headers only in the layers built on Qt, Qt Network's only in those of the network module.
Usage: check_layers.py <source root>
"""
import pathlib
import re
import sys

# layer -> layers it may include. The most specific folder names a file's layer.
ALLOWED = {
    "model": set(),
    "platform": set(),
    "protocol": {"model", "platform"},
    "links": {"model", "platform", "protocol"},
    "links/linux": {"links", "model", "platform", "protocol"},
    "links/win": {"links", "model", "platform", "protocol"},
    "app": {"model", "platform"},
    "joystick": {"model", "platform", "protocol"},
    "joystick/sdl": {"joystick", "model", "platform", "protocol"},
    # Loading SDL at run time and looking for a device without it; one folder a system.
    "joystick/sdl/linux": {"joystick/sdl", "joystick", "model", "platform", "protocol"},
    "joystick/sdl/win": {"joystick/sdl", "joystick", "model", "platform", "protocol"},
    # The ONVIF messages: SOAP requests and replies, their digests, discovery; Qt Core only.
    "onvif": set(),
    # The ONVIF client: one camera's session over a transport; Qt Core only.
    "onvif/client": {"onvif", "platform"},
    # What speaks on the network: the HTTP transport on Qt Network, discovery on UDP.
    "onvif/net": {"onvif", "onvif/client", "platform"},
    # The IP cameras: their list and its profile section, their passwords, and the drive of each
    # behind the dispatcher's typed input.
    "ipcam": {"model", "platform", "protocol", "onvif", "onvif/client"},
    # The network module: the transport and the search behind the IP cameras, loaded on need.
    "ipcam/network": {"ipcam", "model", "platform", "protocol", "onvif", "onvif/client",
                      "onvif/net"},
    # The Windows keychain (the Credential Manager) behind the IP cameras' password store.
    "ipcam/keychain/win": {"ipcam", "model", "platform", "protocol", "onvif", "onvif/client"},
    # Word of devices coming and going, on Qt's event loop; one folder a system.
    "joystick/arrivals": {"platform"},
    "joystick/arrivals/linux": {"joystick/arrivals", "platform"},
    "joystick/arrivals/win": {"joystick/arrivals", "platform"},
    "res": set(),
    "platform/qt": {"platform", "model"},
    "ui": {"model", "platform", "platform/qt", "protocol", "app", "res", "joystick", "onvif",
           "onvif/client", "ipcam"},
    # The composition root knows every layer.
    "wiring": {"model", "platform", "protocol", "links", "links/linux", "app", "joystick"},
    # The program's own objects on Qt: the IP cameras, the presets' book, the window's parts.
    "wiring/qt": {"model", "platform", "protocol", "links", "app", "joystick",
                  "joystick/arrivals", "res", "onvif", "onvif/client", "ipcam", "platform/qt",
                  "ui", "wiring"},
    "main.cpp": {"model", "platform", "protocol", "links", "app", "joystick", "joystick/sdl",
                 "joystick/arrivals", "res", "onvif", "onvif/client", "ipcam",
                 "platform/qt", "ui", "wiring", "wiring/qt"},
    "tools/camsim": {"model", "protocol", "links", "links/linux", "onvif"},
    "tools/layout": {"res"},
}
QT_LAYERS = {"wiring/qt", "onvif", "onvif/client", "onvif/net", "ipcam", "ipcam/network", "ipcam/keychain/win", "tools/camsim", "platform/qt", "ui", "res", "main.cpp", "joystick/arrivals", "tools/layout",
             "joystick/arrivals/linux", "joystick/arrivals/win"}
POSIX_LAYERS = {"links/linux", "tools/camsim", "joystick/arrivals/linux", "joystick/sdl/linux"}
POSIX_HEADERS = re.compile(
    r"^(unistd|fcntl|termios|poll|pty|signal|netdb|dirent|dlfcn|pthread|sys/.*|arpa/.*|"
    r"netinet/.*|net/.*)\.h$")
WINDOWS_LAYERS = {"links/win", "joystick/arrivals/win", "ipcam/keychain/win", "joystick/sdl/win"}
# The Windows SDK's headers: windows.h and the win*.h it is made of, Winsock (winsock2.h,
# ws2tcpip.h, mswsock.h), and the API sets (fileapi.h, ioapiset.h, ...). Windows spells them in
# any case.
WINDOWS_HEADERS = re.compile(
    r"^(windows|win[a-z0-9]*|ws2[a-z0-9]*|mswsock|iphlpapi|minwindef|ntdef|ntstatus|"
    r"[a-z]+api|ioapiset|shlobj|objbase|commctrl|dbt)\.h$", re.IGNORECASE)
# Qt Network is mapped only once the network module is loaded: its headers only there (and in
# the simulator, which serves on the network).
NETWORK_LAYERS = {"onvif/net", "ipcam/network", "tools/camsim"}
QT_NETWORK_HEADERS = re.compile(
    r"^(QtNetwork/.*|QtNetwork|QNetwork\w*|QAbstractSocket|QUdpSocket|QTcpSocket|QTcpServer|"
    r"QSsl\w*|QDtls\w*|QHostAddress|QHostInfo|QAuthenticator|QLocalSocket|QLocalServer|"
    r"QDnsLookup|QDns\w*|QHttp\w*|QHstsPolicy|QOcspResponse|QPasswordDigestor)$")
INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]', re.M)
# Layers whose files may not hold an operator text (comments may name one).
TEXT_FREE_LAYERS = ("model", "protocol", "links", "app", "joystick", "onvif", "ipcam")
# A string literal, or a comment (matched so that a quote inside one is not taken as a string).
LITERAL_OR_COMMENT = re.compile(r'("(?:\\.|[^"\\\n])*")|//[^\n]*|/\*.*?\*/', re.S)
CYRILLIC = re.compile("[\u0400-\u04ff]")


def operator_texts(source: str) -> list[str]:
    return [m.group(1) for m in LITERAL_OR_COMMENT.finditer(source)
            if m.group(1) and CYRILLIC.search(m.group(1))]


def layer_of(relative: str) -> str | None:
    if relative == "main.cpp":
        return relative
    folder = relative.rsplit("/", 1)[0] if "/" in relative else ""
    best = None
    for layer in ALLOWED:
        if folder == layer or folder.startswith(layer + "/"):
            if best is None or len(layer) > len(best):
                best = layer
    return best


def check(root: pathlib.Path) -> list[str]:
    faults = []
    for path in sorted(root.rglob("*")):
        if path.suffix not in {".h", ".cpp"} or not path.is_file():
            continue
        relative = path.relative_to(root).as_posix()
        layer = layer_of(relative)
        if layer is None:
            continue  # tests, benchmarks, fuzz targets may use any layer
        source = path.read_text(encoding="utf-8")
        if layer.split("/")[0] in TEXT_FREE_LAYERS:
            for text in operator_texts(source):
                faults.append(f"{relative}: operator text {text} outside ui/")
        for kind, name in INCLUDE.findall(source):
            if kind == "<":
                if POSIX_HEADERS.match(name) and layer not in POSIX_LAYERS:
                    faults.append(f"{relative}: POSIX header <{name}> outside links/linux")
                if WINDOWS_HEADERS.match(name) and layer not in WINDOWS_LAYERS:
                    faults.append(f"{relative}: Windows header <{name}> outside links/win")
                if QT_NETWORK_HEADERS.match(name) and layer not in NETWORK_LAYERS:
                    faults.append(f"{relative}: Qt Network header <{name}> outside the network "
                                  "module")
                if name.startswith("Q") and layer not in QT_LAYERS:
                    faults.append(f"{relative}: Qt header <{name}> in a layer without Qt")
                continue
            target = layer_of(name) if "/" in name else layer
            if target is None:
                faults.append(f"{relative}: includes \"{name}\", which belongs to no layer")
            elif target != layer and target not in ALLOWED[layer]:
                faults.append(f"{relative}: {layer} may not include {target} (\"{name}\")")
    return faults


if __name__ == "__main__":
    found = check(pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else "."))
    for fault in found:
        print(fault)
    sys.exit(1 if found else 0)
