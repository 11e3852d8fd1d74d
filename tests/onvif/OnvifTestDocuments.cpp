/*
 * Lets tests work on whole envelopes without handling the markup around them. One direction parses
 * a request's envelope and returns its body, recording a test failure when it has no content. The
 * other pastes body text into a fixed envelope, and a fault is just such a body, so both kinds of
 * reply share one set of prefix declarations.
 */
#include "OnvifTestDocuments.h"

#include <gtest/gtest.h>

namespace onvif_test {

onvif::SoapBody BodyOf(const onvif::SoapRequest& request) {
    const auto body = onvif::ReadSoapBody(request.envelope);
    EXPECT_TRUE(body.Ok()) << request.envelope.toStdString();
    // Value() is read only once Ok() holds. An unreadable envelope records two failures and yields
    // a default body instead of ending the test.
    if (!body.Ok() || !body.Value().content) {
        ADD_FAILURE() << "no body content";
        return {};
    }
    return body.Value();
}

// The three-argument arg() fills every place in one pass, so a "%1" inside the body text would not
// be replaced by the prefix.
QByteArray ReplyDocument(const QString& body, const QString& envPrefix, const QString& header) {
    // Prefixes unlike the ones our writer uses, so a reader that matched prefixes would fail.
    const QString text = QStringLiteral(
                             "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                             "<%1:Envelope xmlns:%1=\"http://www.w3.org/2003/05/soap-envelope\"\n"
                             "  xmlns:xs=\"http://www.onvif.org/ver10/schema\"\n"
                             "  xmlns:dev=\"http://www.onvif.org/ver10/device/wsdl\"\n"
                             "  xmlns:med=\"http://www.onvif.org/ver10/media/wsdl\"\n"
                             "  xmlns:ptz=\"http://www.onvif.org/ver20/ptz/wsdl\"\n"
                             "  xmlns:img=\"http://www.onvif.org/ver20/imaging/wsdl\"\n"
                             "  xmlns:err=\"http://www.onvif.org/ver10/error\">\n"
                             "%2<%1:Body>\n%3\n</%1:Body></%1:Envelope>\n")
                             .arg(envPrefix, header, body);
    return text.toUtf8();
}

// The tags spell out SOAP-ENV, which resolves only because ReplyDocument is called with its
// default prefix.
QByteArray FaultDocument(const QString& subcode, const QString& reason) {
    return ReplyDocument(
        QStringLiteral("<SOAP-ENV:Fault><SOAP-ENV:Code><SOAP-ENV:Value>SOAP-ENV:Sender"
                       "</SOAP-ENV:Value><SOAP-ENV:Subcode><SOAP-ENV:Value>%1"
                       "</SOAP-ENV:Value></SOAP-ENV:Subcode></SOAP-ENV:Code>"
                       "<SOAP-ENV:Reason><SOAP-ENV:Text xml:lang=\"en\">%2"
                       "</SOAP-ENV:Text></SOAP-ENV:Reason></SOAP-ENV:Fault>")
            .arg(subcode, reason));
}

}  // namespace onvif_test
