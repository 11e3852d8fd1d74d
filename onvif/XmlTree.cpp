/*
 * Parses a document into a tree of owned elements and offers lookups on it. ReadXmlTree streams
 * through the input with a stack of open elements, enforcing the limits as it goes, so an
 * oversized document is dropped before its tree is complete. Each element keeps a link to the
 * namespace declarations in force at its place, which lets ResolveQName interpret prefixes inside
 * text after parsing. Lookups return pointers into the tree, valid only while it lives and its
 * elements stay where they are.
 */
#include "onvif/XmlTree.h"

#include <QByteArray>
#include <QXmlStreamReader>

namespace onvif {

std::optional<QString> NamespaceScope::Resolve(const QString& prefix) const {
    // The search runs from the innermost scope outwards, so a prefix declared again on a nested
    // element hides the outer meaning. The empty prefix stands for the default namespace.
    for (const NamespaceScope* scope = this; scope; scope = scope->parent.get()) {
        for (const auto& [declared, uri] : scope->declarations) {
            if (declared == prefix) return uri;
        }
    }
    return std::nullopt;
}

bool XmlElement::Is(QStringView elementNs, QStringView localName) const {
    return ns == elementNs && name == localName;
}

// Looks at direct children only and returns the first in document order, so duplicates are
// ignored; use Children to get them all.
const XmlElement* XmlElement::Child(QStringView elementNs, QStringView localName) const {
    for (const auto& child : children) {
        if (child.Is(elementNs, localName)) return &child;
    }
    return nullptr;
}

std::vector<const XmlElement*> XmlElement::Children(QStringView elementNs,
                                                    QStringView localName) const {
    std::vector<const XmlElement*> found;
    for (const auto& child : children) {
        if (child.Is(elementNs, localName)) found.push_back(&child);
    }
    return found;
}

const XmlElement* XmlElement::Find(QStringView elementNs, QStringView localName) const {
    // Breadth first without recursion: the depth is bounded, but a stack frame per level is not
    // needed to find the nearest match.
    std::vector<const XmlElement*> level{this};
    // Each pass checks one level completely before going deeper, so a match nearer to this element
    // wins over a deeper one that comes earlier in the document. The element itself is not tested.
    while (!level.empty()) {
        std::vector<const XmlElement*> next;
        for (const XmlElement* element : level) {
            for (const auto& child : element->children) {
                if (child.Is(elementNs, localName)) return &child;
                next.push_back(&child);
            }
        }
        level = std::move(next);
    }
    return nullptr;
}

std::optional<QString> XmlElement::Attribute(QStringView localName) const {
    for (const auto& [attributeName, value] : attributes) {
        // Attribute namespaces are not stored, so two attributes with the same local name cannot
        // be told apart, and the first one wins.
        if (attributeName == localName) return value;
    }
    return std::nullopt;
}

std::optional<QualifiedName> XmlElement::ResolveQName(QStringView qname) const {
    qname = qname.trimmed();
    const qsizetype colon = qname.indexOf(u':');
    const QString prefix = colon < 0 ? QString() : qname.left(colon).toString();
    // With "ter:NotAuthorized" the colon is at 3, giving "ter" and "NotAuthorized". Without a
    // colon the index is -1, so mid(0) takes the whole text and the prefix is empty.
    const QString local = qname.mid(colon + 1).toString();
    if (local.isEmpty()) return std::nullopt;
    const auto uri = scope ? scope->Resolve(prefix) : std::nullopt;
    if (!uri) {
        // An undeclared prefix is an error, since its namespace cannot be known; an unprefixed
        // name is still usable, with an empty namespace.
        if (!prefix.isEmpty()) return std::nullopt;
        return QualifiedName{QString(), local};  // no default namespace in scope
    }
    return QualifiedName{*uri, local};
}

std::optional<QualifiedName> XmlElement::TextAsQName() const { return ResolveQName(text); }

XmlReadResult ReadXmlTree(const QByteArray& document, const XmlLimits& limits) {
    // A document of exactly maxBytes is accepted. The check comes first, so nothing larger reaches
    // the parser.
    if (document.size() > limits.maxBytes) return {std::nullopt, XmlError::TooLarge};
    QXmlStreamReader reader(document);
    // Path of open elements; a finished child is moved into its parent.
    std::vector<XmlElement> open;
    std::optional<XmlElement> root;
    int elements = 0;
    while (!reader.atEnd()) {
        switch (reader.readNext()) {
            // Any document type declaration ends the read, so entities declared in one never come
            // into use.
            case QXmlStreamReader::DTD: return {std::nullopt, XmlError::HasDtd};
            case QXmlStreamReader::StartElement: {
                if (++elements > limits.maxElements)
                    return {std::nullopt, XmlError::TooManyElements};
                // `open` holds the ancestors only, as the new element is not pushed yet. With
                // maxDepth 2, a root and its child pass and a grandchild is refused.
                if (static_cast<int>(open.size()) >= limits.maxDepth) {
                    return {std::nullopt, XmlError::TooDeep};
                }
                XmlElement element;
                element.ns = reader.namespaceUri().toString();
                element.name = reader.name().toString();
                for (const auto& attribute : reader.attributes()) {
                    element.attributes.emplace_back(attribute.name().toString(),
                                                    attribute.value().toString());
                }
                auto scope = std::make_shared<NamespaceScope>();
                // The scope holds its parent by shared_ptr, so the chain outlives the stack
                // entries it was built from.
                scope->parent = open.empty() ? nullptr : open.back().scope;
                for (const auto& declaration : reader.namespaceDeclarations()) {
                    scope->declarations.emplace_back(declaration.prefix().toString(),
                                                     declaration.namespaceUri().toString());
                }
                // An element that declares nothing shares its parent's scope.
                element.scope = scope->declarations.empty() && scope->parent
                                    ? scope->parent
                                    : std::shared_ptr<const NamespaceScope>(std::move(scope));
                open.push_back(std::move(element));
                break;
            }
            case QXmlStreamReader::Characters:
                // Text is appended to the innermost open element. Text on both sides of a child is
                // therefore joined in the parent, and the child's own text is not included.
                if (!open.empty()) open.back().text += reader.text();
                break;
            case QXmlStreamReader::EndElement: {
                // The element is moved out before pop_back destroys its slot. It joins its parent
                // only once complete, so children end up in document order.
                XmlElement done = std::move(open.back());
                open.pop_back();
                if (open.empty()) {
                    root = std::move(done);
                } else {
                    open.back().children.push_back(std::move(done));
                }
                break;
            }
            default: break;
        }
    }
    // The error is checked before the root, because a complete root followed by stray content also
    // leaves `root` set.
    if (reader.hasError()) return {std::nullopt, XmlError::NotWellFormed};
    if (!root) return {std::nullopt, XmlError::Empty};
    return {std::move(root), XmlError::None};
}

}  // namespace onvif
