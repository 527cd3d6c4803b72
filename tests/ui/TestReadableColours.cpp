/*
 * Draws the main window and the About/Help window under a dark theme and measures whether their
 * text can be read. Each sample picks a widget and an area of it; DrawnText grabs that area, finds
 * the background and text colours in its pixels, and the contrast between them must reach
 * LeastContrast. The palette belongs to the whole application, so it is set before a window is
 * built and put back after each test. The menus are checked by their palette colours instead of by
 * pixels.
 */
#include "Form1Harness.h"

#include "ui/ResultList.h"
#include "ui/Unit2.h"

#include <QApplication>
#include <QHash>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextEdit>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace {

// The least contrast of text on its background that reads; WCAG's level AA.
constexpr double LeastContrast = 4.5;

// A dark theme as KDE's Breeze Dark has it: light text for dark backgrounds.
QPalette darkTheme()
{
    QPalette dark;
    const QColor window(49, 54, 59), base(35, 38, 41), text(252, 252, 252);
    for (QPalette::ColorRole role : {QPalette::Window, QPalette::Button})
        dark.setColor(role, window);
    dark.setColor(QPalette::Base, base);
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        dark.setColor(role, text);
    // This pair has a contrast of only about 2.4:1, so a selected sample that drew the theme's
    // highlight colours unchanged would fail the 4.5 limit.
    dark.setColor(QPalette::Highlight, QColor(61, 174, 233));
    dark.setColor(QPalette::HighlightedText, text);
    return dark;
}

// Undoes the sRGB gamma of one channel, taking 0..255 to 0..1, since luminance has to be summed
// from linear light.
double linearChannel(int value)
{
    const double channel = value / 255.0;
    return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}

// WCAG 2's relative luminance and contrast ratio.
double luminance(QRgb colour)
{
    return 0.2126 * linearChannel(qRed(colour)) + 0.7152 * linearChannel(qGreen(colour))
           + 0.0722 * linearChannel(qBlue(colour));
}

// The order of the arguments does not matter, as the lighter colour is always divided by the
// darker. Equal colours give 1, and black on white gives (1 + 0.05) / (0 + 0.05) = 21.
double contrast(QRgb one, QRgb other)
{
    const double first = luminance(one);
    const double second = luminance(other);
    return (std::max(first, second) + 0.05) / (std::min(first, second) + 0.05);
}

// The text in @p area of @p widget as drawn: the background is the area's
// commonest colour, and the text's colour that of the pixel that stands out
// most from it, the core of a glyph's stroke.
struct DrawnText
{
    DrawnText(QWidget* widget, const QRect& area)
    {
        // RGB32 has no varying alpha, so equal colours share one key in the count. The loops below
        // go by the image's size, because a grab on a scaled display has more pixels than the
        // area.
        const QImage image = widget->grab(area).toImage().convertToFormat(QImage::Format_RGB32);
        QHash<QRgb, int> counts;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x)
                ++counts[image.pixel(x, y)];
        }
        background = std::max_element(counts.keyValueBegin(), counts.keyValueEnd(), [](auto one, auto other) {
                         return one.second < other.second;
                     })->first;
        // Starting from the background means that an area with no text in it ends with a ratio of
        // 1 and fails, rather than passing unseen.
        text = background;
        for (auto [colour, count] : counts.asKeyValueRange()) {
            if (contrast(colour, background) > contrast(text, background))
                text = colour;
        }
    }

    double ratio() const { return contrast(text, background); }
    // Gives the failure message, for example "#000000 on #ffffff: 21.00:1".
    QByteArray describe() const
    {
        return QColor(text).name().toLatin1() + " on " + QColor(background).name().toLatin1() + ": "
               + QByteArray::number(ratio(), 'f', 2) + ":1";
    }

    QRgb background = 0;
    QRgb text = 0;
};

// The stretch of the input box between two cursor positions.
QRect inputStretch(QLineEdit* input, int from, int to)
{
    // Moving the cursor clears a selection, and only the position is put back afterwards, so the
    // stretch has to be measured before text is selected.
    const int cursor = input->cursorPosition();
    input->setCursorPosition(from);
    const QRect start = input->inputMethodQuery(Qt::ImCursorRectangle).toRect();
    input->setCursorPosition(to);
    const QRect end = input->inputMethodQuery(Qt::ImCursorRectangle).toRect();
    input->setCursorPosition(cursor);
    // One pixel is left off beside each cursor centre: centres at x 10 and 40 give the columns 11
    // to 39.
    return QRect(QPoint(start.center().x() + 1, start.top()), QPoint(end.center().x() - 1, end.bottom()));
}

} // namespace

class TestReadableColours : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { m_theme = QApplication::palette(); }
    // Runs after each data row, even one that failed, so the dark palette cannot leak into the
    // next.
    void cleanup() { QApplication::setPalette(m_theme); }

    void mainWindowReadsUnderADarkTheme_data()
    {
        QTest::addColumn<QString>("sample");
        QTest::newRow("input box") << u"input box"_s;
        QTest::newRow("input box, selected text") << u"input box, selected text"_s;
        QTest::newRow("list row") << u"list row"_s;
        QTest::newRow("list, selected row") << u"list, selected row"_s;
        QTest::newRow("status line") << u"status line"_s;
    }

    void mainWindowReadsUnderADarkTheme()
    {
        QFETCH(QString, sample);
        QApplication::setPalette(darkTheme());
        Form1Harness harness({}, {{u"teh", {u"the", u"tea", u"ten"}}});
        QVERIFY(harness.showAndConnect());

        QLineEdit* input = harness.Edit1();
        lexidot::ResultList* list = harness.ListBox1();
        QWidget* widget = nullptr;
        QRect area;
        if (sample.startsWith(u"input box"_s)) {
            input->setText(u"Wordy"_s);
            // The text cursor is drawn inverted, and would stand out from any background.
            harness.form->setFocus();
            widget = input;
            if (sample.endsWith(u"selected text"_s)) {
                // 5 is the length of "Wordy". Measured first, because inputStretch would undo the
                // selectAll below.
                area = inputStretch(input, 0, 5);
                input->selectAll();
            } else {
                // Leaves out the outer three pixels, so that the box's border is not taken for
                // text.
                area = input->rect().adjusted(3, 3, -3, -3);
            }
        } else if (sample.startsWith(u"list"_s)) {
            harness.type(u"teh"_s);
            harness.press(Qt::Key_Return);
            const bool selected = sample.endsWith(u"selected row"_s);
            if (selected)
                list->setCurrentRow(1);
            // visualItemRect answers in the viewport's coordinates, so the viewport is grabbed and
            // not the list. Row 1 is measured whether or not it is selected.
            widget = list->viewport();
            area = list->visualItemRect(list->item(1));
        } else {
            widget = harness.Label1();
            area = widget->rect();
        }

        const DrawnText drawn(widget, area);
        QVERIFY2(drawn.ratio() >= LeastContrast, drawn.describe());
    }

    void aboutHelpReadsUnderADarkTheme_data()
    {
        QTest::addColumn<QString>("sample");
        QTest::newRow("title line") << u"Label1"_s;
        QTest::newRow("credit line") << u"Label2"_s;
        QTest::newRow("instructions") << u"Memo1"_s;
        QTest::newRow("instructions, selected") << u"Memo1 selected"_s;
    }

    void aboutHelpReadsUnderADarkTheme()
    {
        QFETCH(QString, sample);
        QApplication::setPalette(darkTheme());
        TForm2 about(u"2.4"_s);
        about.show();
        QVERIFY(QTest::qWaitForWindowExposed(&about));

        auto* memo = about.findChild<QTextEdit*>(u"Memo1"_s);
        memo->clearFocus(); // no text cursor
        QWidget* widget = memo->viewport();
        QRect area = widget->rect();
        if (sample == u"Memo1 selected"_s) {
            QTextCursor start(memo->document());
            QTextCursor end(memo->document()->begin());
            end.movePosition(QTextCursor::EndOfBlock);
            // Both rectangles are taken while the start cursor still stands at the beginning of
            // the document; the next step moves it to select the first block.
            area = QRect(memo->cursorRect(start).topRight() + QPoint(1, 0),
                         memo->cursorRect(end).bottomLeft() - QPoint(1, 0));
            start.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
            memo->setTextCursor(start);
        } else if (sample != u"Memo1"_s) {
            // Here the sample is itself the object name of the label to look up.
            widget = about.findChild<QLabel*>(sample);
            area = widget->rect();
        }

        const DrawnText drawn(widget, area);
        QVERIFY2(drawn.ratio() >= LeastContrast, drawn.describe());
    }

    // The menus stand on the theme's own backgrounds, so its colours are right for them.
    void menusKeepTheThemesColours()
    {
        QApplication::setPalette(darkTheme());
        Form1Harness harness;
        for (const char* name : {"PopupMenu1", "PopupMenu2"}) {
            // Nothing is shown or drawn here; the menu's own palette is compared with a fresh copy
            // of the theme.
            const QPalette menu = harness.menu(name)->palette();
            QCOMPARE(menu.color(QPalette::Window), darkTheme().color(QPalette::Window));
            QCOMPARE(menu.color(QPalette::WindowText), darkTheme().color(QPalette::WindowText));
        }
    }

private:
    QPalette m_theme;
};

QTEST_MAIN(TestReadableColours)
#include "TestReadableColours.moc"
