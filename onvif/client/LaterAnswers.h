#pragma once
// A transport's answers, told from the event loop and never inside the call that gave them:
// the caller may post, cancel or even destroy the transport in its answer. A Cancel before the
// telling takes an answer back; untold answers go with this.
#include <QObject>
#include <map>

#include "onvif/client/SoapTransport.h"

namespace onvif {

class LaterAnswers {
public:
    void Tell(SoapTransport::RequestId id, SoapTransport::Answered answered,
              TransportAnswer answer);
    // Unknown or told ids are ignored.
    void Cancel(SoapTransport::RequestId id);

private:
    std::map<SoapTransport::RequestId, SoapTransport::Answered> telling_;
    // The context of the queued tellings: gone with this, and they with it.
    QObject teller_;
};

}  // namespace onvif
