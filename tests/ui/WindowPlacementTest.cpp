// Where an added window opens beside the main window, over screens of several sizes, the main
// window at each edge and corner, two screens; and a kept place brought back onto a screen.
#include <QTest>

#include "ui/WindowPlacement.h"

namespace {
// A 1024x768 screen with a 40-pixel task bar at the bottom, and two larger ones.
const QRect k1024(0, 0, 1024, 728);
const QRect k1920(0, 0, 1920, 1050);
// Starts at x = 1920, exactly where the primary ends, so the two screens touch without a gap or
// overlap. The left one likewise covers -1280 to -1.
const QRect kRightOf1920(1920, 0, 1280, 1024);
const QRect kLeftOf1920(-1280, 0, 1280, 1024);
// The main window's frame, and two windows: one that fits beside it, one wider than 1024.
const QSize kMain(190, 270);
const QSize kSmall(500, 450);
// 1050 is wider than the 1024 screen, so there it must be narrowed, but not below the 600x300
// minimum.
const QSize kMonitor(1050, 480);
const QSize kMonitorMinimum(600, 300);
}  // namespace

// Lets the list of screens be a test column, read back with QFETCH.
Q_DECLARE_METATYPE(QList<QRect>)

class WindowPlacementTest : public QObject {
    Q_OBJECT

private slots:
    // The name of a row is more than a label: the test skips its overlap check for names that
    // contain the word "minimum". Use that word only where the window has to cover part of the
    // main window.
    void opensBesideTheMainWindow_data() {
        QTest::addColumn<QList<QRect>>("screens");
        QTest::addColumn<QPoint>("main");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QSize>("minimum");
        QTest::addColumn<QRect>("expected");
        const QList<QRect> small{k1024};
        const QList<QRect> large{k1920};
        const QSize none(0, 0);

        QTest::newRow("1920, main at the left edge: right of it")
            << large << QPoint(0, 0) << kSmall << none << QRect(190, 0, 500, 450);
        // The main window ends at 1730 + 190 = 1920, which leaves no room on the right, so the new
        // one starts at 1730 - 500 = 1230.
        QTest::newRow("1920, main at the right edge: left of it")
            << large << QPoint(1730, 100) << kSmall << none << QRect(1230, 100, 500, 450);
        QTest::newRow("1024, main at the top edge: right of it")
            << small << QPoint(300, 0) << kSmall << none << QRect(490, 0, 500, 450);
        QTest::newRow("1024, main at the right edge: left of it")
            << small << QPoint(834, 200) << kSmall << none << QRect(334, 200, 500, 450);
        // At the main window's own height, 458, the bottom would be at 908; it is raised to 728 -
        // 450 = 278.
        QTest::newRow("1024, main at the bottom edge: right, raised onto the screen")
            << small << QPoint(0, 458) << kSmall << none << QRect(190, 278, 500, 450);
        QTest::newRow("1024, main in the bottom-right corner: left, raised")
            << small << QPoint(834, 458) << kSmall << none << QRect(334, 278, 500, 450);
        // There are 417 pixels free on either side and 600 are needed. Below, 270 + 400 = 670
        // still fits in 728.
        QTest::newRow("1024, main in the middle at the top, no room at the sides: below")
            << small << QPoint(417, 0) << QSize(600, 400) << none << QRect(417, 270, 600, 400);
        // Starting at 500 it would end at 1100, so it moves left to 1024 - 600 = 424.
        QTest::newRow("1024, below, moved left to stay on the screen")
            << small << QPoint(500, 0) << QSize(600, 400) << none << QRect(424, 270, 600, 400);
        // Below the main window the full width of 1024 is free and 728 - 270 = 458 pixels of
        // height, which satisfies the minimum.
        QTest::newRow("1024, the monitor wider than the screen: narrowed, below the main window")
            << small << QPoint(0, 0) << kMonitor << kMonitorMinimum << QRect(0, 270, 1024, 458);
        QTest::newRow("1024, main at the right edge: the side with the most room, below")
            << small << QPoint(834, 0) << kMonitor << kMonitorMinimum << QRect(0, 270, 1024, 458);
        // Above there are 200 pixels and below 728 - 470 = 258, both under the minimum height of
        // 300. On the left 834 pixels are free, so the width is cut to that and the height stays
        // 480.
        QTest::newRow("1024, main at the right edge, too low for below and above: narrowed, left")
            << small << QPoint(834, 200) << kMonitor << kMonitorMinimum << QRect(0, 200, 834, 480);
        // Free space is 417 on the left and right and 229 above and below, short of 600x300 on
        // every side. At the bottom, y = 728 - 480 = 248, it covers 251 rows of the main window;
        // at the top it would cover 251 as well, and the bottom is the expected choice.
        QTest::newRow("1024, no side holds the minimum: at the bottom, over the least of main")
            << small << QPoint(417, 229) << kMonitor << kMonitorMinimum << QRect(0, 248, 1024, 480);
        // Size and minimum are equal, so nothing can be narrowed. The place is 1024 - 694 = 330
        // and 728 - 630 = 98, against the right and bottom edges.
        QTest::newRow("1024, no side holds the minimum: at the right, over the least of main")
            << small << QPoint(400, 300) << QSize(694, 630) << QSize(694, 630)
            << QRect(330, 98, 694, 630);
        QTest::newRow("1024, taller than the screen: as tall as the screen")
            << small << QPoint(0, 0) << QSize(500, 900) << none << QRect(190, 0, 500, 728);
        QTest::newRow("main partly off the left of the screen")
            << small << QPoint(-100, 50) << kSmall << none << QRect(90, 50, 500, 450);
        QTest::newRow("second screen, main at its right edge: left of it, on that screen")
            << QList<QRect>{k1920, kRightOf1920} << QPoint(3010, 0) << kSmall << none
            << QRect(2510, 0, 500, 450);
        // The free space past x = 1920 belongs to the other screen and does not count, so the
        // window goes to the left, at 1730 - 500 = 1230.
        QTest::newRow("second screen, main at the primary's right edge: stays on the primary")
            << QList<QRect>{k1920, kRightOf1920} << QPoint(1730, 0) << kSmall << none
            << QRect(1230, 0, 500, 450);
        QTest::newRow("second screen left of the primary, main on it")
            << QList<QRect>{k1920, kLeftOf1920} << QPoint(-1280, 0) << kSmall << none
            << QRect(-1090, 0, 500, 450);
        // Of the 190 pixels 70 lie on the primary and 120 on the second screen. The second is
        // used, and the window starts at 1850 + 190 = 2040.
        QTest::newRow("main across two screens, mostly on the second: that screen")
            << QList<QRect>{k1920, kRightOf1920} << QPoint(1850, 0) << kSmall << none
            << QRect(2040, 0, 500, 450);
    }

    void opensBesideTheMainWindow() {
        QFETCH(QList<QRect>, screens);
        QFETCH(QPoint, main);
        QFETCH(QSize, size);
        QFETCH(QSize, minimum);
        QFETCH(QRect, expected);
        const QRect mainFrame(main, kMain);

        const QRect placed = PlaceBeside({mainFrame, size, minimum, screens});

        QCOMPARE(placed, expected);
        // The screen is worked out separately from the placement, so an expected rectangle that
        // was itself typed off the screen would fail too.
        const QRect screen = ScreenHolding(mainFrame, screens);
        QVERIFY(screen.contains(placed));
        // Where no side holds the window's minimum it must cover some of the main window.
        if (!QString::fromLatin1(QTest::currentDataTag()).contains(QLatin1String("minimum")))
            QVERIFY(!placed.intersects(mainFrame));
    }

    void aKeptPlaceIsBroughtOntoAScreen_data() {
        QTest::addColumn<QList<QRect>>("screens");
        QTest::addColumn<QRect>("kept");
        QTest::addColumn<QRect>("expected");
        const QList<QRect> two{k1920, kRightOf1920};
        QTest::newRow("wholly on a screen: kept as it is")
            << two << QRect(2100, 300, 600, 400) << QRect(2100, 300, 600, 400);
        // The size is kept and the place pulled in to the right edge: 1920 - 600 = 1320, with y
        // unchanged.
        QTest::newRow("on the second screen, which has gone: onto the primary")
            << QList<QRect>{k1920} << QRect(2100, 300, 600, 400) << QRect(1320, 300, 600, 400);
        // The bottom would be at 1000, so y becomes 728 - 400 = 328.
        QTest::newRow("partly below the 1024 screen: raised")
            << QList<QRect>{k1024} << QRect(100, 600, 500, 400) << QRect(100, 328, 500, 400);
        // The width is cut from 1200 to 1024, after which only x = 0 keeps it on the screen; the
        // height already fits.
        QTest::newRow("larger than the 1024 screen: made as large as it")
            << QList<QRect>{k1024} << QRect(-20, 0, 1200, 500) << QRect(0, 0, 1024, 500);
        // 120 of the 600 pixels are on the first screen and 480 on the second, so x moves to 1920
        // where the second begins.
        QTest::newRow("across two screens: onto the one holding most of it")
            << two << QRect(1800, 100, 600, 400) << QRect(1920, 100, 600, 400);
    }

    void aKeptPlaceIsBroughtOntoAScreen() {
        QFETCH(QList<QRect>, screens);
        QFETCH(QRect, kept);
        QFETCH(QRect, expected);
        QCOMPARE(FitOnScreens(kept, screens), expected);
    }
};

QTEST_MAIN(WindowPlacementTest)
#include "WindowPlacementTest.moc"
