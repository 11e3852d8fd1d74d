/*
 * Answers questions about a fault's subcodes, comparing namespace URI and local name, so the
 * prefix a camera picks does not matter.
 */
#include "onvif/ReplyFailure.h"

#include <algorithm>

#include "onvif/OnvifNamespaces.h"

namespace onvif {

bool SoapFault::HasSubcode(QStringView subcodeNs, QStringView name) const {
    // Any nesting level may match, not just the outermost.
    return std::any_of(subcodes.begin(), subcodes.end(), [&](const QualifiedName& subcode) {
        return subcode.ns == subcodeNs && subcode.name == name;
    });
}

bool SoapFault::NotAuthorized() const { return HasSubcode(ns::kError, u"NotAuthorized"); }

}  // namespace onvif
