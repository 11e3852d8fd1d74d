/*
 * Turns reply bytes into a SoapBody or a ReplyFailure, in stages. ReadSoapBody parses the XML,
 * checks the envelope and body, and converts a fault; ReadSoapAnswer adds the check on the
 * answer's name; ReadEmptyAnswer keeps only success or failure. Each stage hands the earlier one's
 * failure on, so a caller sees the first thing that went wrong. The returned SoapBody shares
 * ownership of the tree its raw pointers lead into.
 */
#include "onvif/SoapReply.h"

#include "onvif/OnvifNamespaces.h"

namespace onvif {
namespace {

QString DescribeXmlError(XmlError error) {
    switch (error) {
        case XmlError::NotWellFormed: return QStringLiteral("not well-formed XML");
        case XmlError::TooLarge: return QStringLiteral("document too large");
        case XmlError::TooDeep: return QStringLiteral("elements nested too deep");
        case XmlError::TooManyElements: return QStringLiteral("too many elements");
        case XmlError::HasDtd: return QStringLiteral("document has a DTD");
        case XmlError::Empty: return QStringLiteral("empty document");
        // None falls out of the switch to the empty string below. With no default label, compilers
        // can warn when a new XmlError lacks a text.
        case XmlError::None: break;
    }
    return {};
}

SoapFault ReadFault(const XmlElement& fault) {
    SoapFault read;
    if (const auto* code = fault.Child(ns::kSoapEnvelope, u"Code")) {
        if (const auto* value = code->Child(ns::kSoapEnvelope, u"Value")) {
            // If the prefix is not declared, the raw text is kept as the name with an empty
            // namespace: "ter:NotAuthorized" stays whole, prefix included. It can still be logged,
            // but a lookup by namespace does not match it.
            read.code = value->TextAsQName().value_or(QualifiedName{{}, value->Text()});
        }
        // Subcodes nest; the depth is bounded by the tree's own bound.
        for (const auto* sub = code->Child(ns::kSoapEnvelope, u"Subcode"); sub;
             sub = sub->Child(ns::kSoapEnvelope, u"Subcode")) {
            // A level without a Value adds nothing, yet the loop still goes on to the subcode
            // nested in it.
            if (const auto* value = sub->Child(ns::kSoapEnvelope, u"Value")) {
                read.subcodes.push_back(
                    value->TextAsQName().value_or(QualifiedName{{}, value->Text()}));
            }
        }
    }
    if (const auto* reason = fault.Child(ns::kSoapEnvelope, u"Reason")) {
        // The first text; cameras send one, in English.
        if (const auto* text = reason->Child(ns::kSoapEnvelope, u"Text"))
            read.reason = text->Text();
    }
    return read;
}

}  // namespace

ReplyFailure Missing(QStringView what) {
    return {ReplyFailure::Kind::MissingPart, QStringLiteral("no %1").arg(what), {}};
}

ReplyFailure BadValue(QStringView what, QStringView text) {
    return {ReplyFailure::Kind::BadValue,
            QStringLiteral("%1 is not valid: \"%2\"").arg(what, text.left(64)),
            {}};
}

Reply<SoapBody> ReadSoapBody(const QByteArray& document) {
    auto tree = ReadXmlTree(document);
    if (!tree.root)
        return ReplyFailure{ReplyFailure::Kind::NotXml, DescribeXmlError(tree.error), {}};
    // The root moves to the heap before any pointer into it is taken. Moving the shared_ptr later
    // leaves the element where it is, so `header` and `content` stay valid for as long as a copy
    // of the SoapBody exists.
    auto envelope = std::make_shared<const XmlElement>(std::move(*tree.root));
    if (!envelope->Is(ns::kSoapEnvelope, u"Envelope")) {
        return ReplyFailure{
            ReplyFailure::Kind::NotSoap, QStringLiteral("no SOAP 1.2 envelope"), {}};
    }
    const auto* body = envelope->Child(ns::kSoapEnvelope, u"Body");
    if (!body) return ReplyFailure{ReplyFailure::Kind::NotSoap, QStringLiteral("no body"), {}};
    // The fault is looked for before the content is taken, so callers get the camera's own reason
    // and not an UnexpectedBody.
    if (const auto* fault = body->Child(ns::kSoapEnvelope, u"Fault")) {
        SoapFault read = ReadFault(*fault);
        // The detail is copied out before `read` is moved into the failure.
        QString detail = read.reason.left(200);
        return ReplyFailure{ReplyFailure::Kind::Fault, std::move(detail), std::move(read)};
    }
    SoapBody read;
    read.header = envelope->Child(ns::kSoapEnvelope, u"Header");
    // An empty body is no failure at this stage: `content` is null, and a direct caller must check
    // it.
    read.content = body->children.empty() ? nullptr : &body->children.front();
    read.envelope = std::move(envelope);
    return read;
}

Reply<SoapBody> ReadSoapAnswer(const QByteArray& document, QStringView answerNs, QStringView name) {
    auto body = ReadSoapBody(document);
    if (!body.Ok()) return body;
    const XmlElement* content = body.Value().content;
    // Success here promises a non-null content of the expected name, which the readers rely on
    // when they dereference it unchecked.
    if (!content || !content->Is(answerNs, name)) {
        return ReplyFailure{ReplyFailure::Kind::UnexpectedBody,
                            QStringLiteral("expected %1 in the body").arg(name),
                            {}};
    }
    return body;
}

Reply<bool> ReadEmptyAnswer(const QByteArray& document, QStringView answerNs, QStringView name) {
    const auto body = ReadSoapAnswer(document, answerNs, name);
    if (!body.Ok()) return body.Failure();
    return true;
}

}  // namespace onvif
