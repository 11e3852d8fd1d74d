// The icon set compiled into the program: every icon the windows ask for by number loads at
// its natural size and at twice that on a doubled screen, and each button's hot icon is visibly
// different from its normal one.
#include <QFile>
#include <QImage>
#include <QtTest>

#include "ui/Icons.h"
#include "ui/StylePixmaps.h"

namespace {

struct IconSize {
    int number;
    QSize size;
};

const QSize kPad(32, 32), kZoom(40, 14), kFocus(20, 30), kSmallButton(20, 16), kApp(48, 48);

const IconSize kIcons[] = {
    {132, kApp},         {152, kZoom},  {153, kZoom},  {154, kZoom},  {155, kZoom},
    {156, kFocus},       {157, kFocus}, {160, kFocus}, {161, kFocus}, {168, kPad},
    {169, kPad},         {170, kPad},   {171, kPad},   {172, kPad},   {173, kPad},
    {174, kPad},         {175, kPad},   {177, kPad},   {178, kPad},   {179, kPad},
    {180, kPad},         {181, kPad},   {182, kPad},   {183, kPad},   {184, kPad},
    {185, kPad},         {186, kPad},   {187, kPad},   {188, kPad},   {189, kSmallButton},
    {190, kSmallButton},
};

// Buttons that light up: hot icon, normal icon.
const QPair<int, int> kHotNormalPairs[] = {
    {172, 171}, {174, 168}, {175, 169}, {173, 170}, {184, 179}, {183, 177},
    {182, 178}, {181, 180}, {153, 152}, {154, 155}, {156, 157}, {160, 161},
};

QImage Render(int number) { return QImage(QStringLiteral(":/icons/%1.png").arg(number)); }

// The drawing the icon is made from (res/icons in the source tree).
QString SourcePath(int number) {
    return QStringLiteral(DRAVENT_ICON_SOURCES "/%1.svg").arg(number);
}

bool HasVisiblePixels(const QImage& image) {
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) != 0) return true;
    return false;
}

// Text depends on the fonts at hand and linked or raster content may be missing, so the
// icons are plain vector shapes.
bool DrawsWithoutOutsideResources(int number) {
    QFile file(SourcePath(number));
    if (!file.open(QIODevice::ReadOnly)) return false;
    const QByteArray source = file.readAll();
    for (const char* banned : {"<text", "<image", "href", "<use"})
        if (source.contains(banned)) return false;
    return true;
}

}  // namespace

class IconsTest : public QObject {
    Q_OBJECT

private slots:
    void everyIconLoadsAtItsNaturalSize_data() {
        QTest::addColumn<int>("number");
        QTest::addColumn<QSize>("size");
        for (const auto& icon : kIcons)
            QTest::addRow("%d", icon.number) << icon.number << icon.size;
    }

    void everyIconLoadsAtItsNaturalSize() {
        QFETCH(int, number);
        QFETCH(QSize, size);
        const QIcon icon = IconByNumber(number);
        QVERIFY(!icon.isNull());
        QCOMPARE(IconNaturalSize(number), size);
        QCOMPARE(Render(number).size(), size);
        // A doubled screen gets the drawing made at twice the size, not one scaled up (compared
        // premultiplied, as a pixmap keeps it).
        const QPixmap doubled = icon.pixmap(size, 2.0);
        QCOMPARE(doubled.size(), size * 2);
        QCOMPARE(doubled.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied),
                 QImage(QStringLiteral(":/icons/%1@2x.png").arg(number))
                     .convertToFormat(QImage::Format_ARGB32_Premultiplied));
        QVERIFY2(HasVisiblePixels(Render(number)), "the icon draws nothing");
        QVERIFY2(DrawsWithoutOutsideResources(number), "text, raster or linked content");
        // A disabled button draws the style's disabled look of the same drawing, at its size.
        const QImage normal = icon.pixmap(size, 1.0).toImage();
        const QImage disabled = icon.pixmap(size, 1.0, QIcon::Disabled).toImage();
        QCOMPARE(disabled.size(), size);
        QVERIFY(disabled != normal);
        // Asked for less room than the drawing needs, it is scaled down to fit.
        QCOMPARE(icon.pixmap(size / 2, 1.0).size(), icon.actualSize(size / 2));
        QVERIFY(icon.actualSize(size / 2).width() <= size.width() / 2);
    }

    void hotIconDiffersFromNormal_data() {
        QTest::addColumn<int>("hot");
        QTest::addColumn<int>("normal");
        for (const auto& [hot, normal] : kHotNormalPairs)
            QTest::addRow("%d/%d", hot, normal) << hot << normal;
    }

    void hotIconDiffersFromNormal() {
        QFETCH(int, hot);
        QFETCH(int, normal);
        QVERIFY(Render(hot) != Render(normal));
    }

    // Fusion's frame of a group box, loaded by file name, comes from the cache seeded with Qt's
    // own PNG reader: the same pixmap, so no image plugin is asked for it.
    void styleFilesComeFromTheSeededCache() {
        const auto seeded = SeedStylePixmaps();
        QVERIFY(!seeded.empty());
        for (const auto& [path, pixmap] : seeded) {
            QCOMPARE(QPixmap(path).cacheKey(), pixmap.cacheKey());
            QCOMPARE(QPixmap(path).size(), QImage(path).size());
        }
    }

    void missingNumberGivesNullIcon() {
        for (int number : {0, 176, 191, 1045}) {
            QVERIFY(IconByNumber(number).isNull());
            QVERIFY(IconNaturalSize(number).isEmpty());
        }
    }
};

QTEST_MAIN(IconsTest)
#include "IconsTest.moc"
