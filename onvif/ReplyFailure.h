#pragma once
// What a reply reader gives when the reply holds no answer: the kind, the SOAP fault when the
// camera sent one, and a short detail for the log. Never the request's password.
#include <QString>
#include <utility>
#include <variant>
#include <vector>

#include "onvif/XmlTree.h"

namespace onvif {

struct SoapFault {
    QualifiedName code;                   // env:Sender, env:Receiver, ...
    std::vector<QualifiedName> subcodes;  // outermost first: ter:NotAuthorized, ...
    QString reason;

    // The camera refused the credentials (or the token's time): the client reads the camera's
    // clock again before it retries.
    bool NotAuthorized() const;
    bool HasSubcode(QStringView ns, QStringView name) const;
};

struct ReplyFailure {
    enum class Kind {
        NotXml,          // not well-formed, a DTD, or over the size, depth or element bounds
        NotSoap,         // no SOAP 1.2 envelope with a body
        Fault,           // the camera answered with a SOAP fault
        UnexpectedBody,  // a body, but not the answer to this request
        MissingPart,     // the answer lacks an element this reader needs
        BadValue,        // an element whose text is not of its type
        NotOurs,         // a discovery reply to another probe
    };
    Kind kind;
    QString detail;
    SoapFault fault;  // Kind::Fault only
};

// A value or why there is none.
template <class T>
class Reply {
public:
    Reply(T value) : content_(std::move(value)) {}
    Reply(ReplyFailure failure) : content_(std::move(failure)) {}

    bool Ok() const { return std::holds_alternative<T>(content_); }
    const T& Value() const { return std::get<T>(content_); }
    const ReplyFailure& Failure() const { return std::get<ReplyFailure>(content_); }

private:
    std::variant<T, ReplyFailure> content_;
};

}  // namespace onvif
