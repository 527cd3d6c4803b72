/*
 * Checks the pixel heights computed for the result list at several display scales, with no window
 * or GUI application needed. Each _data method fills a table, and its namesake runs once per row
 * of it.
 */
#include "ui/ListHeights.h"

#include <QTest>

class TestListHeights : public QObject
{
    Q_OBJECT

private slots:
    void oneRowHeight_data();
    void oneRowHeight();
    void suggestionHeights_data();
    void suggestionHeights();
};

void TestListHeights::oneRowHeight_data()
{
    QTest::addColumn<float>("scaleFactor");
    QTest::addColumn<int>("height");

    QTest::newRow("96 dpi") << 1.0f << 18;
    // The expected heights fit a row of 14 pixels times the scale, rounded, plus 4: 17.5 becomes
    // 18, and 18 + 4 = 22.
    QTest::newRow("120 dpi, 17.5 rounds up") << 1.25f << 22;
    QTest::newRow("144 dpi") << 1.5f << 25;
    QTest::newRow("192 dpi") << 2.0f << 32;
}

void TestListHeights::oneRowHeight()
{
    QFETCH(float, scaleFactor);
    QFETCH(int, height);

    QCOMPARE(lexidot::oneRowListHeight(scaleFactor), height);
}

void TestListHeights::suggestionHeights_data()
{
    QTest::addColumn<float>("scaleFactor");
    QTest::addColumn<int>("maximum");
    QTest::addColumn<QList<int>>("heights"); // for 1, 2, 3 and 4 suggestions

    QTest::newRow("96 dpi") << 1.0f << 59 << QList<int>{17, 31, 45, 59};
    // Rounding comes after the rows are summed: 17.5 + 3 = 20.5 gives 21, yet two rows give
    // exactly 38. The maximum equals the height for four.
    QTest::newRow("120 dpi, halves round up") << 1.25f << 73 << QList<int>{21, 38, 56, 73};
    QTest::newRow("144 dpi") << 1.5f << 87 << QList<int>{24, 45, 66, 87};
}

void TestListHeights::suggestionHeights()
{
    QFETCH(float, scaleFactor);
    QFETCH(int, maximum);
    QFETCH(QList<int>, heights);

    QCOMPARE(lexidot::maximumListHeight(scaleFactor), maximum);
    for (int count = 1; count <= heights.size(); ++count)
        QCOMPARE(lexidot::suggestionListHeight(scaleFactor, count), heights.at(count - 1));
}

QTEST_GUILESS_MAIN(TestListHeights)

#include "TestListHeights.moc"
