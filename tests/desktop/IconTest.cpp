// The desktop's icons against the window's own: the 32 x 32 menu icon the
// build installs is the scalable icon's rendering at that size, and the
// scalable one, drawn by hand, shows the same pixels as the icon in the
// window's title bar at every size.
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <QtTest>

#include "app/WindowIcon.h"
#include "tests/BuildPaths.h"

namespace {

QImage rendered(const QString& svg, int size) {
    QSvgRenderer renderer(svg);
    QImage drawn(size, size, QImage::Format_ARGB32);
    drawn.fill(Qt::transparent);
    if (!renderer.isValid())
        return QImage();
    QPainter painter(&drawn);
    renderer.render(&painter);
    painter.end();
    return drawn;
}

} // namespace

class IconTest : public QObject {
    Q_OBJECT

  private slots:
    void installedIconIsTheScalableOnesRendering() {
        const QImage made(QString::fromUtf8(MadeIcon));
        QVERIFY(!made.isNull());
        const QImage svg = rendered(QString::fromUtf8(ScalableIcon), 32);
        QVERIFY(!svg.isNull());
        QCOMPARE(made.convertToFormat(QImage::Format_ARGB32), svg);
    }

    void scalableIconDrawsTheSameDesign_data() {
        QTest::addColumn<int>("size");
        QTest::newRow("at the window icon's size") << 32;
        QTest::newRow("doubled") << 64;
        QTest::newRow("a large menu tile") << 256;
    }

    void scalableIconDrawsTheSameDesign() {
        QFETCH(int, size);
        QCOMPARE(QSvgRenderer(QString::fromUtf8(ScalableIcon)).defaultSize(), QSize(32, 32));
        const QImage drawn = rendered(QString::fromUtf8(ScalableIcon), size);
        QVERIFY(!drawn.isNull());
        const QImage expected =
            WindowIconImage()
                .scaled(size, size, Qt::IgnoreAspectRatio, Qt::FastTransformation)
                .convertToFormat(QImage::Format_ARGB32);
        QCOMPARE(drawn, expected);
    }
};

QTEST_MAIN(IconTest)
#include "IconTest.moc"
