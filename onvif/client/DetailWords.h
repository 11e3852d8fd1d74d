#pragma once
// The words the session and the transport put into a state's detail and an answer's summary:
// the program's own, in English, each a pattern with %1 where a value goes. They do not reach
// the operator as they are: ui/ shows each in the operator's language (DetailTexts); a value,
// and a text that is no pattern here (a camera's own fault reason), stays as it came.
#include <array>

namespace onvif::words {

// Connecting.
inline constexpr char kNoProfileWithPtz[] = "no profile with PTZ";
inline constexpr char kNoProfile[] = "no profile %1";
inline constexpr char kProfileHasNoPtz[] = "profile %1 has no PTZ";
inline constexpr char kNotCameraAddress[] = "not a camera address: \"%1\"";
inline constexpr char kNoMediaService[] = "no media service";
inline constexpr char kNoPtzService[] = "no PTZ service";
inline constexpr char kCannotMoveContinuously[] = "profile %1 cannot move continuously";
inline constexpr char kProfileInUse[] = "profile %1";
inline constexpr char kTokenRefused[] = "token refused after the clock was read again";
// Commands.
inline constexpr char kNotStopped[] = "not stopped: %1";
inline constexpr char kStillMovingAfterStop[] =
    "still moving after the stop: stopped again, then the other way";
inline constexpr char kNoPreset[] = "no preset %1";
inline constexpr char kNoPresetNumber[] = "no preset number %1";
inline constexpr char kFault[] = "fault";
// The transport.
inline constexpr char kNoAnswerWithin[] = "no answer within %1 ms";
inline constexpr char kUserRefused[] = "HTTP 401: the camera refused the user and password";
inline constexpr char kCertificateNotConfirmed[] = "the camera's certificate is not confirmed";
inline constexpr char kAnotherCertificate[] =
    "the camera shows another certificate than the pinned one";
inline constexpr char kAnswered[] = "answered";
inline constexpr char kUnreachable[] = "unreachable";
inline constexpr char kNoAnswerInTime[] = "no answer in time";
inline constexpr char kNotAuthorized[] = "not authorized";
inline constexpr char kCertificateNotKnown[] = "certificate not known";
inline constexpr char kCertificateChanged[] = "certificate changed";
inline constexpr char kCancelled[] = "cancelled";
// The network's failures, by Qt Network's error code.
inline constexpr char kConnectionRefused[] = "connection refused";
inline constexpr char kConnectionClosed[] = "the camera closed the connection";
inline constexpr char kHostNotFound[] = "host %1 not found";
inline constexpr char kConnectionTimedOut[] = "the connection timed out";
inline constexpr char kTlsFailed[] = "the TLS handshake failed";
inline constexpr char kNetworkDown[] = "the network is not available";
inline constexpr char kProxyFailed[] = "the proxy failed";
inline constexpr char kNetworkError[] = "network error %1";
inline constexpr char kTooLargeAnswer[] = "larger than allowed";
inline constexpr char kMoreThanBytes[] = "more than %1 bytes";
inline constexpr char kNoNetworkModule[] = "the network module could not be loaded (%1)";
// Why a preset's picture was not taken.
inline constexpr char kNoJpeg[] = "the answer is no JPEG";
inline constexpr char kNoSnapshot[] = "the camera gives no snapshot: %1";
inline constexpr char kSnapshotElsewhere[] = "the snapshot is on another host: %1";
inline constexpr char kNotConnected[] = "not connected";

inline constexpr std::array kAll{
    kNoProfileWithPtz,
    kNoProfile,
    kProfileHasNoPtz,
    kNotCameraAddress,
    kNoMediaService,
    kNoPtzService,
    kCannotMoveContinuously,
    kProfileInUse,
    kTokenRefused,
    kNotStopped,
    kStillMovingAfterStop,
    kNoPreset,
    kNoPresetNumber,
    kFault,
    kNoAnswerWithin,
    kUserRefused,
    kCertificateNotConfirmed,
    kAnotherCertificate,
    kAnswered,
    kUnreachable,
    kNoAnswerInTime,
    kNotAuthorized,
    kCertificateNotKnown,
    kCertificateChanged,
    kCancelled,
    kConnectionRefused,
    kConnectionClosed,
    kHostNotFound,
    kConnectionTimedOut,
    kTlsFailed,
    kNetworkDown,
    kProxyFailed,
    kNetworkError,
    kTooLargeAnswer,
    kMoreThanBytes,
    kNoNetworkModule,
    kNoJpeg,
    kNoSnapshot,
    kSnapshotElsewhere,
    kNotConnected,
};

}  // namespace onvif::words
