#!/usr/bin/env python3
"""Asks an ONVIF camera for the PTZ status of a profile, with a WS-UsernameToken made from
the local clock; prints "PAN TILT STATE" (STATE is the pan/tilt move status: MOVING, IDLE).

usage: onvif_status.py HOST PORT USER PASSWORD [PROFILE]
"""
import base64
import datetime
import hashlib
import http.client
import os
import sys
import xml.etree.ElementTree as ET

WSSE = "http://docs.oasis-open.org/wss/2004/01/oasis-200401-wss-wssecurity-secext-1.0.xsd"
WSU = "http://docs.oasis-open.org/wss/2004/01/oasis-200401-wss-wssecurity-utility-1.0.xsd"
TOKEN_PROFILE = "http://docs.oasis-open.org/wss/2004/01/oasis-200401-wss-username-token-profile-1.0"
MESSAGE_SECURITY = "http://docs.oasis-open.org/wss/2004/01/oasis-200401-wss-soap-message-security-1.0"


def request(user, password, profile):
    nonce = os.urandom(16)
    created = datetime.datetime.now(datetime.timezone.utc).strftime("%Y-%m-%dT%H:%M:%SZ")
    digest = base64.b64encode(hashlib.sha1(nonce + created.encode() + password.encode()).digest())
    return f"""<?xml version="1.0" encoding="UTF-8"?>
<s:Envelope xmlns:s="http://www.w3.org/2003/05/soap-envelope"
 xmlns:tptz="http://www.onvif.org/ver20/ptz/wsdl" xmlns:wsse="{WSSE}" xmlns:wsu="{WSU}">
<s:Header><wsse:Security><wsse:UsernameToken>
<wsse:Username>{user}</wsse:Username>
<wsse:Password Type="{TOKEN_PROFILE}#PasswordDigest">{digest.decode()}</wsse:Password>
<wsse:Nonce EncodingType="{MESSAGE_SECURITY}#Base64Binary">{base64.b64encode(nonce).decode()}</wsse:Nonce>
<wsu:Created>{created}</wsu:Created>
</wsse:UsernameToken></wsse:Security></s:Header>
<s:Body><tptz:GetStatus><tptz:ProfileToken>{profile}</tptz:ProfileToken></tptz:GetStatus></s:Body>
</s:Envelope>""".encode()


def local(tag):
    return tag.rsplit("}", 1)[-1]


def main():
    host, port, user, password = sys.argv[1:5]
    profile = sys.argv[5] if len(sys.argv) > 5 else "profile_main"
    # A plain connection: no proxy from the environment is ever asked.
    connection = http.client.HTTPConnection(host, int(port), timeout=5)
    connection.request("POST", "/onvif/ptz_service", request(user, password, profile),
                       {"Content-Type": "application/soap+xml; charset=utf-8"})
    reply = connection.getresponse()
    body = reply.read()
    if reply.status != 200:
        sys.exit(f"GetStatus: HTTP {reply.status}: {body[:300]!r}")
    root = ET.fromstring(body)
    pan = tilt = state = None
    for element in root.iter():
        if local(element.tag) == "Position":
            for axis in element:
                if local(axis.tag) == "PanTilt":
                    pan, tilt = axis.get("x"), axis.get("y")
        elif local(element.tag) == "MoveStatus":
            for axis in element:
                if local(axis.tag) == "PanTilt":
                    state = (axis.text or "").strip()
    if pan is None or state is None:
        sys.exit(f"GetStatus: no position or move status in {body[:300]!r}")
    print(pan, tilt, state)


if __name__ == "__main__":
    main()
