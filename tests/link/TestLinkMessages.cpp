/*
 * Checks the exact bytes of the messages the editor sends and the text logged for them, calling
 * the builders directly without a socket. A message starts with 01 and its code; text messages add
 * a length byte and Windows-1253 text, and the handle message adds four bytes. The table functions
 * supply rows to the test of the same name.
 */
#include "core/LinkMessageSender.h"
#include "link/LinkMessages.h"

#include <QTest>

class TestLinkMessages : public QObject
{
    Q_OBJECT

private slots:
    void textMessages_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("bytes");

        QTest::newRow("library changed") << 4 << "Physics" << QByteArray("\x01\x04\x07Physics");
        QTest::newRow("library deleted") << 7 << "Old" << QByteArray("\x01\x07\x03Old");
        QTest::newRow("library created") << 8 << "New" << QByteArray("\x01\x08\x03New");
        // The explicit size keeps the zero length byte, which would otherwise end the literal.
        QTest::newRow("empty name") << 4 << "" << QByteArray("\x01\x04\x00", 3);
        // Greek letters are single Windows-1253 bytes: Φ D6, υ F5, σ F3.
        QTest::newRow("greek") << 4 << "Φυσ" << QByteArray("\x01\x04\x03\xD6\xF5\xF3");
        // A character with no Windows-1253 byte becomes one question mark, so the length stays 2.
        // The literal is split because a is a hex digit.
        QTest::newRow("unmappable") << 8 << "a\u4E2D" << QByteArray("\x01\x08\x02" "a?");
        // The text has 38 characters with its braces, hence the length byte 0x26.
        QTest::newRow("test start")
            << 2 << "{0A1B2C3D-0000-1111-2222-333344445555}"
            << QByteArray("\x01\x02\x26{0A1B2C3D-0000-1111-2222-333344445555}");
    }

    void textMessages()
    {
        QFETCH(int, code);
        QFETCH(QString, text);
        QFETCH(QByteArray, bytes);
        // Old content in the buffer shows that the builder replaces it instead of appending.
        QByteArray buffer("left over from the last message");
        LinkMessages::buildTextMessage(buffer, code, text);
        QCOMPARE(buffer, bytes);
    }

    void lengthIsTakenModulo256_data()
    {
        QTest::addColumn<int>("length");
        QTest::addColumn<int>("sentLength");

        // The length byte and the text shrink together: 256 leaves a bare three-byte header, and
        // 300 gives 3 + 44 = 47 bytes.
        QTest::newRow("255") << 255 << 255;
        QTest::newRow("256") << 256 << 0;
        QTest::newRow("300") << 300 << 44;
        QTest::newRow("511") << 511 << 255;
    }

    void lengthIsTakenModulo256()
    {
        QFETCH(int, length);
        QFETCH(int, sentLength);
        QString name;
        // Cycling letters reveal a wrong slice: the last 44 of 300 characters would start with w
        // instead of a.
        for (int i = 0; i < length; ++i)
            name += QChar(u'a' + i % 26);
        QByteArray buffer;
        LinkMessages::buildTextMessage(buffer, LinkMessageSender::LibraryChanged, name);
        QCOMPARE(buffer.size(), 3 + sentLength);
        QCOMPARE(quint8(buffer.at(2)), quint8(sentLength));
        QCOMPARE(buffer.mid(3), name.left(sentLength).toLatin1());
    }

    void codeMessages_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<QByteArray>("bytes");

        QTest::newRow("test ended") << 3 << QByteArray("\x01\x03");
        QTest::newRow("editor closing") << 6 << QByteArray("\x01\x06");
    }

    void codeMessages()
    {
        QFETCH(int, code);
        QFETCH(QByteArray, bytes);
        QByteArray buffer("xyz");
        LinkMessages::buildCodeMessage(buffer, code);
        QCOMPARE(buffer, bytes);
    }

    void windowHandleLeastSignificantByteFirst_data()
    {
        QTest::addColumn<quint32>("handle");
        QTest::addColumn<QByteArray>("bytes");

        QTest::newRow("small") << quint32(0x00000102) << QByteArray("\x01\x12\x02\x01\x00\x00", 6);
        QTest::newRow("large") << quint32(0xA1B2C3D4) << QByteArray("\x01\x12\xD4\xC3\xB2\xA1");
    }

    void windowHandleLeastSignificantByteFirst()
    {
        QFETCH(quint32, handle);
        QFETCH(QByteArray, bytes);
        QByteArray buffer;
        LinkMessages::buildWindowHandleMessage(buffer, handle);
        QCOMPARE(buffer, bytes);
    }

    void logTextEndsAtTheFirstZeroByte()
    {
        QCOMPARE(LinkMessages::logText(QByteArray("\x01\x04\x03" "abc")), QStringLiteral("\x01\x04\x03" "abc"));
        // The handle's high bytes are zero here, so the logged text stops after 02 01.
        QCOMPARE(LinkMessages::logText(QByteArray("\x01\x12\x02\x01\x00\x00", 6)),
                 QStringLiteral("\x01\x12\x02\x01"));
        QCOMPARE(LinkMessages::logText(QByteArray("\x01\x04\x02\xD6\xF5")), QStringLiteral("\x01\x04\x02Φυ"));
    }
};

QTEST_APPLESS_MAIN(TestLinkMessages)
#include "TestLinkMessages.moc"
