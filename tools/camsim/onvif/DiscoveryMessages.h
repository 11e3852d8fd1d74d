#pragma once
// The simulated camera's side of WS-Discovery: which probes it answers, its ProbeMatches, and
// which of its addresses the match names.
#include <QByteArray>
#include <QHostAddress>
#include <QList>
#include <QNetworkAddressEntry>
#include <QString>
#include <QUuid>
#include <optional>

// The MessageID of a Probe for dn:NetworkVideoTransmitter (or for any type); nullopt for
// anything else.
std::optional<QString> ReadVideoTransmitterProbe(const QByteArray& datagram);

struct ProbeMatchContent {
    QString relatesTo;  // the probe's MessageID
    QString endpoint;   // "urn:uuid:...", the same for every answer of this camera
    QString xaddr;      // "http://ADDR:PORT/onvif/device_service"
    QString name;       // the scope onvif://www.onvif.org/name/<name>
};

QByteArray MakeProbeMatches(const ProbeMatchContent& content, const QUuid& messageId);

// The camera's endpoint address, stable for its name.
QString EndpointOfName(const QString& name);

// The address the match names for a probe from `sender`: the bound one when the server
// listens on one address; else the loopback for a loopback sender, else the local address on
// the sender's subnet, else the probe's unicast destination, else the first local one.
QHostAddress AnsweringAddress(const QHostAddress& bound, const QHostAddress& sender,
                              const QHostAddress& destination,
                              const QList<QNetworkAddressEntry>& local);
