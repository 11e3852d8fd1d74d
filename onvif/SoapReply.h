#pragma once
// The SOAP 1.2 envelope of a reply: the body's first element, or the fault it carries, or why
// the document is no envelope at all. Every reply reader starts here.
#include <QByteArray>
#include <memory>

#include "onvif/ReplyFailure.h"
#include "onvif/XmlTree.h"

namespace onvif {

// The document, kept alive for the element pointers into it.
struct SoapBody {
    std::shared_ptr<const XmlElement> envelope;
    const XmlElement* header = nullptr;   // may be absent
    const XmlElement* content = nullptr;  // the body's first element
};

Reply<SoapBody> ReadSoapBody(const QByteArray& document);

// The body's content when it is the element `ns`:`name`; otherwise the failure.
Reply<SoapBody> ReadSoapAnswer(const QByteArray& document, QStringView ns, QStringView name);

// An answer with nothing to read (Stop, ContinuousMove, GotoPreset, ...): success or why not.
Reply<bool> ReadEmptyAnswer(const QByteArray& document, QStringView answerNs, QStringView name);

// Failure helpers for the readers.
ReplyFailure Missing(QStringView what);
ReplyFailure BadValue(QStringView what, QStringView text);

}  // namespace onvif
