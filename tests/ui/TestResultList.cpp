#include "ui/ResultList.h"

#include <QApplication>
#include <QHelpEvent>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QToolTip>

using namespace Qt::StringLiterals;

namespace {

// A shown list of four rows with a hint of its own, as the main window has it.
struct ShownList {
    ShownList()
    {
        list.setToolTip(u"Double-Click on Word  To Copy"_s);
        list.addItems({u"the"_s, u"tea"_s, u"ten"_s, u"tee"_s});
        list.resize(185, 60);
        list.show();
    }
    void askForHintOverRow(int row)
    {
        const QPoint point = list.visualItemRect(list.item(row)).center();
        QHelpEvent request(QEvent::ToolTip, point, list.viewport()->mapToGlobal(point));
        QApplication::sendEvent(list.viewport(), &request);
    }
    lexidot::ResultList list;
};

} // namespace

class TestResultList : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { QToolTip::hideText(); }

    void hintStaysUpWhileThePointerMovesOverTheRows()
    {
        ShownList shown;
        QVERIFY(QTest::qWaitForWindowExposed(&shown.list));
        shown.askForHintOverRow(0);
        QVERIFY(QToolTip::isVisible());
        QCOMPARE(QToolTip::text(), u"Double-Click on Word  To Copy"_s);

        // Each small move asks again once the pointer rests; the hint must not be taken down in between.
        for (int row : {1, 2, 1}) {
            shown.askForHintOverRow(row);
            QTest::qWait(400);
            QVERIFY2(QToolTip::isVisible(), qPrintable(u"hidden after the request over row %1"_s.arg(row)));
        }
    }

    // A row too long for the list is cut short on screen rather than widening
    // the list, whose scroll bar would then cover its last row.
    void longRowIsCutShortAndTellsItsWholeText()
    {
        const QString longRow = u"a suggestion far too long for the narrow list to show whole"_s;
        lexidot::ResultList list;
        list.setToolTip(u"Double-Click on Word  To Copy"_s);
        list.resize(185, 59);
        list.show();
        QVERIFY(QTest::qWaitForWindowExposed(&list));
        // Last, as the view takes the size of every row from the last one.
        list.addItems({u"the"_s, u"tea"_s, u"ten"_s, longRow});
        QApplication::processEvents(); // the view lays its rows out

        QVERIFY(!list.horizontalScrollBar()->isVisible());
        QVERIFY(list.viewport()->rect().contains(list.visualItemRect(list.item(3))));
        QCOMPARE(list.item(3)->text(), longRow);
        QCOMPARE(list.item(3)->data(Qt::ToolTipRole).toString(), longRow);
        QCOMPARE(list.item(3)->data(Qt::AccessibleTextRole).toString(), longRow);
        QVERIFY(!list.item(0)->data(Qt::ToolTipRole).isValid());

        // Over the long row its whole text shows; over another row, the list's hint.
        for (const auto& [row, tip] : {std::pair{3, longRow}, std::pair{0, list.toolTip()}}) {
            const QPoint point = list.visualItemRect(list.item(row)).center();
            QHelpEvent request(QEvent::ToolTip, point, list.viewport()->mapToGlobal(point));
            QApplication::sendEvent(list.viewport(), &request);
            QTRY_VERIFY(QToolTip::isVisible());
            QCOMPARE(QToolTip::text(), tip);
            QToolTip::hideText();
        }
    }

    void downKey_data()
    {
        QTest::addColumn<int>("currentBefore");
        QTest::addColumn<bool>("selectedBefore");
        QTest::addColumn<int>("selectedAfter");
        QTest::newRow("no row current") << -1 << false << 0;
        QTest::newRow("first row current but not selected, as after the focus comes in") << 0 << false << 0;
        QTest::newRow("third row current but not selected") << 2 << false << 0;
        QTest::newRow("first row selected moves on") << 0 << true << 1;
        QTest::newRow("last row selected stays") << 3 << true << 3;
    }

    void downKey()
    {
        QFETCH(int, currentBefore);
        QFETCH(bool, selectedBefore);
        QFETCH(int, selectedAfter);
        ShownList shown;
        lexidot::ResultList& list = shown.list;
        list.setCurrentRow(currentBefore, selectedBefore ? QItemSelectionModel::ClearAndSelect
                                                         : QItemSelectionModel::Clear);
        QCOMPARE(list.selectedRow(), selectedBefore ? currentBefore : -1);
        QSignalSpy clicks(&list, &lexidot::ResultList::rowClicked);

        QTest::keyClick(&list, Qt::Key_Down);

        QCOMPARE(list.selectedRow(), selectedAfter);
        QCOMPARE(clicks.size(), selectedAfter == (selectedBefore ? currentBefore : -1) ? 0 : 1);
    }
};

QTEST_MAIN(TestResultList)
#include "TestResultList.moc"
