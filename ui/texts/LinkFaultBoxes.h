#pragma once
// The operator's view of link faults: one message box per fault, from the one table of texts,
// captions and icons in LinkFaultBoxes.cpp. Shown synchronously, so a box blocks the send path
// where the fault happened.
#include "protocol/LinkFaults.h"

class MessageBoxes;

class LinkFaultBoxes final : public LinkFaultSink {
public:
    explicit LinkFaultBoxes(MessageBoxes& boxes) : boxes_(boxes) {}

    void Report(LinkFault fault, const SysResult& cause) override;

private:
    MessageBoxes& boxes_;
};
