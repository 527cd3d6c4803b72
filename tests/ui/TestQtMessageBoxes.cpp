#include "ui/QtMessageBoxes.h"

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace {

// What an open box shows, read while it is open.
struct ShownBox
{
    Qt::TextFormat format = Qt::AutoText;
    QString text;
    Qt::TextFormat labelFormat = Qt::AutoText;
    QString labelText;
};

} // namespace

class TestQtMessageBoxes : public QObject
{
    Q_OBJECT

private slots:
    // A setting's value or an engine's message reaches the boxes as it was
    // written, markup and all; it must show as typed, never be rendered or
    // make the box read a file.
    void outsideTextIsShownAsTyped_data()
    {
        QTest::addColumn<bool>("error");
        QTest::addColumn<QString>("text");

        for (const bool error : {false, true}) {
            const QByteArray kind = error ? "error, " : "warning, ";
            QTest::newRow(kind + "bold") << error << u"Unknown option <b>x</b>"_s;
            QTest::newRow(kind + "image") << error << u"Cannot read run-together <img src=/dev/zero>."_s;
        }
    }

    void outsideTextIsShownAsTyped()
    {
        QFETCH(bool, error);
        QFETCH(QString, text);

        ShownBox shown;
        QTimer whileOpen;
        whileOpen.setInterval(10);
        connect(&whileOpen, &QTimer::timeout, this, [&shown] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box)
                return;
            const auto* label = box->findChild<QLabel*>(u"qt_msgbox_label"_s);
            shown = {box->textFormat(), box->text(), label ? label->textFormat() : Qt::AutoText,
                     label ? label->text() : QString()};
            box->accept();
        });
        whileOpen.start();

        lexidot::QtMessageBoxes boxes;
        if (error)
            boxes.error(u"Lexidot"_s, text);
        else
            boxes.warning(u"Lexidot"_s, text);

        QCOMPARE(shown.format, Qt::PlainText);
        QCOMPARE(shown.text, text);
        QCOMPARE(shown.labelFormat, Qt::PlainText);
        QCOMPARE(shown.labelText, text);
    }
};

QTEST_MAIN(TestQtMessageBoxes)
#include "TestQtMessageBoxes.moc"
