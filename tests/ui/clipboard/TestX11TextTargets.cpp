/*
 * Feeds raw bytes with an X11 target name to decodeText and compares the resulting text, as the
 * name alone decides the encoding.
 */
#include "ui/clipboard/X11TextTargets.h"

#include <QTest>

using namespace Qt::StringLiterals;

class TestX11TextTargets : public QObject
{
    Q_OBJECT

private slots:
    void decodeText_data()
    {
        QTest::addColumn<QByteArray>("type");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("text");

        const QByteArray utf8 = u"Éclair ü 𝒜"_s.toUtf8();
        QTest::newRow("UTF8_STRING") << QByteArray("UTF8_STRING") << utf8 << u"Éclair ü 𝒜"_s;
        QTest::newRow("UTF-8 plain text") << QByteArray("text/plain;charset=utf-8") << utf8 << u"Éclair ü 𝒜"_s;
        QTest::newRow("STRING is Latin-1") << QByteArray("STRING") << QByteArray("caf\xe9") << u"café"_s;
        QTest::newRow("COMPOUND_TEXT, its Latin-1 part")
            << QByteArray("COMPOUND_TEXT") << QByteArray("caf\xe9") << u"café"_s;
        // 0xFF occurs nowhere in valid UTF-8. It becomes one U+FFFD, and the "h" after it
        // survives.
        QTest::newRow("broken UTF-8 stays readable")
            << QByteArray("UTF8_STRING") << QByteArray("te\xffh") << u"te\ufffdh"_s;
        // The length is given because QByteArray would otherwise stop at the NUL and hold just
        // "teh": 3 + 1 + 3 = 7 bytes.
        QTest::newRow("NUL kept for the caller to cut")
            << QByteArray("UTF8_STRING") << QByteArray("teh\0cat", 7) << u"teh\0cat"_s;
    }

    void decodeText()
    {
        QFETCH(QByteArray, type);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, text);

        QCOMPARE(lexidot::x11::decodeText(type, bytes), text);
    }
};

QTEST_GUILESS_MAIN(TestX11TextTargets)
#include "TestX11TextTargets.moc"
