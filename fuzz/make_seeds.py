#!/usr/bin/env python3
"""Writes the seed corpora of the fuzz targets into fuzz/corpus/<target>/ (see docs/FUZZING.md
for the input formats). Run again after a format changes."""
import pathlib
import struct

CORPUS = pathlib.Path(__file__).resolve().parent / "corpus"


def write(target, name, data):
    folder = CORPUS / target
    folder.mkdir(parents=True, exist_ok=True)
    (folder / name).write_bytes(data.encode("latin-1") if isinstance(data, str) else data)


def group_strings():
    examples = ["3,5,7-10", "1-64", "", "0", "64", "65", "3,65,7", "7-70", "12-3", "-5", "5-",
                "1-3-5", "10-12,2-4", "123", "3, 5", "0," * 15 + "1-20"]
    for i, text in enumerate(examples):
        write("fuzz_group_string", f"example{i:02}", text)


def frame(address, command1, command2, data1, data2):
    body = bytes([address, command1, command2, data1, data2])
    return b"\xff" + body + bytes([sum(body) % 256])


def chunk(control, data):
    return bytes([control, len(data) % 256]) + data


def receive_streams():
    stop5 = frame(5, 0, 0, 0, 0)
    reply_a = frame(1, 0, 0x61, 0x12, 0x34)
    reply_a1 = frame(1, 0, 0xA1, 0x77, 0x05)
    write("fuzz_receive_buffer", "two_frames", chunk(0, stop5 + reply_a))
    write("fuzz_receive_buffer", "stray_then_frame", chunk(0, b"\x01\x02\x03") + chunk(0, stop5))
    write("fuzz_receive_buffer", "net_twenty", chunk(1, reply_a + reply_a1 + reply_a[:6]))
    write("fuzz_receive_buffer", "lost_sync", chunk(0, stop5 + reply_a[1:] + reply_a1))
    overflow = bytes(range(256)) + bytes(44)
    write("fuzz_receive_buffer", "overflow", bytes([6, len(overflow) - 256]) + overflow)


def text(name_index, value):
    return bytes([name_index, 0, len(value)]) + value.encode()


def integer(name_index, value):
    return bytes([name_index, 1]) + struct.pack(">i", value)


def default_profile(flags=b"\x00"):
    addresses = [f"192.168.0.{n}" for n in range(93, 101)]
    records = [text(0, "255.255.255.0"), integer(1, 6000)]
    records += [text(2 + i, a) for i, a in enumerate(addresses)]
    records += [text(10, "1-64")] + [text(11 + i, "") for i in range(7)]
    ints = [2400, 0, 1, 0, 1, 220, 1, 1]  # BaudRate .. Top
    records += [integer(18 + i, v) for i, v in enumerate(ints)]
    return flags + b"".join(records)


def profiles():
    write("fuzz_load_settings", "defaults", default_profile())
    window = b"\x01" + struct.pack(">ii", 40, 700)
    write("fuzz_load_settings", "defaults_with_window", default_profile(window))
    # Hue 300 (low 8 bits 44), a short address and a random name.
    extra = integer(23, 300) + text(4, "10.1") + bytes([26, 3]) + b"Odd" + bytes([0, 0])
    write("fuzz_load_settings", "defaults_hue300", default_profile() + extra)


SOAP_ENVELOPE = (
    '<?xml version="1.0" encoding="UTF-8"?>'
    '<env:Envelope xmlns:env="http://www.w3.org/2003/05/soap-envelope" '
    'xmlns:tt="http://www.onvif.org/ver10/schema" '
    'xmlns:tds="http://www.onvif.org/ver10/device/wsdl" '
    'xmlns:trt="http://www.onvif.org/ver10/media/wsdl" '
    'xmlns:tptz="http://www.onvif.org/ver20/ptz/wsdl" '
    'xmlns:timg="http://www.onvif.org/ver20/imaging/wsdl" '
    'xmlns:ter="http://www.onvif.org/ver10/error">{header}<env:Body>{body}</env:Body></env:Envelope>')


def soap(body, header=""):
    return SOAP_ENVELOPE.format(header=header, body=body)


def onvif_replies():
    bodies = {
        "clock": "<tds:GetSystemDateAndTimeResponse><tds:SystemDateAndTime><tt:UTCDateTime>"
                 "<tt:Time><tt:Hour>12</tt:Hour><tt:Minute>0</tt:Minute><tt:Second>5</tt:Second>"
                 "</tt:Time><tt:Date><tt:Year>2026</tt:Year><tt:Month>3</tt:Month><tt:Day>1</tt:Day>"
                 "</tt:Date></tt:UTCDateTime></tds:SystemDateAndTime>"
                 "</tds:GetSystemDateAndTimeResponse>",
        "services": "<tds:GetServicesResponse><tds:Service><tds:Namespace>"
                    "http://www.onvif.org/ver10/media/wsdl</tds:Namespace><tds:XAddr>http://c/media"
                    "</tds:XAddr></tds:Service><tds:Service><tds:Namespace>"
                    "http://www.onvif.org/ver20/ptz/wsdl</tds:Namespace><tds:XAddr>http://c/ptz"
                    "</tds:XAddr></tds:Service></tds:GetServicesResponse>",
        "capabilities": "<tds:GetCapabilitiesResponse><tds:Capabilities><tt:Media><tt:XAddr>"
                        "http://c/media</tt:XAddr></tt:Media><tt:PTZ><tt:XAddr>http://c/ptz"
                        "</tt:XAddr></tt:PTZ></tds:Capabilities></tds:GetCapabilitiesResponse>",
        "profiles": '<trt:GetProfilesResponse><trt:Profiles token="p"><tt:Name>Main</tt:Name>'
                    '<tt:VideoSourceConfiguration token="v"><tt:SourceToken>vs</tt:SourceToken>'
                    '</tt:VideoSourceConfiguration><tt:PTZConfiguration token="c"/>'
                    '</trt:Profiles></trt:GetProfilesResponse>',
        "nodes": '<tptz:GetNodesResponse><tptz:PTZNode token="n"><tt:SupportedPTZSpaces>'
                 '<tt:ContinuousPanTiltVelocitySpace/><tt:ContinuousZoomVelocitySpace/>'
                 '</tt:SupportedPTZSpaces><tt:MaximumNumberOfPresets>64</tt:MaximumNumberOfPresets>'
                 '<tt:AuxiliaryCommands>tt:Wiper|On</tt:AuxiliaryCommands></tptz:PTZNode>'
                 '</tptz:GetNodesResponse>',
        "options": "<tptz:GetConfigurationOptionsResponse><tptz:PTZConfigurationOptions>"
                   "<tt:PTZTimeout><tt:Min>PT1S</tt:Min><tt:Max>PT1M30S</tt:Max></tt:PTZTimeout>"
                   "</tptz:PTZConfigurationOptions></tptz:GetConfigurationOptionsResponse>",
        "presets": '<tptz:GetPresetsResponse><tptz:Preset token="1"><tt:Name>1</tt:Name>'
                   '</tptz:Preset></tptz:GetPresetsResponse>',
        "set_preset": "<tptz:SetPresetResponse><tptz:PresetToken>7</tptz:PresetToken>"
                      "</tptz:SetPresetResponse>",
        "status": '<tptz:GetStatusResponse><tptz:PTZStatus><tt:Position><tt:PanTilt x="0.5" '
                  'y="-0.5"/><tt:Zoom x="0"/></tt:Position><tt:MoveStatus><tt:PanTilt>IDLE'
                  '</tt:PanTilt></tt:MoveStatus></tptz:PTZStatus></tptz:GetStatusResponse>',
        "focus": "<timg:GetMoveOptionsResponse><timg:MoveOptions><tt:Continuous><tt:Speed>"
                 "<tt:Min>-1</tt:Min><tt:Max>1</tt:Max></tt:Speed></tt:Continuous>"
                 "</timg:MoveOptions></timg:GetMoveOptionsResponse>",
        "stop": "<tptz:StopResponse/>",
        "fault": "<env:Fault><env:Code><env:Value>env:Sender</env:Value><env:Subcode><env:Value>"
                 "ter:NotAuthorized</env:Value></env:Subcode></env:Code><env:Reason>"
                 '<env:Text xml:lang="en">Sender not Authorized</env:Text></env:Reason></env:Fault>',
    }
    for name, body in bodies.items():
        write("fuzz_onvif_replies", name, soap(body))


def probe_matches():
    # The MessageID fuzz_probe_matches probes with.
    header = ('<a:MessageID>uuid:1</a:MessageID>'
              '<a:RelatesTo>urn:uuid:6ba7b810-9dad-11d1-80b4-00c04fd430c8</a:RelatesTo>')
    match = ('<d:ProbeMatch><a:EndpointReference><a:Address>urn:uuid:cam</a:Address>'
             '</a:EndpointReference><d:Types>dn:NetworkVideoTransmitter</d:Types>'
             '<d:Scopes>onvif://www.onvif.org/type/ptz onvif://www.onvif.org/name/Dome</d:Scopes>'
             '<d:XAddrs>http://10.0.0.5/onvif/device_service</d:XAddrs>'
             '<d:MetadataVersion>1</d:MetadataVersion></d:ProbeMatch>')
    document = ('<s:Envelope xmlns:s="http://www.w3.org/2003/05/soap-envelope" '
                'xmlns:a="http://schemas.xmlsoap.org/ws/2004/08/addressing" '
                'xmlns:d="http://schemas.xmlsoap.org/ws/2005/04/discovery" '
                'xmlns:dn="http://www.onvif.org/ver10/network/wsdl">'
                '<s:Header>' + header + '</s:Header><s:Body><d:ProbeMatches>{}</d:ProbeMatches>'
                '</s:Body></s:Envelope>')
    write("fuzz_probe_matches", "one_match", document.format(match))
    write("fuzz_probe_matches", "two_matches", document.format(match + match))


def digest_challenges():
    challenges = [
        'Digest realm="http-auth@example.org", qop="auth, auth-int", algorithm=SHA-256, '
        'nonce="7ypf/xlj9XXwfDPEoM4URrv/xwf94BcCAzFZH4GiTo0v", opaque="FQhe/qaU925kfnzjC"',
        'Digest realm="testrealm@host.com", qop="auth,auth-int", nonce="dcd98b7102dd2f0e8b11d0f"',
        'Basic realm="cam", Digest realm="cam", nonce=abc, algorithm=MD5-sess, stale=TRUE',
        'Digest realm="a \\"b\\"", nonce="n"',
    ]
    for i, text in enumerate(challenges):
        write("fuzz_digest_challenge", f"challenge{i}", text)


group_strings()
receive_streams()
profiles()
onvif_replies()
probe_matches()
digest_challenges()
