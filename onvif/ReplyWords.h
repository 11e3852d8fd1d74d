#pragma once
// The words a reply reader gives for a reply it cannot use: the program's own, in English,
// each a pattern with %1 and %2 where values go. ui/ shows each in the operator's language
// (DetailTexts).
#include <array>

namespace onvif::words {

inline constexpr char kNotWellFormed[] = "not well-formed XML";
inline constexpr char kTooLarge[] = "document too large";
inline constexpr char kTooDeep[] = "elements nested too deep";
inline constexpr char kTooManyElements[] = "too many elements";
inline constexpr char kHasDtd[] = "document has a DTD";
inline constexpr char kEmptyDocument[] = "empty document";
inline constexpr char kNoPart[] = "no %1 in the reply";
inline constexpr char kNotValid[] = "%1 is not valid: \"%2\"";
inline constexpr char kNoEnvelope[] = "no SOAP 1.2 envelope";
inline constexpr char kNoBody[] = "no body";
inline constexpr char kUnexpectedBody[] = "expected %1 in the body";

inline constexpr std::array kReplyAll{
    kNotWellFormed, kTooLarge, kTooDeep,    kTooManyElements, kHasDtd,         kEmptyDocument,
    kNoPart,        kNotValid, kNoEnvelope, kNoBody,          kUnexpectedBody,
};

}  // namespace onvif::words
