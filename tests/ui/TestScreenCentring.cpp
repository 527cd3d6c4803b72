/*
 * Checks where a window's client area must go for its frame to be centred on a screen, using plain
 * rectangles and no application object.
 */
#include "ui/ScreenCentring.h"

#include <QTest>

class TestScreenCentring : public QObject
{
    Q_OBJECT

private slots:
    void centredClientPosition_data()
    {
        QTest::addColumn<QRect>("screen");
        QTest::addColumn<QSize>("client");
        QTest::addColumn<QMargins>("frame");
        QTest::addColumn<QPoint>("position");
        // The frame's centre is the screen's; with a title bar the client area sits below it.
        QTest::newRow("no frame yet") << QRect(0, 0, 1024, 768) << QSize(185, 39) << QMargins() << QPoint(419, 364);
        // The frame is 187 by 70, so its corner is at 837 / 2 = 418 and 698 / 2 = 349; adding the
        // left and top margins gives 419, 379.
        QTest::newRow("title bar and borders")
            << QRect(0, 0, 1024, 768) << QSize(185, 39) << QMargins(1, 30, 1, 1) << QPoint(419, 379);
        QTest::newRow("second screen to the right")
            << QRect(1920, 0, 1280, 1024) << QSize(353, 267) << QMargins(4, 24, 4, 4) << QPoint(2383, 388);
        // Halves are cut towards zero: -53 / 2 gives -26.
        QTest::newRow("window larger than the screen")
            << QRect(0, 0, 300, 200) << QSize(353, 267) << QMargins(0, 20, 0, 0) << QPoint(-26, -23);
    }

    void centredClientPosition()
    {
        QFETCH(QRect, screen);
        QFETCH(QSize, client);
        QFETCH(QMargins, frame);
        QFETCH(QPoint, position);
        QCOMPARE(lexidot::centredClientPosition(screen, client, frame), position);
        const QRect frameRect(position - QPoint(frame.left(), frame.top()), client.grownBy(frame));
        // Allows for rounding of one pixel each way.
        QVERIFY((frameRect.center() - screen.center()).manhattanLength() <= 2);
    }
};

QTEST_APPLESS_MAIN(TestScreenCentring)
#include "TestScreenCentring.moc"
