/*
 * Takes a reply apart in steps and gives either the body's first element or a ReplyFailure naming
 * the step that stopped it. ReadSoapBody parses the document, then looks at the envelope, the body
 * and a possible fault, in that order. ReadSoapAnswer adds the test for the expected element, and
 * ReadEmptyAnswer reduces its result to success or failure. Missing and BadValue make failures for
 * readers that go on into the content.
 */
#include "onvif/SoapReply.h"

#include "onvif/OnvifNamespaces.h"
#include "onvif/ReplyWords.h"

namespace onvif {
namespace {

QString DescribeXmlError(XmlError error) {
    switch (error) {
        case XmlError::NotWellFormed: return QLatin1String(words::kNotWellFormed);
        case XmlError::TooLarge: return QLatin1String(words::kTooLarge);
        case XmlError::TooDeep: return QLatin1String(words::kTooDeep);
        case XmlError::TooManyElements: return QLatin1String(words::kTooManyElements);
        case XmlError::HasDtd: return QLatin1String(words::kHasDtd);
        case XmlError::Empty: return QLatin1String(words::kEmptyDocument);
        case XmlError::None: break;
    }
    return {};
}

SoapFault ReadFault(const XmlElement& fault) {
    SoapFault read;
    if (const auto* code = fault.Child(ns::kSoapEnvelope, u"Code")) {
        if (const auto* value = code->Child(ns::kSoapEnvelope, u"Value")) {
            // Text that does not resolve to a qualified name is kept whole as the local name with
            // an empty namespace, so it still reaches the caller.
            read.code = value->TextAsQName().value_or(QualifiedName{{}, value->Text()});
        }
        // Subcodes nest; the depth is bounded by the tree's own bound.
        for (const auto* sub = code->Child(ns::kSoapEnvelope, u"Subcode"); sub;
             sub = sub->Child(ns::kSoapEnvelope, u"Subcode")) {
            // A Subcode without a Value adds nothing, but the walk still goes on to the one nested
            // in it.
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
    return {ReplyFailure::Kind::MissingPart, QString::fromLatin1(words::kNoPart).arg(what), {}};
}

ReplyFailure BadValue(QStringView what, QStringView text) {
    return {ReplyFailure::Kind::BadValue,
            QString::fromLatin1(words::kNotValid).arg(what, text.left(64)),
            {}};
}

Reply<SoapBody> ReadSoapBody(const QByteArray& document) {
    auto tree = ReadXmlTree(document);
    if (!tree.root)
        return ReplyFailure{ReplyFailure::Kind::NotXml, DescribeXmlError(tree.error), {}};
    // Moved to its shared home before any pointer is taken, so header and content stay valid for
    // as long as a copy of the SoapBody lives.
    auto envelope = std::make_shared<const XmlElement>(std::move(*tree.root));
    if (!envelope->Is(ns::kSoapEnvelope, u"Envelope")) {
        return ReplyFailure{ReplyFailure::Kind::NotSoap, QLatin1String(words::kNoEnvelope), {}};
    }
    const auto* body = envelope->Child(ns::kSoapEnvelope, u"Body");
    if (!body) return ReplyFailure{ReplyFailure::Kind::NotSoap, QLatin1String(words::kNoBody), {}};
    // Looked for before the content is handed out; otherwise ReadSoapAnswer would report a fault
    // as UnexpectedBody and lose its codes.
    if (const auto* fault = body->Child(ns::kSoapEnvelope, u"Fault")) {
        SoapFault read = ReadFault(*fault);
        // Copied before read is moved away below. Only the detail is cut to 200 characters; the
        // fault keeps the full reason.
        QString detail = read.reason.left(200);
        return ReplyFailure{ReplyFailure::Kind::Fault, std::move(detail), std::move(read)};
    }
    SoapBody read;
    read.header = envelope->Child(ns::kSoapEnvelope, u"Header");
    // An empty body is no failure here: content is null, and callers of ReadSoapBody must test it.
    // ReadSoapAnswer does so, which lets its own callers use content unchecked.
    read.content = body->children.empty() ? nullptr : &body->children.front();
    read.envelope = std::move(envelope);
    return read;
}

Reply<SoapBody> ReadSoapAnswer(const QByteArray& document, QStringView answerNs, QStringView name) {
    auto body = ReadSoapBody(document);
    if (!body.Ok()) return body;
    const XmlElement* content = body.Value().content;
    if (!content || !content->Is(answerNs, name)) {
        return ReplyFailure{ReplyFailure::Kind::UnexpectedBody,
                            QString::fromLatin1(words::kUnexpectedBody).arg(name),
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
