#include "app/EngineFactory.h"
#include "ui/Unit2.h"

#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>

using namespace Qt::StringLiterals;

// The About/Help window as the program builds it for this platform's engine:
// its instructions must say what the program really looks for at launch.
class TestAboutWording : public QObject
{
    Q_OBJECT

private slots:
    void instructionsNameThePlatformsEngine()
    {
        TForm2 about(u"2.4"_s);
        if (const QStringList step = lexidot::platformLaunchStep(); !step.isEmpty())
            about.setLaunchStep(step);
        QStringList lines;
        for (QTextBlock block = about.findChild<QTextEdit*>(u"Memo1"_s)->document()->begin(); block.isValid();
             block = block.next())
            lines.append(block.text());

        QCOMPARE(lines.size(), 16);
#ifdef _WIN32
        QCOMPARE(lines[2], u"1. Launch Lexidot - it will take a few moments to find MS Word"_s);
        QCOMPARE(lines[3], u"and connect with the Spell Checker"_s);
#else
        QCOMPARE(lines[2], u"1. Launch Lexidot - it will take a moment to find the spelling"_s);
        QCOMPARE(lines[3], u"engine and connect with the Spell Checker"_s);
        QVERIFY(!lines.join(u'\n').contains(u"MS Word"_s));
#endif
    }
};

QTEST_MAIN(TestAboutWording)
#include "TestAboutWording.moc"
