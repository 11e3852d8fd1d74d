/*
 * Parks each callback under its request id and queues a call that looks it up again, so a
 * cancelled id finds nothing to tell.
 */
#include "onvif/client/LaterAnswers.h"

#include <utility>

namespace onvif {

void LaterAnswers::Tell(SoapTransport::RequestId id, SoapTransport::Answered answered,
                        TransportAnswer answer) {
    telling_.insert_or_assign(id, std::move(answered));
    QMetaObject::invokeMethod(
        &teller_,
        [this, id, answer = std::move(answer)] {
            const auto told = telling_.find(id);
            if (told == telling_.end()) return;
            // Taken out of the map before it runs: the callback may destroy this object, so no
            // member is touched afterwards.
            SoapTransport::Answered answered = std::move(told->second);
            telling_.erase(told);
            if (answered) answered(answer);
        },
        Qt::QueuedConnection);
}

void LaterAnswers::Cancel(SoapTransport::RequestId id) { telling_.erase(id); }

}  // namespace onvif
