/*
 * Drives a link through Restart and Release and judges its readers by their number, by how their
 * waits ended and by what reached the window.
 */
#include "SerialReaderChecks.h"

#include <gtest/gtest.h>

#include "BufferWindow.h"
#include "WatchedOs.h"
#include "links/SerialLink.h"

void CheckReleaseEndsTheWaitingReader(SerialLink& link, WatchedOs& os) {
    ASSERT_TRUE(link.Restart());
    // Released any earlier, the reader might not be waiting yet, and the test would not show a
    // blocked wait being woken.
    ASSERT_TRUE(os.WaitForReaderWaiting());
    ASSERT_EQ(link.ActiveReaders(), 1u);
    link.Release();
    EXPECT_TRUE(Eventually([&] { return link.ActiveReaders() == 0; }));
    EXPECT_EQ(os.LastReady(), WatchedOs::Ready::Woken);
    EXPECT_EQ(os.TimedWaits(), 0);  // an idle port wakes nobody until it is released
}

void CheckRestartKeepsOnlyTheNewReader(
    SerialLink& link, BufferWindow& window,
    const std::function<void(const std::vector<uint8_t>&)>& farEndSends) {
    const std::vector<uint8_t> stop{0xFF, 0x05, 0x00, 0x00, 0x00, 0x00, 0x05};
    ASSERT_TRUE(link.Restart());
    ASSERT_TRUE(link.Restart());
    // The first opening's reader may take a moment to end, so the count is polled.
    EXPECT_TRUE(Eventually([&] { return link.ActiveReaders() == 1; }));
    farEndSends(stop);
    ASSERT_TRUE(window.WaitForNotifications(1));
    EXPECT_EQ(window.Seen(), std::vector<std::vector<uint8_t>>{stop});
}
