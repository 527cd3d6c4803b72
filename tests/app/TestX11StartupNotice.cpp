#include "app/X11StartupNotice.h"

#include <QTest>

// The message that ends a launcher's startup notification, with the value
// quoted as the protocol asks, so that an id with a space or a quote in it
// still names the whole id.
class TestX11StartupNotice : public QObject
{
    Q_OBJECT

private slots:
    void removeMessageNamesTheWholeId_data()
    {
        QTest::addColumn<QByteArray>("startupId");
        QTest::addColumn<QByteArray>("message");
        QTest::newRow("a launcher's id") << QByteArray("kde/lexidot/1234-0-host_TIME5678")
                                         << QByteArray("remove: ID=kde/lexidot/1234-0-host_TIME5678");
        QTest::newRow("a space") << QByteArray("a b") << QByteArray("remove: ID=a\\ b");
        QTest::newRow("a quote and a backslash") << QByteArray("a\"b\\c") << QByteArray("remove: ID=a\\\"b\\\\c");
    }

    void removeMessageNamesTheWholeId()
    {
        QFETCH(QByteArray, startupId);
        QFETCH(QByteArray, message);
        QCOMPARE(lexidot::startupRemoveMessage(startupId), message);
    }
};

QTEST_GUILESS_MAIN(TestX11StartupNotice)
#include "TestX11StartupNotice.moc"
