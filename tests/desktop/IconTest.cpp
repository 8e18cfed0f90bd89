// The desktop's icons against the window's own: the 32 x 32 menu icon the
// build makes and the scalable one drawn by hand must show the same pixels
// as the icon in the window's title bar, at every size.
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <QtTest>

#include "app/WindowIcon.h"
#include "tests/BuildPaths.h"

class IconTest : public QObject {
    Q_OBJECT

  private slots:
    void madeIconIsTheWindowIcon() {
        const QImage made(QString::fromUtf8(MadeIcon));
        QVERIFY(!made.isNull());
        QCOMPARE(made.convertToFormat(QImage::Format_ARGB32), WindowIconImage());
    }

    void scalableIconDrawsTheSameDesign_data() {
        QTest::addColumn<int>("size");
        QTest::newRow("at the window icon's size") << 32;
        QTest::newRow("doubled") << 64;
        QTest::newRow("a large menu tile") << 256;
    }

    void scalableIconDrawsTheSameDesign() {
        QFETCH(int, size);
        QSvgRenderer renderer(QString::fromUtf8(ScalableIcon));
        QVERIFY(renderer.isValid());
        QCOMPARE(renderer.defaultSize(), QSize(32, 32));

        QImage drawn(size, size, QImage::Format_ARGB32);
        drawn.fill(Qt::transparent);
        QPainter painter(&drawn);
        renderer.render(&painter);
        painter.end();

        const QImage expected =
            WindowIconImage()
                .scaled(size, size, Qt::IgnoreAspectRatio, Qt::FastTransformation)
                .convertToFormat(QImage::Format_ARGB32);
        QCOMPARE(drawn, expected);
    }
};

QTEST_MAIN(IconTest)
#include "IconTest.moc"
