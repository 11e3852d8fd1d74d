#pragma once
// A reply document read into a small tree of elements, each known by namespace URI and local
// name, so the readers walk it without caring which prefixes the camera chose. Reading is
// bounded (size, depth, element count) and refuses a DTD, so a hostile document costs little.
#include <QString>
#include <memory>
#include <optional>
#include <vector>

class QByteArray;

namespace onvif {

struct XmlLimits {
    qsizetype maxBytes = 1 << 20;
    int maxDepth = 64;
    int maxElements = 20000;
};

// The prefixes declared on one element, and the scope around it: what a QName in text
// ("ter:NotAuthorized", "dn:NetworkVideoTransmitter") resolves against.
struct NamespaceScope {
    std::shared_ptr<const NamespaceScope> parent;
    std::vector<std::pair<QString, QString>> declarations;  // prefix, URI

    std::optional<QString> Resolve(const QString& prefix) const;
};

struct QualifiedName {
    QString ns;
    QString name;
    bool operator==(const QualifiedName&) const = default;
};

struct XmlElement {
    QString ns;
    QString name;
    std::vector<std::pair<QString, QString>> attributes;  // local name, value
    QString text;                                         // the element's own character data
    std::vector<XmlElement> children;
    std::shared_ptr<const NamespaceScope> scope;

    bool Is(QStringView elementNs, QStringView localName) const;
    const XmlElement* Child(QStringView elementNs, QStringView localName) const;
    std::vector<const XmlElement*> Children(QStringView elementNs, QStringView localName) const;
    // The first element with that name at any depth below this one.
    const XmlElement* Find(QStringView elementNs, QStringView localName) const;
    std::optional<QString> Attribute(QStringView localName) const;
    QString Text() const { return text.trimmed(); }
    // The text as a QName in this element's scope; nullopt for an undeclared prefix.
    std::optional<QualifiedName> TextAsQName() const;
    std::optional<QualifiedName> ResolveQName(QStringView qname) const;
};

enum class XmlError { None, NotWellFormed, TooLarge, TooDeep, TooManyElements, HasDtd, Empty };

struct XmlReadResult {
    std::optional<XmlElement> root;
    XmlError error = XmlError::None;
};

XmlReadResult ReadXmlTree(const QByteArray& document, const XmlLimits& limits = {});

}  // namespace onvif
